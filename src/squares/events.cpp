// Event squares: the tables of events_table.h played out, with the self-checks that keep them whole.
#include "squares/events.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "core/content_text.h"
#include "squares/events_table.h"
#include "squares/notation.h"
#include "squares/sources.h"

namespace glimrow {

using events::Amounts;
using events::Answer;
using events::Event;
using events::kAnswers;
using events::kBoth;
using events::kEvents;
using events::kNoDraw;
using events::kOutcomes;
using events::Other;
using events::Outcome;
using events::When;
using notation::Op;

namespace {

constexpr int kEventDraw = 20;  // n = Int(u * 20) + 1
constexpr int kShrine = 16;     // drawn as 8 or 16

constexpr bool Holds(When when, int16_t aiteLike) {
    switch (when) {
        case When::Always:
            return true;
        case When::AiteLikeOver10:
            return aiteLike > 10;
        case When::AiteLikeUpTo10:
            return aiteLike <= 10;
        case When::ThenAite:
            return false;  // played only after the row above it
    }
    return false;
}

constexpr bool Matches(const Outcome& o, int event, int button, int stage, int r, int16_t aiteLike) {
    return o.event == event && o.button == button && o.stage == stage && o.r.lo <= r && r <= o.r.hi &&
           Holds(o.when, aiteLike);
}

constexpr bool SpeaksOfAite(const notation::Cues& cues) {
    for (const notation::Cue& c : cues) {
        if (c.op == Op::AiteFace || c.name == notation::Name::Aite || c.op == Op::AiteChange) return true;
    }
    return false;
}

constexpr const Event* FindEventNo(int no) {
    for (const Event& e : kEvents) {
        if (e.no == no) return &e;
    }
    return nullptr;
}

// ---- the tables, checked where a slip would otherwise only show in play ----

// Nineteen events, 1 to 20 without 8, in order.
constexpr bool EventsNumberedInOrder() {
    int expected = 1;
    for (const Event& e : kEvents) {
        if (expected == 8) ++expected;
        if (e.no != expected++) return false;
    }
    return expected == 21;
}
static_assert(kEvents.size() == 19 && EventsNumberedInOrder(), "events 1 to 20 in order, 8 left out");

// Each event answers both buttons: answers 0 and 1, or one answer for either.
constexpr bool EveryEventAnswersBothButtons() {
    for (const Event& e : kEvents) {
        int left = 0, right = 0, both = 0;
        for (const Answer& a : kAnswers) {
            if (a.event != e.no) continue;
            left += a.button == 0;
            right += a.button == 1;
            both += a.button == kBoth;
        }
        if (!((left == 1 && right == 1 && both == 0) || (left == 0 && right == 0 && both == 1))) return false;
    }
    for (const Answer& a : kAnswers) {
        if (FindEventNo(a.event) == nullptr) return false;
    }
    return true;
}
static_assert(EveryEventAnswersBothButtons(), "each event has answers 0 and 1, or one for both buttons");

// A draw's rows: every r it can yield (r = 0 when it draws nothing) meets exactly one row, on either
// side of the other player's Like test.
constexpr bool StageCovered(int event, int button, int stage, int k) {
    const int lo = k == kNoDraw ? 0 : 1;
    const int hi = k == kNoDraw ? 0 : k;
    for (int r = lo; r <= hi; ++r) {
        for (const int16_t like : {int16_t{10}, int16_t{11}}) {
            int found = 0;
            for (const Outcome& o : kOutcomes) found += Matches(o, event, button, stage, r, like) ? 1 : 0;
            if (found != 1) return false;
        }
    }
    return true;
}

// Whether a row's stage is one that some answer or row draws, with r inside that draw.
constexpr bool Reached(const Outcome& o) {
    auto inside = [&](int k) {
        return k == kNoDraw ? (o.r.lo == 0 && o.r.hi == 0) : (1 <= o.r.lo && o.r.lo <= o.r.hi && o.r.hi <= k);
    };
    if (o.when == When::ThenAite) return true;  // checked with the row above it
    for (const Answer& a : kAnswers) {
        if (a.event == o.event && a.button == o.button && o.stage == 0 && inside(a.k)) return true;
    }
    for (const Outcome& p : kOutcomes) {
        if (p.event == o.event && p.button == o.button && p.next.k > 0 && p.next.stage == o.stage && inside(p.next.k)) {
            return true;
        }
    }
    return false;
}

constexpr bool EveryDrawHasOneRow() {
    for (const Answer& a : kAnswers) {
        if (!StageCovered(a.event, a.button, 0, a.k)) return false;
    }
    for (std::size_t i = 0; i < kOutcomes.size(); ++i) {
        const Outcome& o = kOutcomes[i];
        if (!Reached(o)) return false;
        if (o.next.k != 0) {
            if (o.next.stage <= 0 || o.next.k < 0 || !StageCovered(o.event, o.button, o.next.stage, o.next.k)) {
                return false;
            }
        }
        // A continuation follows a row of the same draw and ends the answer with it.
        if (o.when == When::ThenAite) {
            if (i == 0) return false;
            const Outcome& above = kOutcomes[i - 1];
            if (above.event != o.event || above.button != o.button || above.stage != o.stage) return false;
            if (above.next.k != 0 || o.next.k != 0) return false;
        }
    }
    return true;
}
static_assert(EveryDrawHasOneRow(), "every r of every draw meets exactly one row, and every row is reached");

// Only the events that draw the other player speak of him.
constexpr bool AiteOnlyWhereDrawn() {
    for (const Event& e : kEvents) {
        if (e.other == Other::None && SpeaksOfAite(e.opening)) return false;
    }
    for (const Answer& a : kAnswers) {
        if (FindEventNo(a.event)->other == Other::None && SpeaksOfAite(a.opening)) return false;
    }
    for (const Outcome& o : kOutcomes) {
        const bool alone = FindEventNo(o.event)->other == Other::None;
        if (alone && (SpeaksOfAite(o.cues) || o.when != When::Always)) return false;
    }
    return true;
}
static_assert(AiteOnlyWhereDrawn(), "the other player appears only in the events that draw him");

// The opening replaces the message of the square before, so it sets the message before it adds to it.
constexpr bool OpeningsStartTheMessage() {
    for (const Event& e : kEvents) {
        for (const notation::Cue& c : e.opening) {
            if (c.op == Op::Add) return false;
            if (c.op == Op::Set) break;
        }
    }
    return true;
}
static_assert(OpeningsStartTheMessage(), "an opening sets lbl_Msg before it adds a line");

// Amounts per month stay inside 32-bit money for every month a 16-bit NowMonth can hold, and every
// amount of a per-month event is written as one, never inside a notice's text.
constexpr bool PerMonthAmountsFit() {
    for (const Outcome& o : kOutcomes) {
        if (FindEventNo(o.event)->amounts != Amounts::PerMonth) continue;
        for (const notation::Cue& c : o.cues) {
            const bool notice = c.op == Op::Syunyu || c.op == Op::Sisyutu;
            if (notice && !c.amount && !c.text.empty() && c.text.front() >= '0' && c.text.front() <= '9') return false;
            const int64_t most = static_cast<int64_t>(c.delta.Money) * std::numeric_limits<int16_t>::max();
            const int64_t least = static_cast<int64_t>(c.delta.Money) * std::numeric_limits<int16_t>::min();
            for (const int64_t v : {most, least}) {
                if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) return false;
            }
        }
    }
    return true;
}
static_assert(PerMonthAmountsFit(), "per-month amounts cannot overflow 32-bit money");

// ---- playing ----

// The Tag is compared as text with the event numbers, in table order; "8" names none.
const Event* FindEvent(std::string_view tag) {
    const int no = TagNumber(tag);
    for (const Event& e : kEvents) {
        if (no != 0 && e.no == no) return &e;
    }
    return nullptr;
}

const Answer* FindAnswer(int event, int index) {
    for (const Answer& a : kAnswers) {
        if (a.event == event && (a.button == kBoth || a.button == (index == 0 ? 0 : 1))) return &a;
    }
    return nullptr;
}

struct AnswerScene {
    const GameState& m;
    const Event& event;
    int button;
    notation::Players who;
    Random& rnd;
    Scene& out;

    // The rows of a per-month event are written for one month.
    void Cues(const notation::Cues& cues) {
        notation::Play(m, who, cues, out, {event.amounts == Amounts::PerMonth ? m.NowMonth : 1, 0});
    }

    // Draws r for one stage (nothing when k is kNoDraw), plays the row it selects and the rows that
    // continue it, then any further draw the row calls for.
    void Stage(int stage, int k) {
        const int r = k == kNoDraw ? 0 : Draw(rnd, k);
        const int16_t aiteLike = m.Player.at(who.aite).Like;
        for (std::size_t i = 0; i < kOutcomes.size(); ++i) {
            if (!Matches(kOutcomes[i], event.no, button, stage, r, aiteLike)) continue;
            Cues(kOutcomes[i].cues);
            for (std::size_t j = i + 1; j < kOutcomes.size() && kOutcomes[j].when == When::ThenAite; ++j) {
                Cues(kOutcomes[j].cues);
            }
            if (kOutcomes[i].next.k != 0) Stage(kOutcomes[i].next.stage, kOutcomes[i].next.k);
            return;
        }
    }
};

}  // namespace

Scene IbentIbent(const GameState& m, Session& s, Random& rnd) {
    int n = Draw(rnd, kEventDraw);
    s.workTag = {std::to_string(n), std::to_string(n)};
    if (n == 8 || n == kShrine) {
        n = kShrine;
        s.workTag = {std::to_string(n), std::to_string(n)};
    }
    const Event& e = *FindEventNo(n);
    if (e.other == Other::Aite) {
        // Each other player equally likely; with two players always the other one.
        do {
            s.Aite = static_cast<int16_t>(Draw(rnd, m.Allno));
        } while (s.Aite == m.Chara);
    }
    Scene scene = SceneWithRoom(e.opening.size() + 1);
    notation::Play(m, {m.Chara, s.Aite}, e.opening, scene);
    scene.push_back(
        step::ShowChoices{ButtonSet::Ibent, {{ContentText(e.caption0), ""}, {ContentText(e.caption1), ""}}, 0});
    return scene;
}

Scene btn_Ibent_Click(const GameState& m, const Session& s, int index, Random& rnd) {
    Scene scene = SceneWithRoom(32);
    scene.push_back(step::HideChoices{ButtonSet::Ibent});
    const std::string& tag = s.workTag.at(index == 0 ? 0 : 1);
    if (const Event* e = FindEvent(tag)) {
        // Every event has an answer for either button (checked above).
        const Answer& a = *FindAnswer(e->no, index);
        AnswerScene play{m, *e, a.button, {m.Chara, s.Aite}, rnd, scene};
        play.Cues(a.opening);
        play.Stage(0, a.k);
    }
    scene.push_back(step::Pause{kClosingPauseMs});
    scene.push_back(step::EndTurn{});
    return scene;
}

void EventSources(std::vector<std::string>& out) {
    for (const Event& e : kEvents) {
        out.emplace_back(e.caption0);
        out.emplace_back(e.caption1);
        notation::CollectSources(e.opening, out);
    }
    for (const Answer& a : kAnswers) notation::CollectSources(a.opening, out);
    for (const Outcome& o : kOutcomes) notation::CollectSources(o.cues, out);
}

std::string_view EventTitle(int no) {
    if (const Event* e = FindEventNo(no)) {
        for (const notation::Cue& c : e->opening) {
            if (c.op == Op::Set && c.name == notation::Name::None) return c.text;
        }
    }
    return {};
}

Scene AnswerEvent(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd) {
    if (set != ButtonSet::Ibent || index < 0 || index > 1) return {};
    return btn_Ibent_Click(m, s, index, rnd);
}

}  // namespace glimrow
