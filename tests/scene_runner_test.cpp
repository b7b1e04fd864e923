// The one player of scenes: where each run of steps stops, Continue answered in place from the state as
// it stands then, nothing after the end of a turn or of the ceremony, a quick scene beside a waiting one,
// and the ceremony played to its end as the ending window plays it.
#include "play/scene_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/ceremony.h"
#include "core/module1.h"

namespace glimrow::play {
namespace {

GameState TwoPlayers() {
    GameState m;
    m.Allno = 2;
    m.NewGame();
    m.Player[1].Name = "たろう";
    m.Player[2].Name = "はなこ";
    m.Player[1].Money = 1000;
    return m;
}

// One run as a line: the steps that ran, then why it stopped.
std::string Line(const Ran& r) {
    std::string out;
    for (const Step& s : r.steps) out += Describe(s) + "; ";
    switch (r.stop) {
        case SceneStop::Pause:
            return out + "[pause]";
        case SceneStop::EndTurn:
            return out + "[end of turn]";
        case SceneStop::Finish:
            return out + "[finish]";
        case SceneStop::Done:
            return out + "[done]";
    }
    return out;
}

// Every run of a scene, each pause elapsing at once.
std::vector<std::string> Runs(SceneRunner& runner, Scene scene) {
    std::vector<std::string> lines;
    Ran r = runner.Play(std::move(scene));
    lines.push_back(Line(r));
    for (int guard = 0; r.stop == SceneStop::Pause && guard < 100; ++guard) {
        r = runner.Go();
        lines.push_back(Line(r));
    }
    return lines;
}

TEST(SceneRunner, StopsWhereAWindowWaitsAndAnswersContinueInPlace) {
    struct Case {
        const char* what;
        Scene scene;
        std::vector<std::string> runs;
        int32_t money;  // player 1's money at the end
        std::size_t dropped;
    };
    // The rules' answer to Continue says what the money was when they were asked.
    GameState probe;
    const ResumeFn tell = [&probe] {
        return Scene{step::SetMessage{std::to_string(probe.Player[1].Money)}, step::ApplyState{1, {.Money = 1}}};
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"each pause ends a run, the last step of it",
         {step::SetMessage{"a"}, step::Pause{100}, step::ApplyState{1, {.Money = 5}}, step::Pause{200}, step::SetMessage{"b"}},
         {"lbl_Msg = \"a\"; pause 100 ms; [pause]",
          "SetState(1, 0, 0, 0, 0, 0, 5, 0); pause 200 ms; [pause]",
          "lbl_Msg = \"b\"; [done]"},
         1005, 0},
        {"Continue is answered from the state as it stands, before the steps after it",
         {step::ApplyState{1, {.Money = 100}}, step::Continue{}, step::SetMessage{"after"}},
         {"SetState(1, 0, 0, 0, 0, 0, 100, 0); continue; lbl_Msg = \"1100\"; SetState(1, 0, 0, 0, 0, 0, 1, 0); "
          "lbl_Msg = \"after\"; [done]"},
         1101, 0},
        {"nothing after the end of the turn runs",
         {step::SetMessage{"bye"}, step::EndTurn{}, step::ApplyState{1, {.Money = 7}}, step::Continue{}},
         {"lbl_Msg = \"bye\"; NextChara; [end of turn]"},
         1000, 2},
        {"nothing after the ceremony's end runs",
         {step::StopMusic{}, step::Finish{}, step::SetMessage{"never"}},
         {"stop music; finish; [finish]"},
         1000, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe = TwoPlayers();
        Panel panel;
        SceneRunner runner(probe, panel);
        runner.Answering(&tell);
        const std::vector<std::string> runs = Runs(runner, c.scene);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(probe.Player[1].Money, c.money);
        EXPECT_EQ(runner.dropped().size(), c.dropped);
    }
}

TEST(SceneRunner, KeepsTheChoicesAndHidesThemAtTheEndOfTheTurn) {
    GameState m = TwoPlayers();
    Panel panel;
    SceneRunner runner(m, panel);
    Ran r = runner.Play({step::ShowChoices{ButtonSet::Work, {{"", "1"}, {"", "2", false}}, 0}, step::Pause{1500},
                         step::EndTurn{}});
    ASSERT_EQ(r.stop, SceneStop::Pause);
    EXPECT_TRUE(panel.Usable(ButtonSet::Work, 0));
    EXPECT_FALSE(panel.Usable(ButtonSet::Work, 1));  // shown, disabled
    r = runner.Go();
    EXPECT_EQ(r.stop, SceneStop::EndTurn);
    EXPECT_FALSE(panel.AnyShown());
}

TEST(SceneRunner, PlaysAQuickSceneBesideTheWaitingOneWhichGoesOnWhereItStood) {
    GameState m = TwoPlayers();
    Panel panel;
    SceneRunner runner(m, panel);
    ASSERT_EQ(runner.Play({step::SetMessage{"buying"}, step::Pause{1500}, step::SetMessage{"bought"}}).stop,
              SceneStop::Pause);
    const Scene pick{step::ShowItem{2, 5}, step::ApplyState{1, {.Money = -300}}};
    ASSERT_TRUE(SceneRunner::Quick(pick));
    const Ran beside = runner.Beside(pick);
    EXPECT_EQ(beside.steps.size(), 2u);
    EXPECT_TRUE(panel.Usable(ButtonSet::Item, 2));
    EXPECT_EQ(m.Player[1].Money, 700);
    EXPECT_EQ(Line(runner.Go()), "lbl_Msg = \"bought\"; [done]");
    for (const Scene& slow : {Scene{step::Pause{1}}, Scene{step::EndTurn{}}, Scene{step::Continue{}}, Scene{step::Finish{}}}) {
        EXPECT_FALSE(SceneRunner::Quick(slow)) << Describe(slow);
    }
}

// Sees the state steps around their change, and the end of the turn after it.
class Watcher final : public StepWatcher {
public:
    void Before(const GameState& m, const Step& s) override { seen.push_back("before " + Describe(s) + " " + Money(m)); }
    void After(const GameState& m, const Step& s) override { seen.push_back("after " + Describe(s) + " " + Money(m)); }
    std::vector<std::string> seen;

private:
    static std::string Money(const GameState& m) { return std::to_string(m.Player[1].Money); }
};

TEST(SceneRunner, ShowsTheWatcherEveryChangeOfStateBeforeAndAfterIt) {
    GameState m = TwoPlayers();
    Panel panel;
    SceneRunner runner(m, panel);
    Watcher w;
    runner.Watch(&w);
    runner.Play({step::SetMessage{"x"}, step::ApplyState{1, {.Money = 50}}, step::SetItemFlag{1, 3, 1},
                 step::EndTurn{}});
    const std::vector<std::string> expected{
        "before SetState(1, 0, 0, 0, 0, 0, 50, 0) 1000", "after SetState(1, 0, 0, 0, 0, 0, 50, 0) 1050",
        "before Player(1).Item(3) = 1 1050",             "after Player(1).Item(3) = 1 1050",
        "after NextChara 1050",
    };
    EXPECT_EQ(w.seen, expected);
}

// The ceremony as the ending window plays it: a run per pause of the ceremony's length, the winners'
// lines shown before their records, and the end at Finish; the game itself is left as it was.
TEST(SceneRunner, PlaysTheCeremonyPauseByPauseToItsEndWithoutTouchingTheGame) {
    GameState m = TwoPlayers();
    for (const int k : {1, 2}) {
        PlayerRecord& p = m.Player[k];
        p.Str = p.Int = p.Cool = p.Clear = p.Like = p.Love = p.Love2 = 0;
        p.Money = 0;
        p.Item.fill(0);
    }
    m.Player[1].Str = 10;
    m.Player[2].Int = 10;
    const GameState before = m;
    const Scene ceremony = ceremony::Ending(m);
    Panel panel;
    SceneRunner runner(m, panel);
    int pauses = 0;
    std::string message;
    std::vector<std::string> recordedAfter;
    Ran r = runner.Play(ceremony);
    for (int guard = 0; guard < 200; ++guard) {
        for (const Step& s : r.steps) {
            if (const auto* x = std::get_if<step::SetMessage>(&s)) message = x->text.str();
            if (std::holds_alternative<step::RecordWinner>(s)) recordedAfter.push_back(message);
        }
        if (r.stop != SceneStop::Pause) break;
        ASSERT_EQ(std::get<step::Pause>(r.steps.back()).ms, ceremony::kPauseMs);
        ++pauses;
        r = runner.Go();
    }
    EXPECT_EQ(r.stop, SceneStop::Finish);
    EXPECT_TRUE(runner.dropped().empty());
    EXPECT_EQ(pauses, std::count_if(ceremony.begin(), ceremony.end(),
                                    [](const Step& s) { return std::holds_alternative<step::Pause>(s); }));
    // The title is shared: both players stand on the stage and both are recorded, each after his line.
    ASSERT_EQ(recordedAfter.size(), 2u);
    EXPECT_NE(recordedAfter[0].find("たろうさんは歴代Glimrowsに名前が記録されます"), std::string::npos);
    EXPECT_NE(recordedAfter[1].find("はなこさんは歴代Glimrowsに名前が記録されます"), std::string::npos);
    EXPECT_TRUE(m.Player == before.Player);
    EXPECT_EQ(m.Chara, before.Chara);
    EXPECT_FALSE(panel.AnyShown());
}

}  // namespace
}  // namespace glimrow::play
