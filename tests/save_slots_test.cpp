// Save slots over the in-memory store: key names and order, text formats, the round trip of a whole game,
// slot lines, damaged slots refused, a store that cannot be written, and the autosave beside the slots.
#include "persist/save_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/board.h"

using namespace glimrow;
using namespace glimrow::persist;

namespace {

// A game in its second month with values a careless test would lose: negative values, large money,
// names with commas, quotes and Japanese, possessions, attempts, positions away from the start.
GameState SampleGame(int players = 4) {
    GameState m;
    m.NewGame();
    m.GifPath = "/game/gif/";
    m.SoundPath = "/game/sound/";
    m.Allno = static_cast<int16_t>(players);
    m.Monthno = 12;
    m.Weekno = 7;
    m.NowMonth = 2;
    m.NowWeek = 3;
    m.Chara = 2;
    const char* names[] = {"", "たろう, \"太郎\"", "O'Brien, Jr.", "<b>&amp;</b> 😀", "  しろう  "};
    const int16_t squares[][2] = {
        {0, 0}, {MapxOf(2), MapyOf(0)}, {MapxOf(12), MapyOf(7)}, {MapxOf(0), MapyOf(3)}, {MapxOf(8), MapyOf(8)}};
    for (int k = 1; k <= players; ++k) {
        PlayerRecord& p = m.Player[k];
        p.Name = names[k];
        p.Imgno = static_cast<int16_t>(5 - k);
        p.Str = static_cast<int16_t>(-5 * k);
        p.Int = static_cast<int16_t>(32767 - k);
        p.Cool = static_cast<int16_t>(-32768 + k);
        p.Clear = static_cast<int16_t>(k);
        p.Like = static_cast<int16_t>(100 + k);
        p.Money = 2000000 * k + 1;
        p.Love = static_cast<int16_t>(k);
        p.Love2 = static_cast<int16_t>(10 * k);
        p.Mapx = squares[k][0];
        p.Mapy = squares[k][1];
        for (int j = k; j <= kItemCount; j += 3) p.Item[j] = 1;
    }
    if (players >= 1) m.Player[1].Money = -2147483647 - 1;
    if (players >= 4) m.Player[4].Money = 2147483647;
    m.Steps = 4;
    m.SquareKind = kShop;
    m.OpenDir = {0, 1, 0, 1, 0};
    return m;
}

// The keys of a slot as the format lists them, spelled out once here.
std::vector<std::string> ExpectedKeys() {
    std::vector<std::string> keys{"dkey",        "pt_Allno",   "pt_Monthno", "pt_Weekno",
                                  "pt_NowMonth", "pt_NowWeek", "pt_Chara"};
    for (const char* k : {"1", "2", "3", "4"}) {
        for (const char* key : {"pt_CImgno", "pt_CName", "pt_CStr", "pt_CInt", "pt_Cool", "pt_CClear", "pt_CLike",
                                "pt_CMoney", "pt_CLove", "pt_CLove2", "pt_CMapx", "pt_CMapy"}) {
            keys.push_back(std::string(key) + k);
        }
        for (int j = 1; j <= 34; ++j) keys.push_back(std::string("pt_CItem") + k + std::to_string(j));
    }
    return keys;
}

void ExpectSameGame(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.Allno, b.Allno);
    EXPECT_EQ(a.Monthno, b.Monthno);
    EXPECT_EQ(a.Weekno, b.Weekno);
    EXPECT_EQ(a.NowMonth, b.NowMonth);
    EXPECT_EQ(a.NowWeek, b.NowWeek);
    EXPECT_EQ(a.Chara, b.Chara);
    for (int k = 1; k <= kMaxPlayers; ++k) {
        SCOPED_TRACE("player " + std::to_string(k));
        const PlayerRecord& p = a.Player[k];
        const PlayerRecord& q = b.Player[k];
        EXPECT_EQ(p.Name, q.Name);
        EXPECT_EQ(p.Imgno, q.Imgno);
        EXPECT_EQ(p.Str, q.Str);
        EXPECT_EQ(p.Int, q.Int);
        EXPECT_EQ(p.Cool, q.Cool);
        EXPECT_EQ(p.Clear, q.Clear);
        EXPECT_EQ(p.Like, q.Like);
        EXPECT_EQ(p.Money, q.Money);
        EXPECT_EQ(p.Love, q.Love);
        EXPECT_EQ(p.Love2, q.Love2);
        EXPECT_EQ(p.Mapx, q.Mapx);
        EXPECT_EQ(p.Mapy, q.Mapy);
        EXPECT_EQ(p.Item, q.Item);
    }
}

std::string Kept(const MemoryStore& store, int slot, const std::string& key) {
    return store.Get(SlotSection(slot), key).value_or("<absent>");
}

}  // namespace

TEST(SaveSlots, KeysAreTheFormatsNamesInItsOrder) {
    const std::vector<std::string> keys = SlotKeys();
    EXPECT_EQ(keys, ExpectedKeys());
    EXPECT_EQ(keys.size(), static_cast<size_t>(kSlotKeyCount));
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    for (const std::string& key : keys) {
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return c > 32 && c < 127; })) << key;
    }
}

TEST(SaveSlots, SaveWritesEveryKeyOnceInOrderAlsoForTwoPlayers) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(players);
        MemoryStore store;
        ASSERT_TRUE(SaveData(store, 3, SampleGame(players)));
        std::vector<std::string> written;
        for (const auto& [section, key] : store.setOrder) {
            EXPECT_EQ(section, "data3");
            written.push_back(key);
        }
        EXPECT_EQ(written, ExpectedKeys());
        EXPECT_EQ(store.kept.size(), static_cast<size_t>(kSlotKeyCount));
        EXPECT_EQ(store.syncs, 1);  // one write for the whole slot
    }
}

TEST(SaveSlots, ValuesAreStoredAsPlainText) {
    MemoryStore store;
    GameState m = SampleGame(2);
    m.Player[3].Name = "";
    ASSERT_TRUE(SaveData(store, 0, m));
    const std::pair<const char*, const char*> cases[] = {
        {"dkey", "1"},
        {"pt_Allno", "2"},
        {"pt_Weekno", "7"},
        {"pt_NowWeek", "3"},
        {"pt_CName1", "たろう, \"太郎\""},
        {"pt_CStr1", "-5"},
        {"pt_Cool1", "-32767"},
        {"pt_CMoney1", "-2147483648"},
        {"pt_CMoney2", "4000001"},
        {"pt_CLove22", "20"},
        {"pt_CMapx1", "0"},
        {"pt_CMapy1", "128"},
        {"pt_CItem11", "1"},
        {"pt_CItem12", "0"},
        {"pt_CItem134", "1"},
        {"pt_CItem234", "0"},
        // The records of absent players are written too, as the game holds them.
        {"pt_CName3", ""},
        {"pt_CImgno3", "0"},
        {"pt_CMoney4", "10000"},
        {"pt_CMapx4", "-320"},
    };
    for (auto [key, value] : cases) EXPECT_EQ(Kept(store, 0, key), value) << key;
}

TEST(SaveSlots, AWholeGameRoundTrips) {
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        MemoryStore store;
        const GameState saved = SampleGame(players);
        ASSERT_TRUE(SaveData(store, 4, saved));

        GameState m;
        m.GifPath = "/elsewhere/gif/";
        m.Steps = 3;
        m.SquareKind = kJob;
        m.OpenDir = {0, 1, 1, 1, 1};
        const auto game = ReadSlot(store, 4);
        ASSERT_TRUE(game.has_value());
        LoadData(m, *game);
        ExpectSameGame(m, saved);
        // A loaded game has no move in progress; the folders are the program's, not the slot's.
        EXPECT_EQ(m.Steps, 0);
        EXPECT_EQ(m.SquareKind, 0);
        EXPECT_EQ(m.OpenDir, (std::array<int16_t, 5>{}));
        EXPECT_EQ(m.GifPath, "/elsewhere/gif/");
    }
}

TEST(SaveSlots, SavingAgainReplacesTheSlotAndLeavesTheOthers) {
    MemoryStore store;
    ASSERT_TRUE(SaveData(store, 0, SampleGame(4)));
    ASSERT_TRUE(SaveData(store, 1, SampleGame(3)));
    GameState later = SampleGame(2);
    later.NowMonth = 9;
    ASSERT_TRUE(SaveData(store, 0, later));
    ExpectSameGame(
        [&] {
            GameState m;
            LoadData(m, *ReadSlot(store, 0));
            return m;
        }(),
        later);
    EXPECT_EQ(ReadSlot(store, 1)->Allno, 3);
}

TEST(SaveSlots, SlotLines) {
    MemoryStore store;
    GameState two = SampleGame(2);
    two.Player[1].Name = "たろう";
    two.Player[2].Name = "じろう";
    ASSERT_TRUE(SaveData(store, 0, two));
    GameState four = SampleGame(4);
    four.NowMonth = 10;
    four.NowWeek = 4;
    for (int k = 1; k <= 4; ++k) four.Player[k].Name = std::string(k, 'a');
    ASSERT_TRUE(SaveData(store, 4, four));
    // Absent players keep whatever names the state held for them.
    GameState leftover = two;
    leftover.Player[3].Name = "前のゲーム";
    ASSERT_TRUE(SaveData(store, 2, leftover));

    EXPECT_EQ(SlotLine(store, 0), "2ヶ月3週目 たろう じろう  ");
    EXPECT_EQ(SlotLine(store, 1), "NoData");
    EXPECT_EQ(SlotLine(store, 2), "2ヶ月3週目 たろう じろう 前のゲーム ");
    EXPECT_EQ(SlotLine(store, 4), "10ヶ月4週目 a aa aaa aaaa");

    // Only a "dkey" of 1 marks a game.
    for (const char* dkey : {"0", "2", "", "x", "1x"}) {
        store.Put("data4", "dkey", dkey);
        EXPECT_EQ(SlotLine(store, 4), "NoData") << dkey;
        EXPECT_FALSE(SlotHoldsGame(store, 4)) << dkey;
        EXPECT_FALSE(ReadSlot(store, 4)) << dkey;
    }
    EXPECT_TRUE(SlotHoldsGame(store, 0));
    EXPECT_FALSE(SlotHoldsGame(store, 1));
}

TEST(SaveSlots, OnlyTheFiveSlotsExist) {
    MemoryStore store;
    for (int slot : {-1, 5}) {
        EXPECT_FALSE(SaveData(store, slot, SampleGame())) << slot;
        EXPECT_EQ(SlotLine(store, slot), "NoData");
        EXPECT_FALSE(ReadSlot(store, slot));
    }
    EXPECT_TRUE(store.kept.empty());
    EXPECT_TRUE(SaveData(store, 0, SampleGame()));
    EXPECT_TRUE(ReadSlot(store, 0));
}

// Each row damages one value of a saved two-player game (players 3 and 4 absent).
struct Damage {
    const char* key;
    const char* value;  // nullptr: the key is removed
    bool refused;
};

TEST(SaveSlots, DamagedSlotsAreRefused) {
    // clang-format off
    const Damage cases[] = {
        // missing keys
        {"pt_Allno",     nullptr,  true},  {"pt_Weekno",   nullptr,  true},  {"pt_Chara",    nullptr, true},
        {"pt_CName2",    nullptr,  true},  {"pt_CName4",   nullptr,  true},  {"pt_Cool1",    nullptr, true},
        {"pt_CItem234",  nullptr,  true},  {"pt_CItem434", nullptr,  true},  {"pt_CLove21",  nullptr, true},
        // not numbers
        {"pt_NowMonth",  "",       true},  {"pt_NowWeek",  "two",    true},  {"pt_CStr1",    " 5",    true},
        {"pt_CMoney2",   "1.5",    true},  {"pt_CMapx1",   "-320x",  true},  {"pt_CLike3",   "+1",    true},
        {"pt_CImgno4",   "",       true},
        // beyond the widths, also for absent players
        {"pt_CStr2",     "32768",  true},  {"pt_CInt1",    "-32769", true},  {"pt_CMoney1",  "2147483648", true},
        {"pt_CMoney4",   "-2147483649", true}, {"pt_Weekno", "99999", true}, {"pt_CItem310", "70000", true},
        // out of range
        {"pt_Allno",     "1",      true},  {"pt_Allno",    "5",      true},  {"pt_Monthno",  "2",     true},
        {"pt_Monthno",   "100",    true},  {"pt_NowMonth", "0",      true},  {"pt_NowMonth", "100",   true},
        {"pt_NowWeek",   "0",      true},  {"pt_NowWeek",  "5",      true},  {"pt_Chara",    "0",     true},
        {"pt_Chara",     "3",      true},  {"pt_CImgno1",  "0",      true},  {"pt_CImgno2",  "5",     true},
        {"pt_CImgno2",   "4",      true},  // player 1's face
        {"pt_CItem11",   "2",      true},  {"pt_CItem234", "-1",     true},
        {"pt_CMapx1",    "-321",   true},  {"pt_CMapy2",   "-384",   true},  // between squares; no square
        // what the game can go on from
        {"pt_Weekno",    "-3",     false}, {"pt_CStr1",    "-32768", false}, {"pt_CMoney2",  "-2147483648", false},
        {"pt_NowMonth",  "99",     false}, {"pt_CName1",   "",       false}, {"pt_CItem11",  "0",     false},
        {"pt_CImgno2",   "1",      false}, // player 1 still has face 4
        {"pt_CMapx1",    "-192",   false}, {"pt_CMapy1",   "-128",   false}, // other squares
        // absent players' records are taken as stored
        {"pt_CImgno3",   "0",      false}, {"pt_CImgno4",  "4",      false}, {"pt_CItem310", "7",     false},
        {"pt_CMapx3",    "5",      false}, {"pt_CMapy4",   "-1000",  false},
        // leading zeros are still decimal numbers
        {"pt_NowWeek",   "02",     false},
    };
    // clang-format on
    for (const Damage& d : cases) {
        SCOPED_TRACE(std::string(d.key) + " = " + (d.value ? "\"" + std::string(d.value) + "\"" : "<removed>"));
        MemoryStore store;
        GameState game = SampleGame(2);
        game.Player[1].Imgno = 4;
        game.Player[2].Imgno = 3;
        ASSERT_TRUE(SaveData(store, 1, game));
        if (d.value != nullptr) {
            store.Put("data1", d.key, d.value);
        } else {
            store.Erase("data1", d.key);
        }
        const auto loaded = ReadSlot(store, 1);
        EXPECT_EQ(!loaded.has_value(), d.refused);
        // A refused slot still has its line and its mark: the window shows it and refuses it on LOAD.
        EXPECT_TRUE(SlotHoldsGame(store, 1));
    }
}

// A name longer than the name box allows makes the slot damaged, as any value the game could not have
// written; its line still shows, with the name cut to that length. The same for the autosave.
TEST(SaveSlots, NamesLongerThanTheNameBoxAllowsMakeTheSlotDamaged) {
    const std::string longest(kNameMaxLength, 'a');
    std::string wide;  // U+20BB7, outside the BMP: two units in the name box
    for (std::size_t i = 0; i < kNameMaxLength / 2; ++i) wide += "\xF0\xA0\xAE\xB7";
    struct Case {
        std::string name;
        bool refused;
        std::size_t shown;  // the name's length in the slot's line
    };
    const std::size_t wideLength = 2 * (kNameMaxLength / 2);  // a pair is never cut in half
    const Case cases[] = {{longest, false, kNameMaxLength},
                          {longest + "b", true, kNameMaxLength},
                          {std::string(1'000'000, 'x'), true, kNameMaxLength},
                          {wide, false, wideLength},
                          {wide + "\xF0\xA0\xAE\xB7", true, wideLength}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(NameLength(c.name)));
        MemoryStore store;
        GameState game = SampleGame(4);
        game.Player[3].Name = c.name;
        ASSERT_TRUE(SaveData(store, 2, game));
        ASSERT_TRUE(SaveAutosave(store, game));
        EXPECT_EQ(!ReadSlot(store, 2).has_value(), c.refused);
        EXPECT_EQ(!ReadAutosave(store).has_value(), c.refused);
        const std::string line = SlotLine(store, 2);
        const std::string prefix = std::to_string(game.NowMonth) + "ヶ月" + std::to_string(game.NowWeek) + "週目 " +
                                   game.Player[1].Name + " " + game.Player[2].Name + " ";
        ASSERT_EQ(line.rfind(prefix, 0), 0u);
        const std::string third =
            line.substr(prefix.size(), line.size() - prefix.size() - game.Player[4].Name.size() - 1);
        EXPECT_EQ(NameLength(third), c.shown);
        EXPECT_EQ(c.name.rfind(third, 0), 0u);
    }
}

TEST(SaveSlots, AnUnwritableStoreKeepsWhatItHeld) {
    MemoryStore store;
    GameState first = SampleGame(3);
    ASSERT_TRUE(SaveData(store, 2, first));
    store.writable = false;
    GameState second = SampleGame(2);
    second.NowMonth = 11;
    EXPECT_FALSE(SaveData(store, 2, second));
    EXPECT_FALSE(SaveData(store, 3, second));
    EXPECT_EQ(SlotLine(store, 2), SlotLine(
                                      [&] {
                                          MemoryStore s;
                                          SaveData(s, 2, first);
                                          return s;
                                      }(),
                                      2));
    EXPECT_EQ(SlotLine(store, 3), "NoData");
    GameState m;
    LoadData(m, *ReadSlot(store, 2));
    ExpectSameGame(m, first);

    // Once the store can be written again, only what is saved then reaches it.
    store.writable = true;
    EXPECT_TRUE(SaveData(store, 4, second));
    EXPECT_EQ(SlotLine(store, 3), "NoData");
    EXPECT_EQ(ReadSlot(store, 2)->Allno, 3);
}

// ---- the autosave ----

namespace {
// Every value the store keeps under a section.
std::map<std::string, std::string> Section(const MemoryStore& store, const std::string& section) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : store.kept) {
        if (key.first == section) values[key.second] = value;
    }
    return values;
}
}  // namespace

TEST(Autosave, RoundTripsBesideTheSlotsInTheirFormatAndNeverTouchesThem) {
    MemoryStore store;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        GameState g = SampleGame(2 + slot % 3);
        g.NowMonth = static_cast<int16_t>(slot + 1);
        ASSERT_TRUE(SaveData(store, slot, g));
    }
    std::array<std::map<std::string, std::string>, kSlotCount> slots;
    for (int slot = 0; slot < kSlotCount; ++slot) slots[slot] = Section(store, SlotSection(slot));

    EXPECT_FALSE(AutosaveHoldsGame(store));
    EXPECT_FALSE(ReadAutosave(store).has_value());
    const GameState first = SampleGame(4);
    ASSERT_TRUE(SaveAutosave(store, first));
    // The same keys as a slot, in a section of its own.
    std::vector<std::string> keys;
    for (const auto& [key, value] : Section(store, kAutosaveSection)) keys.push_back(key);
    std::vector<std::string> expected = ExpectedKeys();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(std::string(kAutosaveSection), "autosave");

    ASSERT_TRUE(AutosaveHoldsGame(store));
    auto read = ReadAutosave(store);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(Unfinished(*read));
    GameState m;
    LoadData(m, *read);
    ExpectSameGame(m, first);

    // The next turn's autosave replaces it; the game over marks it empty, once.
    GameState second = SampleGame(3);
    second.Chara = 3;
    second.NowWeek = 4;
    ASSERT_TRUE(SaveAutosave(store, second));
    LoadData(m, *ReadAutosave(store));
    ExpectSameGame(m, second);
    ASSERT_TRUE(ClearAutosave(store));
    EXPECT_FALSE(AutosaveHoldsGame(store));
    EXPECT_FALSE(ReadAutosave(store).has_value());
    const int syncs = store.syncs;
    EXPECT_TRUE(ClearAutosave(store));
    EXPECT_EQ(store.syncs, syncs);

    for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(Section(store, SlotSection(slot)), slots[slot]);
}

// いいえ marks the autosave as it is; every autosave after it is a newer one, asked about again.
TEST(Autosave, DeclinedUntilANewerAutosave) {
    MemoryStore store;
    EXPECT_FALSE(AutosaveDeclined(store));
    ASSERT_TRUE(SaveAutosave(store, SampleGame(2)));
    EXPECT_FALSE(AutosaveDeclined(store));
    ASSERT_TRUE(DeclineAutosave(store));
    EXPECT_TRUE(AutosaveDeclined(store));
    // Even the very same game saved again is newer (the next turn of a game resumed by a restart).
    ASSERT_TRUE(SaveAutosave(store, SampleGame(2)));
    EXPECT_FALSE(AutosaveDeclined(store));
    ASSERT_TRUE(DeclineAutosave(store));
    EXPECT_TRUE(AutosaveDeclined(store));
    // A mark that could not be written leaves the question to come again.
    ASSERT_TRUE(SaveAutosave(store, SampleGame(3)));
    store.writable = false;
    EXPECT_FALSE(DeclineAutosave(store));
    EXPECT_FALSE(AutosaveDeclined(store));
}

TEST(Autosave, OnlyAGameThatHasPassedItsLastTurnIsFinished) {
    struct Case {
        int16_t nowMonth, monthno, week, chara;
        bool unfinished;
    };
    for (const Case c : {
             Case{1, 3, 3, 2, true},
             Case{3, 3, 4, 2, true},
             Case{12, 12, 1, 1, true},
             Case{4, 3, 3, 2, true},   // the period shortened below the month in play: it is played to its end
             Case{9, 3, 1, 2, true},   // the same, far below
             Case{4, 3, 1, 1, false},  // where the last turn of month 3 passed the game: over
             Case{13, 12, 1, 1, false},
         }) {
        SCOPED_TRACE(std::to_string(c.nowMonth) + " of " + std::to_string(c.monthno) + ", week " +
                     std::to_string(c.week) + ", player " + std::to_string(c.chara));
        MemoryStore store;
        GameState g = SampleGame(2);
        g.NowMonth = c.nowMonth;
        g.Monthno = c.monthno;
        g.NowWeek = c.week;
        g.Chara = c.chara;
        ASSERT_TRUE(SaveAutosave(store, g));
        const auto read = ReadAutosave(store);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Unfinished(*read), c.unfinished);
    }
}

TEST(Autosave, DamagedAutosaveIsRefusedAndAFailedWriteKeepsTheOldOne) {
    const std::pair<const char*, const char*> damages[] = {
        {"pt_Allno", nullptr}, {"pt_NowWeek", "two"}, {"pt_CName2", nullptr}, {"pt_Chara", "3"}, {"pt_CMapx1", "-321"}};
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(key);
        MemoryStore store;
        ASSERT_TRUE(SaveAutosave(store, SampleGame(2)));
        if (value != nullptr) {
            store.Put(kAutosaveSection, key, value);
        } else {
            store.Erase(kAutosaveSection, key);
        }
        EXPECT_TRUE(AutosaveHoldsGame(store));
        EXPECT_FALSE(ReadAutosave(store).has_value());
    }

    MemoryStore store;
    const GameState first = SampleGame(4);
    ASSERT_TRUE(SaveAutosave(store, first));
    store.writable = false;
    EXPECT_FALSE(SaveAutosave(store, SampleGame(2)));
    EXPECT_FALSE(ClearAutosave(store));
    GameState m;
    LoadData(m, *ReadAutosave(store));
    ExpectSameGame(m, first);
}

TEST(ComputerSeats, KeptBesideTheSlotsAndLoadedAsPersonsWithoutThem) {
    MemoryStore store;
    GameState g = SampleGame(4);
    g.Player[1].Computer = true;
    g.Player[3].Computer = true;
    ASSERT_TRUE(SaveData(store, 2, g));
    ASSERT_TRUE(SaveAutosave(store, g));
    // The slot holds exactly the keys every slot holds; the seats are in a section of their own.
    std::vector<std::string> expected = ExpectedKeys();
    std::sort(expected.begin(), expected.end());
    for (const std::string& section : {SlotSection(2), std::string(kAutosaveSection)}) {
        SCOPED_TRACE(section);
        std::vector<std::string> keys;
        for (const auto& [key, value] : Section(store, section)) keys.push_back(key);
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(store.Get(kComputerSection, section), std::optional<std::string>("1010"));
    }
    EXPECT_EQ(std::string(kComputerSection), "computer");
    for (const auto& read : {ReadSlot(store, 2), ReadAutosave(store)}) {
        ASSERT_TRUE(read.has_value());
        GameState m;
        LoadData(m, *read);
        ExpectSameGame(m, g);
        EXPECT_EQ((std::array<bool, 4>{m.Player[1].Computer, m.Player[2].Computer, m.Player[3].Computer,
                                       m.Player[4].Computer}),
                  (std::array<bool, 4>{true, false, true, false}));
    }

    // Without its entry, or with one that is not four digits 0 or 1, a slot loads with persons only.
    for (const char* seats : std::initializer_list<const char*>{"", "101", "10100", "1x10", "2000", nullptr}) {
        SCOPED_TRACE(seats == nullptr ? "absent" : seats);
        if (seats == nullptr) {
            store.Erase(kComputerSection, SlotSection(2));
        } else {
            store.Put(kComputerSection, SlotSection(2), seats);
        }
        const auto read = ReadSlot(store, 2);
        ASSERT_TRUE(read.has_value());
        for (int k = 1; k <= kMaxPlayers; ++k) EXPECT_FALSE(read->Player[k].Computer) << k;
    }

    // A game of persons saved over a game with computers forgets them.
    ASSERT_TRUE(SaveAutosave(store, SampleGame(4)));
    for (int k = 1; k <= kMaxPlayers; ++k) EXPECT_FALSE(ReadAutosave(store)->Player[k].Computer) << k;
}
