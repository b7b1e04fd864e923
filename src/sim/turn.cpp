// The windowless turn: walking the board, playing a square's scenes, answering them, and the checks.
#include "sim/turn.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/board.h"
#include "core/state.h"

namespace glimrow::sim {

namespace {

std::string Num(int64_t v) {
    return std::to_string(v);
}

int16_t ParseTag(std::string_view tag) {
    int16_t v = 0;
    const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), v);
    return (ec == std::errc{} && end == tag.data() + tag.size()) ? v : int16_t{0};
}

template <typename T>
T Saturated(T value, int64_t delta) {
    return static_cast<T>(
        std::clamp<int64_t>(int64_t{value} + delta, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

int64_t TotalMoney(const GameState& m) {
    int64_t sum = 0;
    for (int k = 1; k <= m.Allno; ++k) sum += m.Player[k].Money;
    return sum;
}

bool IsPlayer(const GameState& m, int cno) {
    return cno >= 1 && cno <= m.Allno;
}

}  // namespace

// ---- the panel ----

int Panel::Count(ButtonSet set) {
    switch (set) {
        case ButtonSet::Item:
            return 5;
        case ButtonSet::Shop2:
        case ButtonSet::Shop3:
            return 4;
        case ButtonSet::Work:
        case ButtonSet::Ibent:
        case ButtonSet::Love:
        case ButtonSet::Love2:
        case ButtonSet::Shop:
            return 2;
    }
    return 0;
}

uint8_t Panel::Bit(ButtonSet set, int index) {
    return index >= 0 && index < Count(set) ? static_cast<uint8_t>(1u << index) : uint8_t{0};
}

void Panel::Apply(const Step& s) {
    auto put = [](uint8_t& bits, uint8_t bit, bool on) {
        bits = static_cast<uint8_t>(on ? (bits | bit) : (bits & ~bit));
    };
    if (const auto* c = std::get_if<step::ShowChoices>(&s)) {
        // As the window does: choices beyond the set's buttons are left out.
        const auto set = static_cast<std::size_t>(c->set);
        for (int k = 0; k < static_cast<int>(c->choices.size()); ++k) {
            const uint8_t bit = Bit(c->set, k);
            put(enabled_[set], bit, c->choices[static_cast<std::size_t>(k)].enabled);
            shown_[set] |= bit;
        }
    } else if (const auto* e = std::get_if<step::EnableChoice>(&s)) {
        put(enabled_[static_cast<std::size_t>(e->set)], Bit(e->set, e->index), e->enabled);
    } else if (const auto* h = std::get_if<step::HideChoices>(&s)) {
        shown_[static_cast<std::size_t>(h->set)] = 0;
    } else if (const auto* si = std::get_if<step::ShowItem>(&s)) {
        shown_[static_cast<std::size_t>(ButtonSet::Item)] |= Bit(ButtonSet::Item, si->slot);
    } else if (const auto* hi = std::get_if<step::HideItem>(&s)) {
        put(shown_[static_cast<std::size_t>(ButtonSet::Item)], Bit(ButtonSet::Item, hi->slot), false);
    }
}

bool Panel::Usable(ButtonSet set, int index) const {
    const uint8_t bit = Bit(set, index);
    const auto i = static_cast<std::size_t>(set);
    return (shown_[i] & enabled_[i] & bit) != 0;
}

bool Panel::AnyShown() const {
    for (const uint8_t bits : shown_) {
        if (bits != 0) return true;
    }
    return false;
}

void Panel::Set(ButtonSet set, int index, bool shown, bool enabled) {
    const uint8_t bit = Bit(set, index);
    const auto i = static_cast<std::size_t>(set);
    shown_[i] = static_cast<uint8_t>(shown ? (shown_[i] | bit) : (shown_[i] & ~bit));
    enabled_[i] = static_cast<uint8_t>(enabled ? (enabled_[i] | bit) : (enabled_[i] & ~bit));
}

void Panel::HideAll() {
    shown_.fill(0);
}

void Panel::Options(std::vector<Option>& out) const {
    // The shelf first: a good is picked before the buttons that buy it.
    static constexpr std::array<ButtonSet, kSets> kOrder{ButtonSet::Item,  ButtonSet::Work,  ButtonSet::Ibent,
                                                         ButtonSet::Love,  ButtonSet::Love2, ButtonSet::Shop,
                                                         ButtonSet::Shop2, ButtonSet::Shop3};
    for (const ButtonSet set : kOrder) {
        const auto i = static_cast<std::size_t>(set);
        const unsigned usable = shown_[i] & enabled_[i];
        if (usable == 0) continue;
        for (int k = 0; k < Count(set); ++k) {
            if ((usable >> k) & 1u) out.push_back({set, k});
        }
    }
}

// ---- the turn ----

std::string Where(const PlayerRecord& p) {
    if (const auto sq = FindSquare(p.Mapx, p.Mapy)) {
        return "row " + Num(sq->row) + ", column " + Num(sq->column);
    }
    return "Mapx " + Num(p.Mapx) + ", Mapy " + Num(p.Mapy) + " (no square)";
}

TurnDriver::TurnDriver(GameState& m, Random& rnd, Random& choices, std::span<const SquareRules> rules)
    : m_(m), rnd_(rnd), choices_(choices), rules_(rules) {
    options_.reserve(Panel::kSets * Panel::kMaxWidgets);
}

Policy& TurnDriver::Current() const {
    Policy* p = seats_[static_cast<std::size_t>(m_.Chara)];
    if (p == nullptr) throw RuleBroken("player " + Num(m_.Chara) + " has no policy");
    return *p;
}

TurnRecord TurnDriver::PlayTurn() {
    if (!IsPlayer(m_, m_.Chara)) throw RuleBroken("the turn belongs to player " + Num(m_.Chara));
    TurnRecord t;
    t.cno = m_.Chara;
    square_ = nullptr;
    session_ = Session{};
    endTurns_ = 0;
    moneyMoved_ = 0;
    saturated_ = false;
    approaches_ = {};
    successes_ = {};
    lookedAt_ = {};

    Walk(t);
    OpenSquare(t);
    Answer(t);
    if (endTurns_ != 1) throw RuleBroken("the turn ended " + Num(endTurns_) + " times");
    panel_.HideAll();

    return t;
}

void TurnDriver::Walk(TurnRecord& t) {
    PlayerRecord& p = m_.Current();
    m_.Steps = static_cast<int16_t>(Draw(rnd_, 6));
    t.die = m_.Steps;
    if (t.die < 1 || t.die > 6) throw RuleBroken("the die showed " + Num(t.die));
    if (!CheckMap(m_, p.Mapx, p.Mapy))
        throw RuleBroken("player " + Num(m_.Chara) + " starts off the board at " + Where(p));
    int back = -1;  // at the first step every open way may be taken, the way he came last turn too
    while (m_.Steps > 0) {
        options_.clear();
        for (int d = kUp; d <= kLeft; ++d) {
            if (m_.OpenDir[static_cast<std::size_t>(d + 1)] == 1 && d != back) options_.push_back({ButtonSet::Work, d});
        }
        if (options_.empty()) throw RuleBroken("no way on from " + Where(p) + " without turning back");
        const std::size_t k = Current().ChooseOn(m_, Situation{}, Question::Direction, options_, choices_);
        if (k >= options_.size()) throw RuleBroken("the policy chose a way that was not offered");
        const int d = options_[k].index;
        p.Mapx = static_cast<int16_t>(p.Mapx + StepDx(d));
        p.Mapy = static_cast<int16_t>(p.Mapy + StepDy(d));
        --m_.Steps;
        if (!CheckMap(m_, p.Mapx, p.Mapy)) throw RuleBroken("a road led off the board to " + Where(p));
        back = Opposite(d);
    }
    t.kind = m_.SquareKind;
}

void TurnDriver::OpenSquare(TurnRecord& t) {
    session_.kind = m_.SquareKind;
    square_ = nullptr;
    for (const SquareRules& r : rules_) {
        if (r.kind == session_.kind) square_ = &r;
    }
    // A square without rules lets the turn pass after the closing pause, as the window does.
    const Scene opening =
        square_ != nullptr ? square_->open(m_, session_, rnd_) : Scene{step::Pause{kClosingPauseMs}, step::EndTurn{}};
    switch (session_.kind) {
        case kJob:
            t.jobs = {ParseTag(session_.workTag[0]), ParseTag(session_.workTag[1])};
            break;
        case kEvent:
            t.event = ParseTag(session_.workTag[0]);
            if (t.event >= 13 && t.event <= 15) {
                t.aite = session_.Aite;
                if (!IsPlayer(m_, t.aite) || t.aite == m_.Chara) {
                    throw RuleBroken("event " + Num(t.event) + " drew player " + Num(t.aite) + " as the other player");
                }
            }
            break;
        case kPickUp:
            t.girl = session_.GirlNo;
            break;
        case kShop:
            t.shop = session_.shop;
            t.shelf = session_.shelf;
            break;
        default:
            break;
    }
    Run(opening, t);
}

void TurnDriver::Answer(TurnRecord& t) {
    while (endTurns_ == 0) {
        options_.clear();
        panel_.Options(options_);
        // A shelf good already picked this visit is not picked again.
        std::erase_if(options_, [&](const Option& o) {
            return o.set == ButtonSet::Item && lookedAt_[static_cast<std::size_t>(o.index)];
        });
        if (options_.empty()) throw RuleBroken("the square offers no choice and never ends the turn");
        if (++t.answers > kMaxAnswers) {
            throw RuleBroken("the square took " + Num(kMaxAnswers) + " answers without ending the turn");
        }
        const std::size_t k =
            Current().ChooseOn(m_, Situation{square_, &session_, &panel_}, Question::Choice, options_, choices_);
        if (k >= options_.size()) throw RuleBroken("the policy chose a button that was not offered");
        const Option o = options_[k];
        if (o.set == ButtonSet::Work) t.job = ParseTag(session_.workTag[static_cast<std::size_t>(o.index)]);

        const bool wallet = t.kind == kEvent && t.event == 13;
        const int64_t before = wallet ? TotalMoney(m_) : 0;
        Run(square_->answer(m_, session_, o.set, o.index, rnd_), t);
        // A value at its limit keeps what does not fit (SetState saturates); otherwise the total stays.
        if (wallet && (moneyMoved_ != 0 || (!saturated_ && TotalMoney(m_) != before))) {
            throw RuleBroken("event 13 changed the players' money by " + Num(TotalMoney(m_) - before) +
                             " (deltas summing to " + Num(moneyMoved_) + ")");
        }

        // A good picked from the shelf is bought at once when it can be. Either way it is picked once a
        // visit: out of reach it stays so while money only goes down, bought it is owned or gone.
        if (o.set == ButtonSet::Item && endTurns_ == 0) {
            lookedAt_[static_cast<std::size_t>(o.index)] = true;
            if (panel_.Usable(ButtonSet::Shop, 0)) {
                ++t.answers;
                Run(square_->answer(m_, session_, ButtonSet::Shop, 0, rnd_), t);
            }
        }
    }
}

void TurnDriver::Run(const Scene& scene, TurnRecord& t) {
    for (const Step& s : scene) {
        if (endTurns_ > 0) {
            throw RuleBroken(std::holds_alternative<step::EndTurn>(s)
                                 ? "the turn ended twice"
                                 : "a step after the end of the turn: " + Describe(s));
        }
        if (std::holds_alternative<step::EndTurn>(s)) {
            ++endTurns_;
        } else if (std::holds_alternative<step::Continue>(s)) {
            if (square_ != nullptr && square_->resume != nullptr) Run(square_->resume(m_, session_), t);
        } else {
            panel_.Apply(s);
            ApplyChecked(s, t);
        }
    }
}

void TurnDriver::ApplyChecked(const Step& s, TurnRecord& t) {
    if (const auto* x = std::get_if<step::ApplyState>(&s)) {
        if (!IsPlayer(m_, x->cno)) throw RuleBroken("SetState for player " + Num(x->cno));
        PlayerRecord& p = m_.Player[x->cno];
        std::array<int64_t, std::tuple_size_v<decltype(kStateFields)>> before{};
        std::size_t i = 0;
        ForEachStateField([&](const auto& f) { before[i++] = p.*f.player; });
        ApplyToState(m_, s);
        i = 0;
        ForEachStateField([&](const auto& f) {
            using T = std::remove_cvref_t<decltype(p.*f.player)>;
            const int64_t was = before[i++];
            const T expected = Saturated(static_cast<T>(was), x->delta.*f.delta);
            if (expected != was + x->delta.*f.delta) saturated_ = true;
            if (p.*f.player != expected) {
                throw RuleBroken("SetState took " + std::string(f.name) + " from " + Num(was) + " by " +
                                 Num(x->delta.*f.delta) + " to " + Num(p.*f.player) + " instead of " + Num(expected));
            }
        });
        // A pick-up succeeds only after an approach: never more successes than approaches in a turn.
        successes_[static_cast<std::size_t>(x->cno)] += x->delta.Love;
        if (successes_[static_cast<std::size_t>(x->cno)] > approaches_[static_cast<std::size_t>(x->cno)]) {
            throw RuleBroken("player " + Num(x->cno) + " made " + Num(successes_[static_cast<std::size_t>(x->cno)]) +
                             " successful pick-ups from " + Num(approaches_[static_cast<std::size_t>(x->cno)]) +
                             " approaches this turn");
        }
        if (t.kind == kEvent && t.event == 13 && x->delta.Money != 0) {
            if (x->cno != m_.Chara && x->cno != t.aite) {
                throw RuleBroken("event 13 changed the money of player " + Num(x->cno) + ", a bystander");
            }
            moneyMoved_ += x->delta.Money;
        }
        if (t.kind == kShop && x->cno == m_.Chara && x->delta.Money < 0) ++t.purchases;
    } else if (const auto* f = std::get_if<step::SetItemFlag>(&s)) {
        if (!IsPlayer(m_, f->cno) || f->item < 1 || f->item > kItemCount || (f->value != 0 && f->value != 1)) {
            throw RuleBroken("possession flag " + Num(f->item) + " of player " + Num(f->cno) + " set to " +
                             Num(f->value));
        }
        if (f->value == 1 && m_.Player[f->cno].Item[static_cast<std::size_t>(f->item)] == 1) {
            throw RuleBroken("player " + Num(f->cno) + " bought possession " + Num(f->item) + " a second time");
        }
        ApplyToState(m_, s);
    } else if (const auto* a = std::get_if<step::CountApproach>(&s)) {
        if (!IsPlayer(m_, a->cno)) throw RuleBroken("an approach counted for player " + Num(a->cno));
        const int16_t expected = Saturated(m_.Player[a->cno].Love2, 1);
        ApplyToState(m_, s);
        if (m_.Player[a->cno].Love2 != expected) throw RuleBroken("an approach did not count as one");
        ++approaches_[static_cast<std::size_t>(a->cno)];
    }
}

}  // namespace glimrow::sim
