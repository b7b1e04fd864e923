// The headless player's answers, read off the game as the host shows it.
#include "net/bot.h"

#include <algorithm>
#include <vector>

#include "core/board.h"

namespace glimrow::net {

// Each of the three signals can carry a new view, so each one triggers a fresh look at the game.
Bot::Bot(Client& client, play::Policy& policy, uint64_t seed, QObject* parent)
    : QObject(parent), client_(client), policy_(policy), rnd_(seed) {
    connect(&client_, &Client::welcomed, this, &Bot::Look);
    connect(&client_, &Client::seatsChanged, this, &Bot::Look);
    connect(&client_, &Client::applied, this, [this](const Applied&) { Look(); });
}

void Bot::Look() {
    const View& v = client_.view();
    // `answered_` holds the seq of the last view acted on, so another signal for the same view
    // never sends a second action.
    if (!client_.myTurn() || v.seq == answered_) return;
    std::vector<play::Option> options;
    switch (v.phase) {
        case play::Phase::Die:
            // Stopping the die needs no policy, and it clears the shelf picks from the last square
            // visit.
            looked_ = {};
            answered_ = v.seq;
            emit acting(v.seq);
            ++actions_;
            client_.Act(net::Act::Stop);
            return;
        case play::Phase::Walk:
            for (int d = kUp; d <= kLeft; ++d) {
                // A way counts when it is not `v.back`, its `OpenDir` entry (offset by one) is 1,
                // and steps remain.
                if (d != v.back && v.state.OpenDir[static_cast<std::size_t>(d + 1)] == 1 && v.state.Steps > 0) {
                    options.push_back({ButtonSet::Work, d});
                }
            }
            break;
        case play::Phase::Square:
            options = v.options;
            // A shelf good already picked this visit is not picked again.
            std::erase_if(options, [&](const play::Option& o) {
                return o.set == ButtonSet::Item && looked_[static_cast<std::size_t>(o.index)];
            });
            break;
        default:
            return;
    }
    // With no options, `answered_` stays unchanged, so a later signal for this view looks again.
    if (options.empty()) return;
    const bool walk = v.phase == play::Phase::Walk;
    // A policy's index past the end picks the last option: with 3 options, 7 gives k = 2.
    const std::size_t k =
        std::min(policy_.Choose(v.state, walk ? play::Question::Direction : play::Question::Choice, options, rnd_),
                 options.size() - 1);
    const play::Option o = options[k];
    answered_ = v.seq;
    emit acting(v.seq);
    ++actions_;
    if (walk) {
        client_.Act(net::Act::Walk, o.index);
    } else {
        if (o.set == ButtonSet::Item) looked_[static_cast<std::size_t>(o.index)] = true;
        client_.Act(net::Act::Press, static_cast<int>(o.set), o.index);
    }
}

}  // namespace glimrow::net
