// The windowless turn: the policies' answers to the match, and the checks of every step it plays.
#include "sim/turn.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/board.h"
#include "core/state.h"

namespace glimrow::sim {

namespace {

std::string Num(int64_t v) {
    return std::to_string(v);
}

// Parses the whole tag as a number, and anything else comes back as 0. A tag with trailing text
// ("12a") or one out of int16 range ("40000") gives 0, as does any failed parse, so 0 means no job
// or event.
int16_t ParseTag(std::string_view tag) {
    int16_t v = 0;
    const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), v);
    return (ec == std::errc{} && end == tag.data() + tag.size()) ? v : int16_t{0};
}

template <typename T>
T Saturated(T value, int64_t delta) {
    // Adds in int64 and then clamps to T's range, so the sum itself cannot overflow. For an int16
    // field, 32767 + 5 stays at 32767, and -32768 - 1 stays at -32768.
    return static_cast<T>(
        std::clamp<int64_t>(int64_t{value} + delta, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

int64_t TotalMoney(const GameState& m) {
    int64_t sum = 0;
    // Players are numbered from 1 to Allno. The sum is kept in int64.
    for (int k = 1; k <= m.Allno; ++k) sum += m.Player[k].Money;
    return sum;
}

bool IsPlayer(const GameState& m, int cno) {
    // Seat 0 is not a player, so a cno of 0 means that no player was drawn.
    return cno >= 1 && cno <= m.Allno;
}

void Accepted(const play::Result& r, std::string_view what) {
    // Turns any refusal by the match into RuleBroken. The message carries both what was tried and
    // the match's own reason.
    if (!r) throw RuleBroken("the match refused " + std::string(what) + ": " + std::string(r.refused));
}

}  // namespace

std::string Where(const PlayerRecord& p) {
    if (const auto sq = FindSquare(p.Mapx, p.Mapy)) {
        return "row " + Num(sq->row) + ", column " + Num(sq->column);
    }
    // Used when the offsets match no board square, so the message still shows where the player
    // stands.
    return "Mapx " + Num(p.Mapx) + ", Mapy " + Num(p.Mapy) + " (no square)";
}

TurnDriver::TurnDriver(GameState& m, Random& rnd, Random& choices, std::span<const SquareRules> rules, uint64_t seed)
    : m_(m), choices_(choices), match_(m, rnd, seed, rules) {
    // Room for every widget of every button set, which is the most that one panel can offer.
    options_.reserve(Panel::kSets * Panel::kMaxWidgets);
    // From here on the match calls Before and After around each step it plays. Those calls are how
    // the driver checks every step of every turn.
    match_.Watch(this);
}

Policy& TurnDriver::Current() const {
    // This lookup has no bounds check. PlayTurn checks Chara with IsPlayer before anything calls
    // this.
    Policy* p = seats_[static_cast<std::size_t>(m_.Chara)];
    if (p == nullptr) throw RuleBroken("player " + Num(m_.Chara) + " has no policy");
    return *p;
}

TurnRecord TurnDriver::PlayTurn() {
    if (!IsPlayer(m_, m_.Chara)) throw RuleBroken("the turn belongs to player " + Num(m_.Chara));
    if (match_.phase() == play::Phase::Ended) throw RuleBroken("a turn after the end of the game");
    // A caller that passed the turn through the state, not through PassTurn, leaves the match in
    // another phase. Restart starts this turn again from the die.
    if (match_.phase() != play::Phase::Die) match_.Restart();
    // Everything below builds up across the steps of one turn through Before and After, so it must
    // be cleared before the die is spun.
    t_ = TurnRecord{};
    t_.cno = m_.Chara;
    opened_ = false;
    endTurns_ = 0;
    moneyMoved_ = 0;
    saturated_ = false;
    approaches_ = {};
    successes_ = {};
    lookedAt_ = {};

    Walk();
    Answer();
    // Steps the match dropped after the turn ended. If the first of them is another EndTurn, the
    // turn tried to end twice.
    if (const auto rest = match_.dropped(); !rest.empty()) {
        throw RuleBroken(std::holds_alternative<step::EndTurn>(rest.front())
                             ? "the turn ended twice"
                             : "a step after the end of the turn: " + Describe(rest.front()));
    }
    // Only the EndTurn steps that were actually played are counted in After. A turn that never
    // ended shows 0 here.
    if (endTurns_ != 1) throw RuleBroken("the turn ended " + Num(endTurns_) + " times");
    return t_;
}

TurnPass TurnDriver::PassTurn() {
    Accepted(match_.NextTurn(), "to pass the turn");
    return match_.over() ? TurnPass::GameOver : TurnPass::NextPlayer;
}

void TurnDriver::Walk() {
    // One turn of the die's animation and its stop: one draw, as ever.
    Accepted(match_.SpinDie(), "the die");
    Accepted(match_.StopDie(), "to stop the die");
    // Steps holds the face that was just stopped on. Anything outside 1 to 6 breaks the rule.
    t_.die = m_.Steps;
    if (t_.die < 1 || t_.die > 6) throw RuleBroken("the die showed " + Num(t_.die));
    const PlayerRecord& p = m_.Current();
    if (!match_.onBoard()) throw RuleBroken("player " + Num(m_.Chara) + " starts off the board at " + Where(p));
    // Each loop is one step of the walk. The way back is never among the options, so a dead end
    // throws.
    while (match_.phase() == play::Phase::Walk) {
        options_.clear();
        for (int d = kUp; d <= kLeft; ++d) {
            // The direction itself, from kUp to kLeft, is passed as the option's index in the Work
            // set.
            if (match_.CanWalk(d)) options_.push_back({ButtonSet::Work, d});
        }
        if (options_.empty()) throw RuleBroken("no way on from " + Where(p) + " without turning back");
        // There is no square yet, so the policy sees an empty Situation.
        const std::size_t k = Current().ChooseOn(m_, Situation{}, Question::Direction, options_, choices_);
        if (k >= options_.size()) throw RuleBroken("the policy chose a way that was not offered");
        Accepted(match_.Walk(options_[k].index), "a step");
        if (!match_.onBoard()) throw RuleBroken("a road led off the board to " + Where(p));
    }
    // Opened may already have run from Before. Its guard stops the record being filled twice.
    Opened();
}

// The square's part of the turn's record, once its opening has decided it (before its first step runs).
void TurnDriver::Opened() {
    if (opened_) return;
    opened_ = true;
    const Session& s = match_.session();
    t_.kind = m_.SquareKind;
    switch (s.kind) {
        case kJob:
            // Each of the two job buttons carries its job number as a tag.
            t_.jobs = {ParseTag(s.workTag[0]), ParseTag(s.workTag[1])};
            break;
        case kEvent:
            t_.event = ParseTag(s.workTag[0]);
            // Events 13 to 15 draw another player. He must be a valid seat and must not be the
            // current player.
            if (t_.event >= 13 && t_.event <= 15) {
                t_.aite = s.Aite;
                if (!IsPlayer(m_, t_.aite) || t_.aite == m_.Chara) {
                    throw RuleBroken("event " + Num(t_.event) + " drew player " + Num(t_.aite) +
                                     " as the other player");
                }
            }
            break;
        case kPickUp:
            t_.girl = s.GirlNo;
            break;
        case kShop:
            t_.shop = s.shop;
            t_.shelf = s.shelf;
            break;
        default:
            break;
    }
}

// A choice, and every pause of what it plays let pass.
void TurnDriver::Press(Option o) {
    Accepted(match_.Press(o.set, o.index), "a choice");
    while (match_.phase() == play::Phase::Scene) Accepted(match_.PauseElapsed(), "a pause");
}

void TurnDriver::Answer() {
    while (match_.phase() == play::Phase::Scene) Accepted(match_.PauseElapsed(), "a pause");
    while (match_.phase() == play::Phase::Square) {
        options_.clear();
        match_.panel().Options(options_);
        // A shelf good already picked this visit is not picked again.
        std::erase_if(options_, [&](const Option& o) {
            return o.set == ButtonSet::Item && lookedAt_[static_cast<std::size_t>(o.index)];
        });
        if (options_.empty()) throw RuleBroken("the square offers no choice and never ends the turn");
        // The answer count is raised before the choice is made. The turn throws once it goes past
        // 100000 answers on one square.
        if (++t_.answers > kMaxAnswers) {
            throw RuleBroken("the square took " + Num(kMaxAnswers) + " answers without ending the turn");
        }
        const std::size_t k = Current().ChooseOn(m_, Situation{match_.square(), &match_.session(), &match_.panel()},
                                                 Question::Choice, options_, choices_);
        if (k >= options_.size()) throw RuleBroken("the policy chose a button that was not offered");
        const Option o = options_[k];
        if (match_.square() == nullptr || match_.square()->answer == nullptr)
            throw RuleBroken("a choice on a square without answers");
        // The job taken is read from the tag on the pressed Work button.
        if (o.set == ButtonSet::Work) t_.job = ParseTag(match_.session().workTag[static_cast<std::size_t>(o.index)]);

        // Event 13 may only move money between players. The total before the press is compared
        // with the total after it.
        const bool wallet = t_.kind == kEvent && t_.event == 13;
        const int64_t before = wallet ? TotalMoney(m_) : 0;
        Press(o);
        // A value at its limit keeps what does not fit (SetState saturates); otherwise the total stays.
        if (wallet && (moneyMoved_ != 0 || (!saturated_ && TotalMoney(m_) != before))) {
            throw RuleBroken("event 13 changed the players' money by " + Num(TotalMoney(m_) - before) +
                             " (deltas summing to " + Num(moneyMoved_) + ")");
        }

        // A good picked from the shelf is bought at once when it can be. Either way it is picked once a
        // visit: out of reach it stays so while money only goes down, bought it is owned or gone.
        if (o.set == ButtonSet::Item && match_.phase() != play::Phase::BetweenTurns) {
            lookedAt_[static_cast<std::size_t>(o.index)] = true;
            if (match_.panel().Usable(ButtonSet::Shop, 0)) {
                // The automatic purchase counts as an answer of its own.
                ++t_.answers;
                Press({ButtonSet::Shop, 0});
            }
        }
    }
    // The square must hand the turn back, and no phase other than BetweenTurns is allowed here.
    if (match_.phase() != play::Phase::BetweenTurns) {
        throw RuleBroken("the turn stands at " + std::string(play::PhaseName(match_.phase())) + " after its square");
    }
}

void TurnDriver::Before(const GameState& m, const Step& s) {
    if (!opened_) Opened();
    if (const auto* x = std::get_if<step::ApplyState>(&s)) {
        if (!IsPlayer(m, x->cno)) throw RuleBroken("SetState for player " + Num(x->cno));
        const PlayerRecord& p = m.Player[x->cno];
        std::size_t i = 0;
        // Takes a snapshot of every state field, in kStateFields order, into before_. After reads
        // before_ back in the same order.
        ForEachStateField([&](const auto& f) { before_[i++] = p.*f.player; });
    } else if (const auto* f = std::get_if<step::SetItemFlag>(&s)) {
        // The flag must be 0 or 1, and the item must be between 1 and kItemCount.
        if (!IsPlayer(m, f->cno) || f->item < 1 || f->item > kItemCount || (f->value != 0 && f->value != 1)) {
            throw RuleBroken("possession flag " + Num(f->item) + " of player " + Num(f->cno) + " set to " +
                             Num(f->value));
        }
        // Setting a flag that is already 1 means the player bought a possession he already owns.
        if (f->value == 1 && m.Player[f->cno].Item[static_cast<std::size_t>(f->item)] == 1) {
            throw RuleBroken("player " + Num(f->cno) + " bought possession " + Num(f->item) + " a second time");
        }
    } else if (const auto* a = std::get_if<step::CountApproach>(&s)) {
        if (!IsPlayer(m, a->cno)) throw RuleBroken("an approach counted for player " + Num(a->cno));
        // After the approach, Love2 should be exactly one more than it is now. A value already at
        // its maximum stays at its maximum.
        love2Expected_ = Saturated(m.Player[a->cno].Love2, 1);
    }
}

void TurnDriver::After(const GameState& m, const Step& s) {
    if (std::holds_alternative<step::EndTurn>(s)) {
        ++endTurns_;
    } else if (const auto* x = std::get_if<step::ApplyState>(&s)) {
        const PlayerRecord& p = m.Player[x->cno];
        std::size_t i = 0;
        ForEachStateField([&](const auto& f) {
            using T = std::remove_cvref_t<decltype(p.*f.player)>;
            const int64_t was = before_[i++];
            // If the clamped result differs from the plain sum, the step hit a limit. For example,
            // 32767 + 5 gives 32767, not 32772. The saturated_ flag lets the event 13 total check
            // allow for that.
            const T expected = Saturated(static_cast<T>(was), x->delta.*f.delta);
            if (expected != was + x->delta.*f.delta) saturated_ = true;
            if (p.*f.player != expected) {
                throw RuleBroken("SetState took " + std::string(f.name) + " from " + Num(was) + " by " +
                                 Num(x->delta.*f.delta) + " to " + Num(p.*f.player) + " instead of " + Num(expected));
            }
        });
        // A pick-up succeeds only after an approach: never more successes than approaches in a turn.
        successes_[static_cast<std::size_t>(x->cno)] += x->delta.Love;
        // The successes are built up from each SetState's Love delta. They are compared with the
        // approaches already counted in this turn.
        if (successes_[static_cast<std::size_t>(x->cno)] > approaches_[static_cast<std::size_t>(x->cno)]) {
            throw RuleBroken("player " + Num(x->cno) + " made " + Num(successes_[static_cast<std::size_t>(x->cno)]) +
                             " successful pick-ups from " + Num(approaches_[static_cast<std::size_t>(x->cno)]) +
                             " approaches this turn");
        }
        // In event 13, only the current player and the drawn player may gain or lose money. The
        // money deltas are summed for the check in Answer.
        if (t_.kind == kEvent && t_.event == 13 && x->delta.Money != 0) {
            if (x->cno != m.Chara && x->cno != t_.aite) {
                throw RuleBroken("event 13 changed the money of player " + Num(x->cno) + ", a bystander");
            }
            moneyMoved_ += x->delta.Money;
        }
        // On a shop square, each step that lowers the current player's money counts as one
        // purchase.
        if (t_.kind == kShop && x->cno == m.Chara && x->delta.Money < 0) ++t_.purchases;
    } else if (const auto* a = std::get_if<step::CountApproach>(&s)) {
        if (m.Player[a->cno].Love2 != love2Expected_) throw RuleBroken("an approach did not count as one");
        // The approach is counted only after its Love2 has been checked.
        ++approaches_[static_cast<std::size_t>(a->cno)];
    }
}

}  // namespace glimrow::sim
