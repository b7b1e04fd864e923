// The windowless player: the panel it reads choices from, the walk, the answers, whole games, and the
// checks that must stop a game at the first step that breaks a rule.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/random.h"
#include "sim/game.h"
#include "play/policy.h"
#include "sim/tally.h"
#include "sim/turn.h"
#include "squares/girls.h"
#include "squares/items.h"

using namespace glimrow;
using namespace glimrow::sim;

namespace {

GameState NewGame(int players) {
    GameState m;
    m.Allno = static_cast<int16_t>(players);
    m.Monthno = 3;
    for (int k = 1; k <= kMaxPlayers; ++k) m.Player[k].Name = "P" + std::to_string(k);
    m.NewGame();
    return m;
}

void Place(PlayerRecord& p, int row, int column) {
    p.Mapx = MapxOf(column);
    p.Mapy = MapyOf(row);
}

// The draws of the game: the scripted ones first, then a fixed stream.
class ScriptThenSeeded final : public Random {
public:
    ScriptThenSeeded(std::initializer_list<double> first) : first_(first) {}
    double Next() override { return next_ < first_.size() ? first_[next_++] : rest_.Next(); }

private:
    std::vector<double> first_;
    std::size_t next_ = 0;
    SeededRandom rest_{7};
};

// Takes what the policy under it takes, and keeps every question it was asked.
class Spy final : public Policy {
public:
    struct Asked {
        Question q;
        std::vector<Option> options;
        Option taken;
        int16_t mapx, mapy;
    };
    explicit Spy(Policy& inner) : inner_(inner) {}
    std::string_view Name() const override { return "spy"; }
    std::size_t Choose(const GameState& m, Question q, std::span<const Option> options, Random& rnd) override {
        const std::size_t k = inner_.Choose(m, q, options, rnd);
        asked.push_back({q, {options.begin(), options.end()}, options[k], m.Current().Mapx, m.Current().Mapy});
        return k;
    }
    std::vector<Asked> asked;

private:
    Policy& inner_;
};

// ---- the panel ----

TEST(Panel, OffersWhatIsShownAndEnabledShelfFirst) {
    Panel p;
    std::vector<Option> got;
    p.Options(got);
    EXPECT_TRUE(got.empty());

    p.Apply(step::ShowChoices{ButtonSet::Shop, {{"", "", false}, {"", "", true}}, 1});
    for (int slot : {0, 2, 4}) p.Apply(step::ShowItem{slot, 30 + slot});
    p.Apply(step::HideItem{2});
    p.Apply(step::ShowItem{7, 1});  // no such slot: nothing
    got.clear();
    p.Options(got);
    EXPECT_EQ(got, (std::vector<Option>{{ButtonSet::Item, 0}, {ButtonSet::Item, 4}, {ButtonSet::Shop, 1}}));

    p.Apply(step::EnableChoice{ButtonSet::Shop, 0, true});
    EXPECT_TRUE(p.Usable(ButtonSet::Shop, 0));
    p.Apply(step::HideChoices{ButtonSet::Shop});
    EXPECT_FALSE(p.Usable(ButtonSet::Shop, 0));
    // A hidden button keeps its enabled state: shown again without a new state, it is usable again.
    p.Apply(step::ShowChoices{ButtonSet::Shop2,
                              {{"", "", true},
                               {"", "", false},
                               {"", "", true},
                               {"", "", true},
                               {"", "", true}}});  // a fifth choice has no button
    got.clear();
    p.Options(got);
    EXPECT_EQ(got, (std::vector<Option>{{ButtonSet::Item, 0},
                                        {ButtonSet::Item, 4},
                                        {ButtonSet::Shop2, 0},
                                        {ButtonSet::Shop2, 2},
                                        {ButtonSet::Shop2, 3}}));
    p.HideAll();
    EXPECT_FALSE(p.AnyShown());
}

// ---- the walk ----

TEST(Walk, FirstPolicyTakesTheFirstOpenWayAndNeverTurnsBack) {
    GameState m = NewGame(2);
    // From the start (row 4, column 7, open up, right, down) three steps: up to the job at row 3,
    // column 7 (open down, left), left as down is the way back, left again to row 3, column 5.
    ScriptThenSeeded rnd{PickU(3, 6)};
    SeededRandom choices(1);
    FirstPolicy first;
    Spy spy(first);
    TurnDriver d(m, rnd, choices);
    d.Seat(1, spy);
    const TurnRecord t = d.PlayTurn();
    EXPECT_EQ(t.die, 3);
    EXPECT_EQ(Where(m.Player[1]), "row 3, column 5");
    EXPECT_EQ(t.kind, kJob);
    ASSERT_GE(spy.asked.size(), 3u);
    using O = std::vector<Option>;
    EXPECT_EQ(spy.asked[0].options, (O{{ButtonSet::Work, kUp}, {ButtonSet::Work, kRight}, {ButtonSet::Work, kDown}}));
    EXPECT_EQ(spy.asked[1].options, (O{{ButtonSet::Work, kLeft}}));
    EXPECT_EQ(spy.asked[2].options, (O{{ButtonSet::Work, kLeft}}));  // row 3, column 6 is open right and left
    EXPECT_EQ(spy.asked[3].q, Question::Choice);
    EXPECT_EQ(t.job, t.jobs[0]);  // the first job on offer
    EXPECT_EQ(m.Steps, 0);
}

// Over many turns: at the first step every open way is offered, the way back included; later steps
// offer every open way but the one just walked, and every step lands on a square.
TEST(Walk, OffersTheOpenWaysLessTheWayBack) {
    GameState m = NewGame(4);
    SeededRandom rnd(11), choices(12);
    RandomPolicy random;
    Spy spy(random);
    TurnDriver d(m, rnd, choices);
    for (int16_t k = 1; k <= 4; ++k) d.Seat(k, spy);
    int steps = 0;
    for (int turn = 0; turn < 400; ++turn) {
        const std::size_t from = spy.asked.size();
        const int16_t die = d.PlayTurn().die;
        int back = -1;
        int walked = 0;
        for (std::size_t i = from; i < spy.asked.size() && spy.asked[i].q == Question::Direction; ++i) {
            const auto& a = spy.asked[i];
            const auto sq = FindSquare(a.mapx, a.mapy);
            ASSERT_TRUE(sq.has_value());
            std::vector<Option> open;
            for (int dir = kUp; dir <= kLeft; ++dir) {
                if (sq->open[dir] && dir != back) open.push_back({ButtonSet::Work, dir});
            }
            EXPECT_EQ(a.options, open) << "turn " << turn << " step " << walked;
            back = Opposite(a.taken.index);
            ++walked;
        }
        EXPECT_EQ(walked, die);
        steps += walked;
        AdvanceTurn(m);
    }
    EXPECT_GT(steps, 400 * 3);
}

// ---- shops ----

struct ShopCase {
    int32_t money;
    int answers;    // choices taken on the square
    int purchases;  // goods paid for
};

// A car shop (a fixed shelf of five cars) for a player who takes the first choice each time: with no
// money he looks at every car once and leaves; with plenty he buys each in turn and leaves.
TEST(Shops, FirstPolicyBuysWhatItCanLooksAtEachGoodOnceAndLeaves) {
    for (const ShopCase c : {ShopCase{0, 6, 0}, ShopCase{100'000'000, 11, 5}}) {
        GameState m = NewGame(2);
        Place(m.Player[1], 4, 4);  // open down and left only: the first way is down, to the shop at row 5
        m.Player[1].Money = c.money;
        ScriptThenSeeded rnd{PickU(1, 6), PickU(4, 11)};
        SeededRandom choices(1);
        FirstPolicy first;
        TurnDriver d(m, rnd, choices);
        d.Seat(1, first);
        const TurnRecord t = d.PlayTurn();
        EXPECT_EQ(t.kind, kShop);
        EXPECT_EQ(t.shop, 4);
        EXPECT_EQ(t.answers, c.answers) << c.money;
        EXPECT_EQ(t.purchases, c.purchases) << c.money;
        int32_t spent = 0;
        for (int n = 30; n <= 34; ++n) {
            EXPECT_EQ(m.Player[1].Item[n], c.purchases ? 1 : 0) << n;
            spent += c.purchases ? ItemPrice(n) : 0;
        }
        EXPECT_EQ(m.Player[1].Money, c.money - spent);
        EXPECT_FALSE(d.panel().AnyShown());
    }
}

// ---- whole games ----

struct GameCase {
    int16_t players;
    int16_t months;
    const char* policy;
};

TEST(Game, LastsMonthsTimesFourTimesPlayersTurnsAndEndsAtTheCeremony) {
    for (const GameCase c :
         {GameCase{2, 3, "first"}, GameCase{3, 5, "random"}, GameCase{4, 12, "random"}, GameCase{4, 3, "first"}}) {
        auto policy = MakePolicy(c.policy);
        ASSERT_NE(policy, nullptr);
        GameSetup setup{c.players, c.months, {}};
        for (int k = 1; k <= c.players; ++k) setup.seats[k] = policy.get();
        Tally tally;
        const GameResult r = PlayGame(setup, 5, &tally);
        EXPECT_EQ(r.turns, c.months * 4 * c.players) << c.policy;
        EXPECT_EQ(tally.turns, r.turns);
        EXPECT_EQ(r.final.NowMonth, c.months + 1);
        EXPECT_EQ(r.final.Chara, 1);
        // Exactly the walks' squares were opened, and each event, job, woman and shop counted once.
        int64_t squares = 0;
        for (int64_t n : tally.squares) squares += n;
        EXPECT_EQ(squares, r.turns);
        int64_t events = 0, women = 0, shops = 0;
        for (int64_t n : tally.events) events += n;
        for (int64_t n : tally.women) women += n;
        for (int64_t n : tally.shops) shops += n;
        EXPECT_EQ(events, tally.squares[kEvent]);
        EXPECT_EQ(women, tally.squares[kPickUp]);
        EXPECT_EQ(shops, tally.squares[kShop]);
    }
}

TEST(Game, TheSameSeedPlaysTheSameGame) {
    RandomPolicy random;
    FirstPolicy first;
    GameSetup setup{3, 4, {nullptr, &random, &first, &random}};
    const GameResult a = PlayGame(setup, 42);
    const GameResult b = PlayGame(setup, 42);
    const GameResult c = PlayGame(setup, 43);
    auto values = [](const GameState& m) {
        std::vector<int64_t> v;
        for (int k = 1; k <= m.Allno; ++k) {
            const PlayerRecord& p = m.Player[k];
            v.insert(v.end(), {p.Str, p.Int, p.Cool, p.Clear, p.Like, p.Money, p.Love, p.Love2, p.Mapx, p.Mapy});
            v.insert(v.end(), p.Item.begin(), p.Item.end());
        }
        return v;
    };
    EXPECT_EQ(values(a.final), values(b.final));
    EXPECT_EQ(a.awards, b.awards);
    EXPECT_NE(values(a.final), values(c.final));
}

// The awards of a finished game are the ceremony's: every player with the best score, nobody for a best
// of 0, and the overall title to the most crowns.
TEST(Game, AwardsFollowTheCeremony) {
    GameState m = NewGame(3);
    m.Player[1].Str = 40;
    m.Player[2].Str = 40;  // a tie: both win
    m.Player[3].Money = 50000;
    m.Player[2].Item[5] = 1;
    const AwardTable won = DecideAwards(m);
    EXPECT_TRUE(won[1][1] && won[1][2] && !won[1][3]);
    EXPECT_FALSE(won[6][1] || won[6][2] || won[6][3]);  // nobody made a pick-up
    EXPECT_TRUE(won[7][3] && !won[7][1]);
    EXPECT_TRUE(won[8][2]);
    // Player 2 won awards 1, 2..5 (all tied at 10 with 1 and 3), and 8: the most crowns.
    EXPECT_TRUE(won[9][2] && !won[9][1] && !won[9][3]);
}

// ---- the checks ----

// Square rules that break one thing each; every square of the board opens them.
Scene Ends(const GameState&, Session&, Random&) {
    return {step::Pause{3000}, step::EndTurn{}};
}
Scene EndsTwice(const GameState&, Session&, Random&) {
    return {step::EndTurn{}, step::EndTurn{}};
}
Scene GoesOnAfterTheEnd(const GameState&, Session&, Random&) {
    return {step::EndTurn{}, step::SetMessage{"まだ"}};
}
Scene NeverEnds(const GameState&, Session&, Random&) {
    return {step::SetMessage{"..."}, step::HideChoices{ButtonSet::Work}};
}
Scene OffersOne(const GameState&, Session&, Random&) {
    return {step::ShowChoices{ButtonSet::Work, {{"", "1"}, {"", "2"}}}};
}
Scene BuysTwice(const GameState& m, Session&, ButtonSet, int, Random&) {
    return {step::SetItemFlag{m.Chara, 12, 1}, step::SetItemFlag{m.Chara, 12, 1}, step::EndTurn{}};
}
Scene PaysABystander(const GameState&, Session&, ButtonSet, int, Random&) {
    return {step::ApplyState{3, {.Money = 1000}}, step::EndTurn{}};
}
Scene AsksForever(const GameState&, Session&, ButtonSet, int, Random&) {
    return {step::ShowChoices{ButtonSet::Work, {{"", "1"}}}};
}
Scene SucceedsWithoutAnApproach(const GameState& m, Session&, ButtonSet, int, Random&) {
    return {step::ApplyState{m.Chara, {.Love = 1}}, step::EndTurn{}};
}
Scene SucceedsTwiceOnOneApproach(const GameState& m, Session&, ButtonSet, int, Random&) {
    return {step::CountApproach{m.Chara}, step::ApplyState{m.Chara, {.Love = 1}},
            step::ApplyState{m.Chara, {.Love = 1}}, step::EndTurn{}};
}
Scene SucceedsAfterAnApproach(const GameState& m, Session&, ButtonSet, int, Random&) {
    return {step::CountApproach{m.Chara}, step::ApplyState{m.Chara, {.Money = -3000, .Love = 1}}, step::EndTurn{}};
}
Scene HugeWins(const GameState& m, Session&, ButtonSet, int, Random&) {
    // Far past every limit: the values saturate, which is no fault.
    return {step::ApplyState{m.Chara, {.Str = INT16_MAX, .Money = INT32_MAX}},
            step::ApplyState{m.Chara, {.Str = INT16_MAX, .Money = INT32_MAX}}, step::EndTurn{}};
}
// Event 13 drawn with the other player, and answers that move money.
Scene Wallet(const GameState& m, Session& s, Random&) {
    s.workTag = {"13", "13"};
    s.Aite = m.Chara == 1 ? 2 : 1;
    return {step::ShowChoices{ButtonSet::Ibent, {{"", ""}, {"", ""}}}};
}
Scene WalletMovesMoney(const GameState& m, Session& s, ButtonSet, int, Random&) {
    return {step::ApplyState{m.Chara, {.Money = 4000}}, step::ApplyState{s.Aite, {.Money = -4000}}, step::EndTurn{}};
}
Scene WalletPrintsMoney(const GameState& m, Session& s, ButtonSet, int, Random&) {
    return {step::ApplyState{m.Chara, {.Money = 4000}}, step::ApplyState{s.Aite, {.Money = -3000}}, step::EndTurn{}};
}
Scene WalletFallsToTheOther(const GameState& m, Session& s, ButtonSet, int, Random&) {
    return {step::ApplyState{s.Aite, {.Money = 4000}}, step::ApplyState{m.Chara, {.Money = -4000}}, step::EndTurn{}};
}

using OpenFn = Scene (*)(const GameState&, Session&, Random&);
using AnswerFn = Scene (*)(const GameState&, Session&, ButtonSet, int, Random&);

std::array<SquareRules, 4> Everywhere(OpenFn open, AnswerFn answer) {
    return {SquareRules{kJob, open, answer, nullptr}, SquareRules{kEvent, open, answer, nullptr},
            SquareRules{kPickUp, open, answer, nullptr}, SquareRules{kShop, open, answer, nullptr}};
}

struct Broken {
    const char* what;
    OpenFn open;
    AnswerFn answer;
    const char* says;  // "" when the game must play to its end
};

TEST(Checks, StopTheGameAtTheFirstBrokenStepWithSeedAndTurn) {
    const Broken cases[] = {
        {"a square that ends the turn", Ends, nullptr, ""},
        {"two ends", EndsTwice, nullptr, "the turn ended twice"},
        {"a step after the end", GoesOnAfterTheEnd, nullptr, "a step after the end of the turn: lbl_Msg"},
        {"no choice and no end", NeverEnds, nullptr, "offers no choice and never ends the turn"},
        {"a possession bought twice", OffersOne, BuysTwice, "bought possession 12 a second time"},
        {"money for a player outside the game", OffersOne, PaysABystander, "SetState for player 3"},
        {"a square that never lets go", OffersOne, AsksForever, "answers without ending the turn"},
        {"a success without an approach", OffersOne, SucceedsWithoutAnApproach,
         "made 1 successful pick-ups from 0 approaches this turn"},
        {"two successes from one approach", OffersOne, SucceedsTwiceOnOneApproach, "made 2 successful pick-ups from 1"},
        {"a success after an approach", OffersOne, SucceedsAfterAnApproach, ""},
        {"saturating values", OffersOne, HugeWins, ""},
        {"the wallet changing hands", Wallet, WalletMovesMoney, ""},
        {"the wallet the other way", Wallet, WalletFallsToTheOther, ""},
        {"the wallet making money", Wallet, WalletPrintsMoney, "event 13 changed the players' money by 1000"},
    };
    for (const Broken& c : cases) {
        const auto rules = Everywhere(c.open, c.answer);
        RandomPolicy random;
        GameSetup setup{2, 3, {nullptr, &random, &random}, rules};
        if (*c.says == '\0') {
            EXPECT_NO_THROW(PlayGame(setup, 77)) << c.what;
            continue;
        }
        try {
            PlayGame(setup, 77);
            ADD_FAILURE() << c.what << ": no check stopped the game";
        } catch (const RuleBroken& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("seed 77, turn "), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.says), std::string::npos) << c.what << ": " << msg;
        }
    }
}

// An owner who cannot go lower keeps his money at the limit, so the wallet's reward comes from nowhere:
// that is SetState's saturation, not the event making money.
TEST(Checks, TheWalletAtTheLimitOfMoneyIsNoFault) {
    GameState m = NewGame(2);
    Place(m.Player[1], 0, 3);  // open right and left: the first way is right, to the event at row 0, column 4
    m.Player[2].Money = INT32_MIN;
    const auto rules = Everywhere(Wallet, WalletMovesMoney);
    ScriptThenSeeded rnd{PickU(1, 6)};
    SeededRandom choices(1);
    FirstPolicy first;
    TurnDriver d(m, rnd, choices, rules);
    d.Seat(1, first);
    const TurnRecord t = d.PlayTurn();
    EXPECT_EQ(t.kind, kEvent);
    EXPECT_EQ(t.event, 13);
    EXPECT_EQ(m.Player[1].Money, 14000);
    EXPECT_EQ(m.Player[2].Money, INT32_MIN);
}

TEST(Checks, APieceOffTheBoardIsCaughtBeforeItMoves) {
    GameState m = NewGame(2);
    m.Player[1].Mapx = 100;  // between cells, as only a damaged save could leave it
    SeededRandom rnd(1), choices(2);
    RandomPolicy random;
    TurnDriver d(m, rnd, choices);
    d.Seat(1, random);
    try {
        d.PlayTurn();
        ADD_FAILURE() << "no check";
    } catch (const RuleBroken& e) {
        EXPECT_EQ(std::string(e.what()), "player 1 starts off the board at Mapx 100, Mapy -128 (no square)");
    }
}

// The game's own rules over many games of every size: no check fires.
TEST(Checks, TheGameKeepsEveryRuleOverManyGames) {
    RandomPolicy random;
    FirstPolicy first;
    for (int16_t players = 2; players <= 4; ++players) {
        for (Policy* p : std::initializer_list<Policy*>{&random, &first}) {
            GameSetup setup{players, 6, {nullptr, p, p, p, p}};
            for (uint64_t seed = 0; seed < 60; ++seed) {
                ASSERT_NO_THROW(PlayGame(setup, seed)) << "players " << players << " " << p->Name() << " seed " << seed;
            }
        }
    }
}

// ---- the report ----

TEST(Report, NamesEveryDrawAndAgreesWithTheTally) {
    RandomPolicy random;
    GameSetup setup{4, 3, {nullptr, &random, &random, &random, &random}};
    Tally t;
    for (uint64_t seed = 1; seed <= 20; ++seed) t.Game(PlayGame(setup, seed, &t));
    const RunInfo run{4, 3, 1, {"random", "random", "random", "random"}, 0.5};
    const std::string text = TextReport(t, run);
    const std::string json = JsonReport(t, run);
    EXPECT_NE(text.find("glimrow-sim: 20 games, 4 players, 3 months, seed 1, policies random,random,random,random"),
              std::string::npos);
    for (const char* name : {"道で財布を拾った！落とし主は・・・", "コンビニ", "カーショップ", "Glimrow No.1"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
        EXPECT_NE(json.find(name), std::string::npos) << name;
    }
    EXPECT_NE(json.find("\"turns\": " + std::to_string(t.turns)), std::string::npos);
    EXPECT_NE(json.find("\"games\": 20"), std::string::npos);
    EXPECT_EQ(t.games, 20);
    int64_t opened = 0;
    for (int64_t n : t.die) opened += n;
    EXPECT_EQ(opened, t.turns);
    // Braces and brackets balance, outside strings.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (inString) {
            if (json[i] == '\\')
                ++i;
            else if (json[i] == '"')
                inString = false;
            continue;
        }
        if (json[i] == '"') inString = true;
        if (json[i] == '{' || json[i] == '[') ++depth;
        if (json[i] == '}' || json[i] == ']') --depth;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_FALSE(inString);
}

}  // namespace
