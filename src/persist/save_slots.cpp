// Save slots: key names, text formats and the checks a slot passes before it is loaded.
#include "persist/save_slots.h"

#include <charconv>
#include <limits>
#include <type_traits>

#include "core/board.h"
#include "core/state.h"

namespace glimrow::persist {

namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kSlotCount;
}

// The calendar keys, in the slot's order; `Game` is GameState or SavedGame.
template <typename Game, typename NumberFn>
void ForEachGameKey(Game& g, NumberFn number) {
    number("pt_Allno", g.Allno);
    number("pt_Monthno", g.Monthno);
    number("pt_Weekno", g.Weekno);
    number("pt_NowMonth", g.NowMonth);
    number("pt_NowWeek", g.NowWeek);
    number("pt_Chara", g.Chara);
}

// Player k's keys, in the slot's order: number(key, value) for every number, name(key, value) for the name.
template <typename Record, typename NumberFn, typename NameFn>
void ForEachPlayerKey(int k, Record& p, NumberFn number, NameFn name) {
    const std::string n = std::to_string(k);
    number("pt_CImgno" + n, p.Imgno);
    name("pt_CName" + n, p.Name);
    ForEachStateField([&](const auto& f) {
        // Coolness is the one player key without a "C" after "pt_".
        const std::string prefix = f.name == "Cool" ? "pt_" : "pt_C";
        number(prefix + std::string(f.name) + n, p.*f.player);
    });
    number("pt_CLove2" + n, p.Love2);
    number("pt_CMapx" + n, p.Mapx);
    number("pt_CMapy" + n, p.Mapy);
    // The one-digit player number comes before the item number: pt_CItem134 is player 1's good 34.
    for (int j = 1; j <= kItemCount; ++j) number("pt_CItem" + n + std::to_string(j), p.Item[j]);
}

// Plain decimal text that fits T: an optional minus sign and digits, nothing else.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// A name as the slot's line shows it: one too long to have been typed is cut to the length the name box
// allows (the slot itself is damaged and will not load), at a character's start.
std::string HeldName(const std::string& name) {
    if (NameLength(name) <= kNameMaxLength) return name;
    std::size_t units = 0;
    std::size_t i = 0;
    for (; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        if ((b & 0xC0) == 0x80) continue;
        const std::size_t width = b >= 0xF0 ? 2 : 1;
        if (units + width > kNameMaxLength) break;
        units += width;
    }
    return name.substr(0, i);
}

bool Between(int v, int low, int high) {
    return v >= low && v <= high;
}

// Whether the game can go on from the slot's values.
bool Sensible(const SavedGame& g) {
    if (!Between(g.Allno, 2, kMaxPlayers) || !Between(g.Monthno, 3, 99) || !Between(g.NowMonth, 1, 99) ||
        !Between(g.NowWeek, 1, 4) || !Between(g.Chara, 1, g.Allno)) {
        return false;
    }
    std::array<bool, 5> faceTaken{};
    for (int k = 1; k <= g.Allno; ++k) {
        const PlayerRecord& p = g.Player[k];
        if (!Between(p.Imgno, 1, 4) || faceTaken[p.Imgno]) return false;
        faceTaken[p.Imgno] = true;
        for (int j = 1; j <= kItemCount; ++j) {
            if (!Between(p.Item[j], 0, 1)) return false;
        }
        if (!FindSquare(p.Mapx, p.Mapy)) return false;
    }
    return true;
}

// The whole game under `section`, "dkey" first, and its story beside it; synced at once.
bool SaveGame(SettingsStore& store, const std::string& section, const GameState& m, std::string_view history) {
    auto number = [&](const std::string& key, const auto& value) { store.Set(section, key, std::to_string(value)); };
    auto name = [&](const std::string& key, const std::string& value) { store.Set(section, key, value); };
    store.Set(section, "dkey", "1");
    ForEachGameKey(m, number);
    for (int k = 1; k <= kMaxPlayers; ++k) ForEachPlayerKey(k, m.Player[k], number, name);
    std::string seats;
    for (int k = 1; k <= kMaxPlayers; ++k) seats += m.Player[k].Computer ? '1' : '0';
    // Beside the slot, never in it: the slot's keys stay the ones every saved game has. A game of
    // persons writes nothing there unless an earlier game in the section had computers to forget.
    if (seats != "0000" || store.Get(kComputerSection, section)) store.Set(kComputerSection, section, seats);
    // Likewise: an older story in the section would otherwise pass for this game's.
    if (!history.empty() || store.Get(kHistorySection, section)) store.Set(kHistorySection, section, history);
    return store.Sync();
}

bool HoldsGame(const SettingsStore& store, const std::string& section) {
    const auto dkey = store.Get(section, "dkey");
    return dkey && ParseNumber<int64_t>(*dkey) == 1;
}

std::optional<SavedGame> ReadGame(const SettingsStore& store, const std::string& section) {
    if (!HoldsGame(store, section)) return std::nullopt;
    SavedGame g;
    bool whole = true;
    auto number = [&](const std::string& key, auto& value) {
        using T = std::remove_reference_t<decltype(value)>;
        const auto text = store.Get(section, key);
        const auto v = text ? ParseNumber<T>(*text) : std::nullopt;
        if (v) {
            value = *v;
        } else {
            whole = false;
        }
    };
    auto name = [&](const std::string& key, std::string& value) {
        const auto text = store.Get(section, key);
        // A name longer than the name box allows was not typed: the slot is damaged.
        if (text && NameLength(*text) <= kNameMaxLength) {
            value = *text;
        } else {
            whole = false;
        }
    };
    ForEachGameKey(g, number);
    for (int k = 1; k <= kMaxPlayers; ++k) ForEachPlayerKey(k, g.Player[k], number, name);
    if (!whole || !Sensible(g)) return std::nullopt;
    // Anything but one digit 0 or 1 per player leaves every seat a person's.
    if (const auto seats = store.Get(kComputerSection, section);
        seats && seats->size() == kMaxPlayers && seats->find_first_not_of("01") == std::string::npos) {
        for (int k = 1; k <= kMaxPlayers; ++k) g.Player[k].Computer = (*seats)[static_cast<std::size_t>(k - 1)] == '1';
    }
    return g;
}

}  // namespace

std::string SlotSection(int slot) {
    return "data" + std::to_string(slot);
}

std::vector<std::string> SlotKeys() {
    std::vector<std::string> keys{"dkey"};
    auto add = [&](const std::string& key, const auto&) { keys.push_back(key); };
    SavedGame g;
    ForEachGameKey(g, add);
    for (int k = 1; k <= kMaxPlayers; ++k) ForEachPlayerKey(k, g.Player[k], add, add);
    return keys;
}

bool SaveData(SettingsStore& store, int slot, const GameState& m) {
    return SaveData(store, slot, m, {});
}

bool SaveData(SettingsStore& store, int slot, const GameState& m, std::string_view history) {
    return ValidSlot(slot) && SaveGame(store, SlotSection(slot), m, history);
}

std::string HistoryText(const SettingsStore& store, std::string_view section) {
    return store.Get(kHistorySection, section).value_or("");
}

bool SlotHoldsGame(const SettingsStore& store, int slot) {
    return ValidSlot(slot) && HoldsGame(store, SlotSection(slot));
}

std::string SlotLine(const SettingsStore& store, int slot) {
    if (!SlotHoldsGame(store, slot)) return "NoData";
    const std::string section = SlotSection(slot);
    auto text = [&](const std::string& key) { return store.Get(section, key).value_or(""); };
    std::string line = text("pt_NowMonth") + "ヶ月" + text("pt_NowWeek") + "週目";
    for (int k = 1; k <= kMaxPlayers; ++k) line += " " + HeldName(text("pt_CName" + std::to_string(k)));
    return line;
}

std::optional<SavedGame> ReadSlot(const SettingsStore& store, int slot) {
    if (!ValidSlot(slot)) return std::nullopt;
    return ReadGame(store, SlotSection(slot));
}

bool SaveAutosave(SettingsStore& store, const GameState& m) {
    return SaveAutosave(store, m, {});
}

bool SaveAutosave(SettingsStore& store, const GameState& m, std::string_view history) {
    // A counter rather than the clock: a newer autosave is always a higher number, whatever the clock did.
    const auto saved = store.Get(kResumeSection, "saved");
    const std::optional<int64_t> last = saved ? ParseNumber<int64_t>(*saved) : std::nullopt;
    const int64_t next = last && *last >= 0 && *last < std::numeric_limits<int64_t>::max() ? *last + 1 : 1;
    store.Set(kResumeSection, "saved", std::to_string(next));
    return SaveGame(store, kAutosaveSection, m, history);
}

bool AutosaveHoldsGame(const SettingsStore& store) {
    return HoldsGame(store, kAutosaveSection);
}

std::optional<SavedGame> ReadAutosave(const SettingsStore& store) {
    return ReadGame(store, kAutosaveSection);
}

bool ClearAutosave(SettingsStore& store) {
    if (!AutosaveHoldsGame(store)) return true;
    store.Set(kAutosaveSection, "dkey", "0");
    return store.Sync();
}

bool DeclineAutosave(SettingsStore& store) {
    store.Set(kResumeSection, "declined", store.Get(kResumeSection, "saved").value_or(""));
    return store.Sync();
}

bool AutosaveDeclined(const SettingsStore& store) {
    const auto declined = store.Get(kResumeSection, "declined");
    return declined && *declined == store.Get(kResumeSection, "saved").value_or("");
}

bool Unfinished(const SavedGame& game) {
    // A period shortened below the month in play ends the game only when that month is over, so a turn
    // past the period is still a turn in play. The game is over only where its last turn passed it to:
    // week 1 of the month after, player 1.
    return game.NowMonth <= game.Monthno || game.NowWeek != 1 || game.Chara != 1;
}

void LoadData(GameState& m, const SavedGame& game) {
    m.Allno = game.Allno;
    m.Monthno = game.Monthno;
    m.Weekno = game.Weekno;
    m.NowMonth = game.NowMonth;
    m.NowWeek = game.NowWeek;
    m.Chara = game.Chara;
    m.Player = game.Player;
    m.Steps = 0;
    m.SquareKind = 0;
    m.OpenDir = {};
}

}  // namespace glimrow::persist
