// What the fuzz targets check on each input, shared with the test that replays the seed corpus and every
// input a fuzzer ever found. Each returns "" when the input was handled as it must be, or what went wrong.
#pragma once

#include <string>
#include <string_view>

namespace glimrow::fuzz {

// The hall-of-fame file's bytes read as the hall-of-fame window reads them: one entry per line, and every
// record read back the same after it is written again.
std::string CheckHallOfFame(std::string_view bytes);

// A settings store holding the text's values ("[data2]" starts a section, "key=value" sets a value; the
// section is data0 until one is named), and the five slots read from it. A slot that loads must load
// again the same after it is saved again, and the game must go on from it through the rules.
std::string CheckSaveSlots(std::string_view text);

// A game record's text: refused with a reason, or read, and then written again it reads the same; a
// record that reads is replayed, and plays to its end or is refused, never anything worse.
std::string CheckGameRecord(std::string_view text);

// A game's story as a slot keeps it: refused, or read within every bound, and written again it reads the
// same story; a story that reads goes on being told by a match playing a turn of a game it fits.
std::string CheckHistory(std::string_view text);
// Bytes as a message from the network: refused with a reason, or read, and then written again it reads
// the same.
std::string CheckNetMessage(std::string_view bytes);

}  // namespace glimrow::fuzz
