// The game's story: its weeks against the values the match reports, its log against every change the
// game made, its compact text read back (and refused when damaged), and kept beside a saved game.
#include "play/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/ceremony.h"
#include "persist/save_slots.h"
#include "persist/settings_store.h"
#include "sim/game.h"
#include "play/policy.h"

using namespace glimrow;
using namespace glimrow::play;

namespace {

// Every player's values at the end of each week, as the game reports them turn by turn.
class WeekEnds final : public sim::GameObserver {
public:
    void Turn(const GameState& m, const sim::TurnRecord& /*t*/) override {
        if (m.Chara != m.Allno) return;
        std::vector<Values> week;
        for (int k = 1; k <= m.Allno; ++k) week.push_back(ValuesOf(m.Player[k]));
        ends.push_back(week);
    }
    std::vector<std::vector<Values>> ends;
};

struct Played {
    GameState start;
    sim::GameResult result;
    History history;
    WeekEnds weeks;
};

Played Play(int players, int months, uint64_t seed, const char* policy = "random") {
    Played p;
    std::vector<std::unique_ptr<play::Policy>> seats;
    sim::GameSetup setup;
    setup.players = static_cast<int16_t>(players);
    setup.months = static_cast<int16_t>(months);
    for (int k = 1; k <= players; ++k) {
        seats.push_back(play::MakePolicy(policy));
        setup.seats[static_cast<std::size_t>(k)] = seats.back().get();
    }
    setup.history = &p.history;
    p.result = sim::PlayGame(setup, seed, &p.weeks);
    p.start = p.result.record.start;
    return p;
}

TEST(History, WeeksAreTheValuesTheGameReportsAtEveryWeeksEnd) {
    for (const auto& [players, seed, policy] : {std::tuple{4, 3u, "random"}, {2, 8u, "first"}, {3, 21u, "computer"}}) {
        SCOPED_TRACE(seed);
        const Played p = Play(players, 5, seed, policy);
        const History& h = p.history;
        ASSERT_EQ(h.players(), players);
        ASSERT_EQ(h.weeks().size(), 5u * 4 + 1);
        ASSERT_EQ(p.weeks.ends.size(), 5u * 4);
        for (int k = 1; k <= players; ++k) EXPECT_EQ(h.At(0, k), ValuesOf(p.start.Player[k]));
        for (std::size_t w = 0; w < p.weeks.ends.size(); ++w) {
            EXPECT_EQ(h.weeks()[w], (WeekMark{static_cast<int16_t>(w / 4 + 1), static_cast<int8_t>(w % 4 + 1)}));
            for (int k = 1; k <= players; ++k) {
                EXPECT_EQ(h.At(w + 1, k), p.weeks.ends[w][static_cast<std::size_t>(k - 1)])
                    << "week " << w << " player " << k;
            }
        }
        EXPECT_EQ(h.weeks().back(), (WeekMark{6, 1}));
        for (int k = 1; k <= players; ++k) EXPECT_EQ(h.At(h.weeks().size() - 1, k), ValuesOf(p.result.final.Player[k]));
    }
}

// Every change the game made is in the log, for the player it was made to: the log's changes add up to
// the difference between the start and the end, and its possessions and attempts to what the players hold.
TEST(History, LogAddsUpToEveryChangeOfTheGame) {
    for (const uint64_t seed : {1u, 2u, 5u}) {
        SCOPED_TRACE(seed);
        const Played p = Play(4, 6, seed);
        const GameState& end = p.result.final;
        std::array<std::array<int64_t, kMeasures>, kMaxPlayers + 1> sum{};
        std::array<int, kMaxPlayers + 1> items{}, approaches{};
        int squares = 0;
        for (const LogEntry& e : p.history.log()) {
            ASSERT_GE(e.subject, 1);
            ASSERT_LE(e.subject, 4);
            auto& s = sum[static_cast<std::size_t>(e.subject)];
            for (std::size_t k = 0; k < 5; ++k) s[k] += e.value[k];
            s[kMoney] += e.money;
            s[kLove] += e.love;
            items[static_cast<std::size_t>(e.subject)] += e.item == 0 ? 0 : (e.itemValue == 1 ? 1 : -1);
            approaches[static_cast<std::size_t>(e.subject)] += e.approaches;
            if (e.kind == LogEntry::Square) {
                ++squares;
                EXPECT_EQ(e.who, e.subject);
                EXPECT_GE(e.square, kJob);
                EXPECT_LE(e.square, kShop);
            }
            if (e.kind == LogEntry::Answer) {
                EXPECT_FALSE(p.history.Caption(e.caption).empty());
            }
        }
        EXPECT_EQ(squares, p.result.turns);
        for (int k = 1; k <= 4; ++k) {
            const Values a = ValuesOf(p.start.Player[k]), b = ValuesOf(end.Player[k]);
            for (int measure = 0; measure < kMeasures; ++measure) {
                EXPECT_EQ(sum[k][measure], int64_t{b.Get(measure)} - a.Get(measure))
                    << "player " << k << " measure " << measure;
            }
            EXPECT_EQ(items[k], ceremony::CountItems(end.Player[k]) - ceremony::CountItems(p.start.Player[k]));
            EXPECT_EQ(approaches[k], end.Player[k].Love2 - p.start.Player[k].Love2);
        }
    }
}

TEST(History, TextReadsBackAsTheSameStory) {
    const Played p = Play(3, 4, 11);
    const std::string text = p.history.Encode();
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    const auto back = History::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p.history);
    EXPECT_EQ(back->Encode(), text);
}

// Whatever a file holds, reading it either gives a story within every bound or none; it never crashes
// or reads past the text.
TEST(History, DamagedTextIsRefused) {
    const Played p = Play(2, 3, 4);
    const std::string good = p.history.Encode();
    const std::vector<std::string> damaged{
        "",
        "!!!!",
        good.substr(0, good.size() - 4),
        good + "AAAA",
        good.substr(0, 8) + "*" + good.substr(9),
        History{}.Encode(),  // no weeks
    };
    for (const std::string& d : damaged) EXPECT_FALSE(History::Decode(d)) << d.substr(0, 40);

    std::mt19937 gen(7);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string t = good;
        for (int flips = 1 + round % 3; flips > 0; --flips) {
            t[gen() % t.size()] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[gen() % 64];
        }
        const auto h = History::Decode(t);
        if (!h) continue;
        ++read;
        ASSERT_GE(h->players(), 2);
        ASSERT_LE(h->players(), kMaxPlayers);
        ASSERT_LE(h->weeks().size(), History::kMaxWeeks);
        for (const LogEntry& e : h->log()) {
            ASSERT_GE(e.who, 1);
            ASSERT_LE(e.who, h->players());
            ASSERT_GE(e.subject, 1);
            ASSERT_LE(e.subject, h->players());
            ASSERT_LE(e.item, kItemCount);
        }
    }
    // Values themselves are any numbers, so most flips still read; the checks above held for each.
    EXPECT_GT(read, 0);
}

// The longest game of the most players: every week kept, and the text reads back whole.
TEST(History, LongestGameIsKeptWhole) {
    const Played p = Play(4, 99, 9);
    EXPECT_EQ(p.history.weeks().size(), 99u * 4 + 1);
    EXPECT_LE(p.history.weeks().size(), History::kMaxWeeks);
    EXPECT_LT(p.history.log().size(), History::kMaxEntries);
    const auto back = History::Decode(p.history.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p.history);
}

TEST(History, FitsOnlyTheGameItLeadsUpTo) {
    Played p = Play(2, 3, 6);
    GameState m = p.result.final;
    EXPECT_TRUE(p.history.Fits(m));
    m.NowWeek = 2;
    EXPECT_FALSE(p.history.Fits(m));
    m = p.result.final;
    m.Allno = 3;
    EXPECT_FALSE(p.history.Fits(m));
    // A game that does not follow on begins its own story.
    m = p.start;
    p.history.Loaded(m);
    EXPECT_EQ(p.history.weeks().size(), 1u);
    EXPECT_TRUE(p.history.log().empty());
}

// Beside the slot, never in it: the slot's keys stay as they are, and a game saved without a story
// forgets the one kept there before.
TEST(History, KeptBesideTheSavedGame) {
    const Played p = Play(2, 3, 12);
    const std::string text = p.history.Encode();
    persist::MemoryStore store;
    ASSERT_TRUE(persist::SaveData(store, 2, p.result.record.start, text));
    ASSERT_TRUE(persist::SaveAutosave(store, p.result.record.start, text));
    EXPECT_EQ(persist::HistoryText(store, persist::SlotSection(2)), text);
    EXPECT_EQ(persist::HistoryText(store, persist::kAutosaveSection), text);
    EXPECT_EQ(persist::HistoryText(store, persist::SlotSection(1)), "");
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.kept) {
        if (key.first == persist::SlotSection(2)) keys.push_back(key.second);
    }
    std::vector<std::string> expected = persist::SlotKeys();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(persist::ReadSlot(store, 2));

    ASSERT_TRUE(persist::SaveData(store, 2, p.result.record.start));
    EXPECT_EQ(persist::HistoryText(store, persist::SlotSection(2)), "");
    EXPECT_EQ(persist::HistoryText(store, persist::kAutosaveSection), text);
}

}  // namespace
