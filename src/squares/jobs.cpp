// Job squares: the offer of two jobs and the shift played out, read from the tables in jobs_table.h.
#include "squares/jobs.h"

#include <string>

#include "core/content_text.h"
#include "squares/jobs_table.h"
#include "squares/notation.h"
#include "squares/sources.h"

namespace glimrow {

using jobs::Job;
using jobs::kJobs;
using jobs::kOutcomes;
using jobs::Outcome;
using jobs::Test;
using notation::Op;

namespace {

constexpr bool Holds(Test test, int16_t str, int16_t intel, int16_t cool) {
    switch (test) {
        case Test::Always:
            return true;
        case Test::StrOver30:
            return str > 30;
        case Test::StrUpTo30:
            return str <= 30;
        case Test::IntOver30:
            return intel > 30;
        case Test::IntUpTo30:
            return intel <= 30;
        case Test::CoolOver30:
            return cool > 30;
        case Test::CoolUpTo30:
            return cool <= 30;
    }
    return false;
}

constexpr bool Matches(const Outcome& o, int job, int r, int16_t str, int16_t intel, int16_t cool) {
    return o.job == job && o.r.lo <= r && r <= o.r.hi && Holds(o.test, str, intel, cool);
}

constexpr bool PaysWage(const Outcome& o) {
    for (const notation::Cue& c : o.cues) {
        if (c.settled != 0) return true;
    }
    return false;
}

// The tables, checked where a slip would otherwise only show in play.
constexpr bool JobsNumberedInOrder() {
    for (std::size_t i = 0; i < kJobs.size(); ++i) {
        if (kJobs[i].no != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(kJobs.size() == 20 && JobsNumberedInOrder(), "jobs are numbered 1 to 20 in table order");

// A wage row shows the wage it pays and pays the wage it shows, and only jobs with a wage draw have
// wage rows; the wage is all of the money, and nothing but money comes from it.
constexpr bool WageRowsConsistent() {
    for (const Outcome& o : kOutcomes) {
        int notices = 0, changes = 0;
        for (const notation::Cue& c : o.cues) {
            if (c.settled == 0) continue;
            if (c.settled != 1 || c.delta.Money != 0) return false;
            notices += c.op == Op::Syunyu ? 1 : 0;
            changes += c.op == Op::Change ? 1 : 0;
        }
        if (notices != changes || notices > 1) return false;
        if (PaysWage(o) && kJobs[static_cast<std::size_t>(o.job - 1)].k.n == 0) return false;
    }
    return true;
}
static_assert(WageRowsConsistent(), "a wage notice goes with a wage change, in a job that draws k");

// A shift changes the current player's values once, last; the opening only shows.
constexpr bool OneChangeLast() {
    for (const Outcome& o : kOutcomes) {
        int changes = 0;
        for (const notation::Cue& c : o.cues) {
            if (c.op == Op::AiteChange || c.op == Op::AiteFace || c.name != notation::Name::None) return false;
            changes += c.op == Op::Change ? 1 : 0;
        }
        if (changes != 1 || o.cues.empty() || o.cues.end()[-1].op != Op::Change) return false;
        if (o.cues.end()[-1].delta.Love != 0) return false;
    }
    for (const Job& job : kJobs) {
        for (const notation::Cue& c : job.opening) {
            if (c.op == Op::Change || c.op == Op::AiteChange || c.op == Op::AiteFace) return false;
        }
    }
    return true;
}
static_assert(OneChangeLast(), "every outcome ends with its one SetState, which leaves Love alone");

// Every r of every job meets exactly one row, whichever side of 30 each tested value is on.
constexpr bool EveryDrawHasOneRow() {
    for (int job = 1; job <= 20; ++job) {
        for (int r = 1; r <= 5; ++r) {
            for (int sides = 0; sides < 8; ++sides) {
                const int16_t str = (sides & 1) ? 31 : 30;
                const int16_t intel = (sides & 2) ? 31 : 30;
                const int16_t cool = (sides & 4) ? 31 : 30;
                int found = 0;
                for (const Outcome& o : kOutcomes) found += Matches(o, job, r, str, intel, cool) ? 1 : 0;
                if (found != 1) return false;
            }
        }
    }
    return true;
}
static_assert(EveryDrawHasOneRow(), "each job's rows cover r = 1..5 once on either side of every test");

const Outcome* FindOutcome(int job, int r, const PlayerRecord& p) {
    for (const Outcome& o : kOutcomes) {
        if (Matches(o, job, r, p.Str, p.Int, p.Cool)) return &o;
    }
    return nullptr;
}

// The Tag is compared as text, so " 1" or "01" name no job, just as the buttons never would.
const Job* FindJob(std::string_view tag) {
    const int no = TagNumber(tag);
    for (const Job& job : kJobs) {
        if (no != 0 && job.no == no) return &job;
    }
    return nullptr;
}

constexpr notation::Cues kOffer = {notation::face(notation::a),
                                   notation::set("バイトをしてお金を稼ごう！\r\nなにをしようかな？")};

void PlayOutcome(const GameState& m, const Job& job, const Outcome& o, Random& rnd, Scene& s) {
    const int32_t wage = PaysWage(o) ? DrawFrom(rnd, job.k.from, job.k.n) * 1000 : 0;
    notation::Play(m, {m.Chara}, o.cues, s, {1, wage});
}

}  // namespace

Scene IbentWork(const GameState& m, Random& rnd) {
    Scene s = SceneWithRoom(3);
    notation::Play(m, {m.Chara}, kOffer, s);
    const int a = DrawFrom(rnd, 1, 10);
    const int b = DrawFrom(rnd, 11, 10);
    auto choice = [](int no) { return step::Choice{ContentText(kJobs.at(no - 1).caption), std::to_string(no)}; };
    s.push_back(step::ShowChoices{ButtonSet::Work, {choice(a), choice(b)}});
    return s;
}

Scene btn_Work_Click(const GameState& m, std::string_view tag, Random& rnd) {
    Scene s = SceneWithRoom(16);
    s.push_back(step::HideChoices{ButtonSet::Work});
    if (const Job* job = FindJob(tag)) {
        notation::Play(m, {m.Chara}, job->opening, s);
        const int r = Draw(rnd, 5);
        // r is always 1..5 and the tables cover each value; a missing row would simply show nothing.
        if (const Outcome* o = FindOutcome(job->no, r, m.Current())) PlayOutcome(m, *job, *o, rnd, s);
    }
    s.push_back(step::Pause{kClosingPauseMs});
    s.push_back(step::EndTurn{});
    return s;
}

void JobSources(std::vector<std::string>& out) {
    notation::CollectSources(kOffer, out);
    for (const Job& job : kJobs) {
        out.emplace_back(job.caption);
        notation::CollectSources(job.opening, out);
    }
    for (const Outcome& o : kOutcomes) notation::CollectSources(o.cues, out);
}

std::string_view JobCaption(int no) {
    return no >= 1 && no <= static_cast<int>(kJobs.size()) ? kJobs[static_cast<std::size_t>(no - 1)].caption
                                                           : std::string_view{};
}

Scene OpenJob(const GameState& m, Session& s, Random& rnd) {
    Scene scene = IbentWork(m, rnd);
    for (const Step& st : scene) {
        if (const auto* offer = std::get_if<step::ShowChoices>(&st)) {
            for (size_t k = 0; k < offer->choices.size() && k < s.workTag.size(); ++k) {
                s.workTag[k] = offer->choices[k].tag.str();
            }
        }
    }
    return scene;
}

Scene AnswerJob(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd) {
    if (set != ButtonSet::Work || index < 0 || index >= static_cast<int>(s.workTag.size())) return {};
    return btn_Work_Click(m, s.workTag[static_cast<size_t>(index)], rnd);
}

}  // namespace glimrow
