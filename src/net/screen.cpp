// The turn's screen, folded from the steps the host broadcast.
#include "net/screen.h"

#include <variant>

namespace glimrow::net {

namespace {

// Lines appended to one message: a turn's message panel holds a few; more than these are never shown.
constexpr std::size_t kMaxMessageLines = 24;

// True only for a slot from 0 to size - 1; the sign is tested before the cast, so -1 is refused
// rather than turned into a huge index, and a step naming such a slot is dropped.
bool Fits(int slot, std::size_t size) {
    return slot >= 0 && static_cast<std::size_t>(slot) < size;
}

}  // namespace

// Steps of any other action are folded in their broadcast order, so a later step for the same slot
// wins over an earlier one.
void Screen::Take(const play::Action& action, std::span<const Step> steps) {
    // The window starts a turn afresh and shows nothing of the steps that passed it on.
    if (action.kind == play::Action::Next) {
        Clear();
        return;
    }
    for (const Step& s : steps) Take(s);
}

void Screen::Take(const Step& step) {
    // Each step kind overwrites or clears only the entry it names; a kind no lambda matches falls
    // to the catch-all and changes nothing.
    std::visit(Overloaded{
                   [&](const step::ShowChara& x) {
                       // ShowChara and ShowCharaPicture share one array, so whichever came last
                       // for a slot is the one Steps replays.
                       if (Fits(x.slot, chara_.size())) chara_[static_cast<std::size_t>(x.slot)] = x;
                   },
                   [&](const step::ShowCharaPicture& x) {
                       if (Fits(x.slot, chara_.size())) chara_[static_cast<std::size_t>(x.slot)] = x;
                   },
                   [&](const step::HideChara& x) {
                       if (Fits(x.slot, chara_.size())) chara_[static_cast<std::size_t>(x.slot)].reset();
                   },
                   [&](const step::ShowNpc& x) {
                       if (Fits(x.slot, npc_.size())) npc_[static_cast<std::size_t>(x.slot)] = x;
                   },
                   [&](const step::HideNpc& x) {
                       if (Fits(x.slot, npc_.size())) npc_[static_cast<std::size_t>(x.slot)].reset();
                   },
                   [&](const step::ShowShop& x) { shop_ = x; },
                   [&](const step::ShowItem& x) {
                       if (!Fits(x.slot, items_.size())) return;
                       items_[static_cast<std::size_t>(x.slot)] = x;
                       // A shelf picture also shows the Item set's button at the same place; one
                       // slot indexes both because items_ and each button set hold five entries.
                       sets_[static_cast<std::size_t>(ButtonSet::Item)][static_cast<std::size_t>(x.slot)].shown = true;
                   },
                   [&](const step::HideItem& x) {
                       if (!Fits(x.slot, items_.size())) return;
                       items_[static_cast<std::size_t>(x.slot)].reset();
                       sets_[static_cast<std::size_t>(ButtonSet::Item)][static_cast<std::size_t>(x.slot)].shown = false;
                   },
                   [&](const step::SetMessage& x) { message_.assign(1, x.text.str()); },
                   [&](const step::AppendMessage& x) {
                       // An append with no message yet starts from an empty first line, which
                       // Steps replays as an empty SetMessage before the appends.
                       if (message_.empty()) message_.emplace_back();
                       // The first line counts toward the limit, so at most 23 appended lines are
                       // kept and later ones are dropped.
                       if (message_.size() < kMaxMessageLines) message_.push_back(x.line.str());
                   },
                   [&](const step::SetNotice& x) {
                       const auto i = static_cast<std::size_t>(x.which);
                       if (i < notices_.size()) notices_[i] = x.text.str();
                   },
                   [&](const step::ShowChoices& x) {
                       const auto set = static_cast<std::size_t>(x.set);
                       if (set >= kSets) return;
                       // Choices past the fifth are ignored, and buttons past the given choices
                       // keep what they had, shown or not.
                       for (std::size_t k = 0; k < x.choices.size() && k < kButtons; ++k) {
                           Button& b = sets_[set][k];
                           // An empty caption or tag leaves the one given earlier this turn.
                           if (!x.choices[k].caption.empty()) b.caption = x.choices[k].caption.str();
                           if (!x.choices[k].tag.empty()) b.tag = x.choices[k].tag.str();
                           b.enabled = x.choices[k].enabled;
                           b.shown = true;
                       }
                       focus_[set] = x.focus;
                   },
                   [&](const step::EnableChoice& x) {
                       const auto set = static_cast<std::size_t>(x.set);
                       if (set < kSets && Fits(x.index, kButtons))
                           sets_[set][static_cast<std::size_t>(x.index)].enabled = x.enabled;
                   },
                   [&](const step::HideChoices& x) {
                       const auto set = static_cast<std::size_t>(x.set);
                       if (set >= kSets) return;
                       for (Button& b : sets_[set]) b.shown = false;
                       // Hiding the Item set also empties the shelf, which no other step does at
                       // once.
                       if (x.set == ButtonSet::Item) items_ = {};
                   },
                   // Done already, or the window's own business: nothing of them stays on the screen.
                   [&](const auto&) {},
               },
               step);
}

// Rebuilds the state as fresh steps: portraits by slot, people met, the shop, shelf pictures, the
// message, notices, then every choice set but the shelf's.
Scene Screen::Steps() const {
    Scene out;
    for (std::size_t k = 0; k < chara_.size(); ++k) {
        if (chara_[k]) out.push_back(*chara_[k]);
    }
    for (std::size_t k = 0; k < npc_.size(); ++k) {
        if (npc_[k]) out.push_back(*npc_[k]);
    }
    if (shop_) out.push_back(*shop_);
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (!items_[k]) continue;
        out.push_back(*items_[k]);
        const Button& b = sets_[static_cast<std::size_t>(ButtonSet::Item)][k];
        // The Item set is never replayed as a ShowChoices; a shown picture brings its button, and
        // only a disabled one needs a step after it, since buttons start enabled.
        if (!b.enabled) out.push_back(step::EnableChoice{ButtonSet::Item, static_cast<int>(k), false});
    }
    if (!message_.empty()) {
        out.push_back(step::SetMessage{Text(message_.front())});
        for (std::size_t k = 1; k < message_.size(); ++k) out.push_back(step::AppendMessage{Text(message_[k])});
    }
    for (std::size_t k = 0; k < notices_.size(); ++k) {
        if (notices_[k]) out.push_back(step::SetNotice{static_cast<Notice>(k), Text(*notices_[k])});
    }
    for (std::size_t set = 0; set < kSets; ++set) {
        if (set == static_cast<std::size_t>(ButtonSet::Item)) continue;
        std::size_t shown = 0;
        for (std::size_t k = 0; k < kButtons; ++k) {
            // shown ends as one past the last shown button: with buttons 0 and 2 shown it is 3,
            // and button 1 is replayed as well, hidden or not.
            if (sets_[set][k].shown) shown = k + 1;
        }
        if (shown == 0) continue;
        // The focus is replayed as last given, or 0 when no ShowChoices set it this turn.
        step::ShowChoices c{static_cast<ButtonSet>(set), {}, focus_[set]};
        for (std::size_t k = 0; k < shown; ++k) {
            const Button& b = sets_[set][k];
            c.choices.push_back(step::Choice{Text(b.caption), Text(b.tag), b.enabled});
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace glimrow::net
