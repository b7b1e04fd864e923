// The game record as text: a versioned, line-based file a person can read, and the game state in the
// same notation (the final state glimrow-sim --replay prints). Reading takes untrusted input: every
// size, number and range is checked and a bad file is refused with the line and what is wrong.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>

#include "core/module1.h"
#include "play/match.h"

namespace glimrow::play {

inline constexpr int kRecordVersion = 1;
// Far beyond any game (99 months of 4 players take some 30,000 actions), so no file can make the reader
// keep an unbounded list.
inline constexpr std::size_t kMaxRecordActions = 2'000'000;
inline constexpr std::size_t kMaxRecordLoads = 1000;
inline constexpr std::size_t kMaxRecordLine = 1024;

class BadRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The state's calendar, move and every player, one line each; the resource folders are left out.
std::string StateText(const GameState& m);
std::string RecordText(const Record& r);
// Throws BadRecord.
Record ReadRecord(std::istream& in);

}  // namespace glimrow::play
