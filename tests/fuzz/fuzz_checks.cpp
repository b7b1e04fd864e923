// The checks of the fuzz targets.
#include "fuzz_checks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/board.h"
#include "core/module1.h"
#include "core/random.h"
#include "core/state.h"
#include "persist/hall_of_fame.h"
#include "persist/save_slots.h"
#include "persist/settings_store.h"
#include "play/history.h"
#include "play/match.h"
#include "play/record.h"
#include "play/policy.h"
#include "sim/turn.h"

namespace glimrow::fuzz {

using persist::FameRecord;

std::string CheckHallOfFame(std::string_view bytes) {
    const auto records = persist::ParseFame(bytes);
    const auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    // Lines are counted as the parser must see them: one per newline, plus one for a final line
    // that lacks one. So "a\nb" gives 1 + 1 = 2, "a\n" gives 1, and empty bytes give 0.
    const std::size_t lines = breaks + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
    // Each line must yield exactly one entry, an empty optional where it did not read, so no line
    // is merged or dropped.
    if (records.size() != lines) {
        return std::to_string(lines) + " lines read as " + std::to_string(records.size()) + " entries";
    }
    for (const std::optional<FameRecord>& r : records) {
        // A line that did not read has nothing to write again.
        if (!r) continue;
        // Written again the record must survive the file: in CP932, and read back as it is, or with the
        // name made storable when it holds what the file cannot keep.
        const std::string line = persist::FormatRecord(*r);
        const auto cp932 = persist::ToCp932(line);
        if (!cp932) return "the line written for a record has no CP932 form: " + line;
        const auto again = persist::ParseRecord(persist::FromCp932(*cp932));
        if (!again) return "a record written again does not read: " + line;
        FameRecord expected = *r;
        // When the name cannot be kept, the comparison takes the name that came back, so every
        // other field must still match exactly.
        if (!persist::NameFitsHallOfFame(r->Name)) expected.Name = again->Name;
        if (*again != expected) return "a record written again reads differently: " + line;
    }
    return {};
}

namespace {

// Splits the text on newlines, the last line needing none. A bracketed line switches the section,
// and "[]" names the empty one. Any other line with '=' is split at its first '=', so "a=b=c"
// stores "b=c" under "a". Lines with neither are skipped. Values before any header go to slot 0's
// section.
persist::MemoryStore StoreOf(std::string_view text) {
    persist::MemoryStore store;
    std::string section = persist::SlotSection(0);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // With no newline left, the rest is consumed whole, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            store.Put(section, line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return store;
}

// Plays on from a loaded game for two rounds, or to its end, with every check of the simulator.
std::string PlayOn(GameState& m, uint64_t seed) {
    SeededRandom rnd(seed);
    // The choices get their own generator, seeded with the bitwise complement of the die's seed.
    SeededRandom choices(~seed);
    play::RandomPolicy random;
    sim::TurnDriver driver(m, rnd, choices);
    // Every seat from 1 to Allno gets the random policy before any turn; an Allno of zero or less
    // seats no one and plays no turn.
    for (int16_t k = 1; k <= m.Allno; ++k) driver.Seat(k, random);
    try {
        // Each PlayTurn is followed by AdvanceTurn, for at most two turns per player, and game
        // over stops early.
        for (int turn = 0; turn < 2 * m.Allno; ++turn) {
            driver.PlayTurn();
            if (AdvanceTurn(m) == TurnPass::GameOver) break;
        }
    } catch (const sim::RuleBroken& e) {
        return std::string("the loaded game broke a rule: ") + e.what();
    }
    return {};
}

}  // namespace

std::string CheckSaveSlots(std::string_view text) {
    const persist::MemoryStore store = StoreOf(text);
    for (int slot = 0; slot < persist::kSlotCount; ++slot) {
        (void)persist::SlotLine(store, slot);
        const auto game = persist::ReadSlot(store, slot);
        if (!game) continue;
        GameState m;
        persist::LoadData(m, *game);
        // Saving into an empty store keeps the reread from seeing the fuzzed values; the games
        // read, not the states, are compared.
        persist::MemoryStore again;
        if (!persist::SaveData(again, slot, m)) return "a loaded game could not be saved again";
        const auto reread = persist::ReadSlot(again, slot);
        if (!reread) return "a loaded game saved again does not load";
        if (*game != *reread) return "a loaded game saved again loads differently";
        // The seed mixes slot and input length: slot 2 of a 40-byte text plays with seed 42.
        if (std::string e = PlayOn(m, static_cast<uint64_t>(slot) + text.size()); !e.empty()) return e;
    }
    // The autosave goes through the same checks, and a game resumed from it plays on like a loaded one.
    (void)persist::AutosaveHoldsGame(store);
    if (const auto game = persist::ReadAutosave(store)) {
        (void)persist::Unfinished(*game);
        GameState m;
        persist::LoadData(m, *game);
        persist::MemoryStore again;
        if (!persist::SaveAutosave(again, m)) return "a resumed game could not be autosaved again";
        const auto reread = persist::ReadAutosave(again);
        if (!reread) return "a resumed game autosaved again does not load";
        if (*game != *reread) return "a resumed game autosaved again loads differently";
        if (std::string e = PlayOn(m, text.size()); !e.empty()) return e;
    }
    return {};
}

std::string CheckGameRecord(std::string_view text) {
    play::Record r;
    try {
        std::istringstream in{std::string(text)};
        r = play::ReadRecord(in);
    } catch (const play::BadRecord& e) {
        // A refusal passes only when it gives a non-empty reason.
        if (std::string_view(e.what()).empty()) return "a record refused without a reason";
        return {};
    }
    const std::string written = play::RecordText(r);
    try {
        std::istringstream again(written);
        // Both sides are written text, so the first write must already be stable under another
        // read and write.
        if (play::RecordText(play::ReadRecord(again)) != written) return "a record written again reads differently";
    } catch (const play::BadRecord& e) {
        return std::string("a record written again does not read: ") + e.what();
    }
    try {
        GameState final;
        // Replayed into a fresh state; a runtime_error ends the replay and still counts as
        // handled.
        play::Replay(r, final);
    } catch (const std::runtime_error&) {
        // A record that does not play (an action refused, a die that draws another face) is refused.
    }
    return {};
}

std::string CheckHistory(std::string_view text) {
    const std::optional<play::History> h = play::History::Decode(text);
    if (!h) return {};
    if (h->players() < 2 || h->players() > kMaxPlayers)
        return "a story of " + std::to_string(h->players()) + " players";
    if (h->weeks().empty() || h->weeks().size() > play::History::kMaxWeeks)
        return "a story of a week count out of bounds";
    if (h->log().size() > play::History::kMaxEntries) return "a log longer than its bound";
    for (const play::LogEntry& e : h->log()) {
        if (e.who < 1 || e.who > h->players() || e.subject < 1 || e.subject > h->players())
            return "a log entry of a player not in the game";
        // An item equal to kItemCount passes; only values below zero or above it fail.
        if (e.item < 0 || e.item > kItemCount) return "a log entry of a possession out of range";
    }
    const auto again = play::History::Decode(h->Encode());
    if (!again || !(*again == *h)) return "a story written again reads differently";

    // Told on by a match: a game of its players at its last week, one turn played.
    GameState m;
    m.Allno = static_cast<int16_t>(h->players());
    // The game is set to 99 months, and the story's last month is capped at 99, so a story month
    // of 120 starts the game at month 99.
    m.Monthno = 99;
    for (int k = 1; k <= m.Allno; ++k) m.Player[k].Imgno = static_cast<int16_t>(k);
    m.NewGame();
    m.NowMonth = std::min<int16_t>(h->weeks().back().month, 99);
    m.NowWeek = h->weeks().back().week;
    // The match tells on a copy, leaving the decoded story as it was read.
    play::History told = *h;
    SeededRandom rnd(1);
    play::Match match(m, rnd, 1);
    match.Chronicle(&told);
    // At most 200 steps, stopping once the turn reaches BetweenTurns or the game is over; each
    // phase gets the input that moves it on.
    for (int step = 0; step < 200 && match.phase() != play::Phase::BetweenTurns && !match.over(); ++step) {
        if (match.phase() == play::Phase::Die) {
            match.StopDie();
        } else if (match.phase() == play::Phase::Walk) {
            // The directions are tried from kUp to kLeft and the first open one is walked; when
            // none is open, the step does nothing.
            for (int dir = kUp; dir <= kLeft; ++dir) {
                if (match.CanWalk(dir)) {
                    match.Walk(dir);
                    break;
                }
            }
        } else if (match.phase() == play::Phase::Scene) {
            match.PauseElapsed();
        } else {
            std::vector<play::Option> options;
            match.panel().Options(options);
            // A panel with no option cannot move on, so the turn is left there.
            if (options.empty()) break;
            match.Press(options.front().set, options.front().index);
        }
    }
    // The bound must hold after the match adds entries, and the grown story must still decode.
    if (told.log().size() > play::History::kMaxEntries) return "a story told on grew past its bound";
    if (!play::History::Decode(told.Encode())) return "a story told on does not read back";
    return {};
}

}  // namespace glimrow::fuzz
