// Job squares: the offer of two jobs and the shift played out, read from the tables in jobs_table.h.
#include "squares/jobs.h"

#include <string>

#include "squares/jobs_table.h"

namespace glimrow {

using jobs::Job;
using jobs::kJobs;
using jobs::kOutcomes;
using jobs::MoneyLabel;
using jobs::Outcome;
using jobs::Test;

namespace {

constexpr int kFirstPauseMs = kPauseMs;
constexpr int kOutcomeSlot = 4;  // pic_Chara(4), the large portrait in the middle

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
    return o.money.wage || o.Money.wage;
}

// The tables, checked where a slip would otherwise only show in play.
constexpr bool JobsNumberedInOrder() {
    for (std::size_t i = 0; i < kJobs.size(); ++i) {
        if (kJobs[i].no != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(kJobs.size() == 20 && JobsNumberedInOrder(), "jobs are numbered 1 to 20 in table order");

// A wage row shows the wage it pays, and only jobs with a wage draw have wage rows.
constexpr bool WageRowsConsistent() {
    for (const Outcome& o : kOutcomes) {
        if (o.money.wage != o.Money.wage) return false;
        if (PaysWage(o) && kJobs[o.job - 1].k.n == 0) return false;
    }
    return true;
}
static_assert(WageRowsConsistent(), "a kWage money delta goes with kWageNotice, in a job that draws k");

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

void PlayOpening(const Job& job, Scene& s) {
    for (const jobs::NpcCall& c : job.openingNpcs) s.push_back(step::ShowNpc{c.slot, c.picture});
    if (!job.openingSound.empty()) s.push_back(step::PlaySound{Text::Fixed(job.openingSound)});
    if (job.costume != 0) s.push_back(step::ShowCharaPicture{kOutcomeSlot, job.costume});
}

void PlayOutcome(const GameState& m, const Job& job, const Outcome& o, Random& rnd, Scene& s) {
    s.push_back(step::ShowChara{kOutcomeSlot, m.Chara, static_cast<int>(o.face)});
    for (const jobs::NpcCall& c : o.npcs) s.push_back(step::ShowNpc{c.slot, c.picture});
    const int32_t wage = PaysWage(o) ? DrawFrom(rnd, job.k.from, job.k.n) * 1000 : 0;
    if (!o.sound.empty()) s.push_back(step::PlaySound{Text::Fixed(o.sound)});
    if (!o.line.empty()) s.push_back(step::AppendMessage{Text::Fixed(o.line)});
    if (!o.state.empty()) s.push_back(step::SetNotice{Notice::State, Text::Fixed(o.state)});
    if (o.money.label != MoneyLabel::None) {
        const Notice label = o.money.label == MoneyLabel::Syunyu ? Notice::Syunyu : Notice::Sisyutu;
        s.push_back(step::SetNotice{
            label, o.money.wage ? Text(std::to_string(wage) + std::string(o.money.text)) : Text::Fixed(o.money.text)});
    }
    const StateDelta delta{.Str = o.Str,
                           .Int = o.Int,
                           .Cool = o.Cool,
                           .Clear = o.Clear,
                           .Like = o.Like,
                           .Money = o.Money.wage ? wage : o.Money.fixed,
                           .Love = 0};
    s.push_back(step::ApplyState{m.Chara, delta});
}

}  // namespace

Scene IbentWork(const GameState& m, Random& rnd) {
    Scene s = SceneWithRoom(3);
    s.push_back(step::ShowChara{kOutcomeSlot, m.Chara, static_cast<int>(jobs::Face::a)});
    s.push_back(step::SetMessage{"バイトをしてお金を稼ごう！\r\nなにをしようかな？"});
    const int a = DrawFrom(rnd, 1, 10);
    const int b = DrawFrom(rnd, 11, 10);
    auto choice = [](int no) { return step::Choice{Text::Fixed(kJobs.at(no - 1).caption), std::to_string(no)}; };
    s.push_back(step::ShowChoices{ButtonSet::Work, {choice(a), choice(b)}});
    return s;
}

Scene btn_Work_Click(const GameState& m, std::string_view tag, Random& rnd) {
    Scene s = SceneWithRoom(16);
    s.push_back(step::HideChoices{ButtonSet::Work});
    if (const Job* job = FindJob(tag)) {
        PlayOpening(*job, s);
        s.push_back(step::SetMessage{Text::Fixed(job->firstLine)});
        s.push_back(step::Pause{kFirstPauseMs});
        const int r = Draw(rnd, 5);
        // r is always 1..5 and the tables cover each value; a missing row would simply show nothing.
        if (const Outcome* o = FindOutcome(job->no, r, m.Current())) PlayOutcome(m, *job, *o, rnd, s);
    }
    s.push_back(step::Pause{kClosingPauseMs});
    s.push_back(step::EndTurn{});
    return s;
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
