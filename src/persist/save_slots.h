// The five save slots: the game written key by key into section "data0" to "data4" of the settings store,
// read back after checking that the slot holds a whole and sensible game, and the line that names a slot;
// and the autosave beside them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/module1.h"
#include "persist/settings_store.h"

namespace glimrow::persist {

inline constexpr int kSlotCount = 5;
// "dkey", six calendar keys and 46 keys for each of the four players.
inline constexpr int kSlotKeyCount = 191;

// What a slot holds: the calendar and all four player records.
struct SavedGame {
    int16_t Allno = 0;
    int16_t Monthno = 0;
    int16_t Weekno = 0;
    int16_t NowMonth = 0;
    int16_t NowWeek = 0;
    int16_t Chara = 0;
    std::array<PlayerRecord, kMaxPlayers + 1> Player{};  // 1-based, [0] unused
    bool operator==(const SavedGame&) const = default;
};

// "data" + slot.
std::string SlotSection(int slot);
// Every key of a slot in the order SaveData writes them, "dkey" first.
std::vector<std::string> SlotKeys();

// Writes the whole game into the slot (all four records, whatever the number of players) and syncs the
// store. Returns whether the slot was written; on failure the store keeps what it held before.
bool SaveData(SettingsStore& store, int slot, const GameState& m);

// Whether the slot's "dkey" is 1.
bool SlotHoldsGame(const SettingsStore& store, int slot);
// The slot's line in the load/save window: "NoData", or month "ヶ月" week "週目" and the four names, each
// after one space, as the slot stores them (a name longer than kNameMaxLength cut to it: such a slot is
// damaged and does not load, but its line still shows).
std::string SlotLine(const SettingsStore& store, int slot);

// The game in the slot, or nothing when the slot holds no game or a damaged one: a key missing, a number
// that is not one or does not fit its width, a name longer than kNameMaxLength, or a value the game could not go on
// from (players, months, week, current player, and for the players of the game their faces, possessions and board
// positions). The records of absent players are taken as stored.
std::optional<SavedGame> ReadSlot(const SettingsStore& store, int slot);

// The autosave: the game as it stood at the start of the turn in progress, kept in a section of its own in
// the same store and with the same keys as a slot, so the five slots are never touched by it.
inline constexpr const char* kAutosaveSection = "autosave";
// Writes the game into the autosave and syncs the store; on failure the store keeps the old autosave.
bool SaveAutosave(SettingsStore& store, const GameState& m);
// Whether the autosave's "dkey" is 1 (it may still be damaged).
bool AutosaveHoldsGame(const SettingsStore& store);
// The autosave's game under the checks ReadSlot makes, or nothing.
std::optional<SavedGame> ReadAutosave(const SettingsStore& store);
// Marks the autosave empty ("dkey" 0), once its game has ended. Returns whether the store was written.
bool ClearAutosave(SettingsStore& store);
// Whether a saved game still has turns to play: its month has not passed the play period.
bool Unfinished(const SavedGame& game);

// Which autosave the player last declined to resume: a section of its own ("saved", a number that every
// autosave raises by one, and "declined", the number of the autosave turned down), so that いいえ is
// not asked again at every start, and the question comes back only for a newer autosave.
inline constexpr const char* kResumeSection = "resume";
// Marks the autosave as it is now declined, and syncs the store. Returns whether the store was written.
bool DeclineAutosave(SettingsStore& store);
// Whether the autosave as it is now was declined.
bool AutosaveDeclined(const SettingsStore& store);

// Which seats the computer plays, for every slot and the autosave: a section of its own, one key per
// slot section ("data0" ... "autosave"), its value one digit per player 1..4 ("0100"). A game without its
// key there (every game of persons only, and every game saved before there were computer players) loads
// with every seat a person's.
inline constexpr const char* kComputerSection = "computer";

// The story of the game in each slot and the autosave: a section of its own, one key per slot section
// ("data0" ... "autosave"), its value the story's compact text, written in the same Sync as its game. A
// game saved without one (every game saved before there were stories) has no key there, or an empty one.
inline constexpr const char* kHistorySection = "history";
// As SaveData and SaveAutosave, with the game's story beside it; an empty story forgets any kept there.
bool SaveData(SettingsStore& store, int slot, const GameState& m, std::string_view history);
bool SaveAutosave(SettingsStore& store, const GameState& m, std::string_view history);
// The story's text kept beside a slot section (SlotSection or kAutosaveSection); empty when none. It is
// whatever the file holds: the reader checks it.
std::string HistoryText(const SettingsStore& store, std::string_view section);

// Puts a slot's game into the game state. No move is in progress in a loaded game; the folders stay.
void LoadData(GameState& m, const SavedGame& game);

}  // namespace glimrow::persist
