// The hall of fame: every overall winner of a ceremony, one line each in "mirvo.txt" beside the program.
// The file is Shift-JIS as Windows writes it (CP932), lines end in CR LF, and a line reads
// "name",Str,Int,Cool,Clear,Like,Money,Love with the name in double quotes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/module1.h"

namespace glimrow::persist {

inline constexpr const char* kFameFile = "mirvo.txt";
// The list as it was before the last erase, beside it.
inline constexpr const char* kFameBackup = "mirvo.txt.bak";

// One winner as the file keeps him; texts are UTF-8 in memory.
struct FameRecord {
    std::string Name;
    int16_t Str = 0;
    int16_t Int = 0;
    int16_t Cool = 0;
    int16_t Clear = 0;
    int16_t Like = 0;
    int32_t Money = 0;
    int16_t Love = 0;
    bool operator==(const FameRecord&) const = default;

    static FameRecord Of(const PlayerRecord& p);
};

// UTF-8 to CP932; nullopt when some character has no CP932 form or the text is not UTF-8.
std::optional<std::string> ToCp932(std::string_view utf8);
// CP932 to UTF-8; a byte sequence that is not CP932 becomes U+FFFD, so any bytes can be read.
std::string FromCp932(std::string_view cp932);

// Whether a name can be kept in the file and read back as it was typed: every character has a CP932
// form, and there is no double quote (it would end the quoted name) and no control character
// (a line break would end the record).
bool NameFitsHallOfFame(std::string_view utf8);

// The record's line in UTF-8, without the line end. A name that would not survive the file (a name
// from before the settings window kept such characters out) has its double quotes written as the
// full-width ＂, its control characters as spaces and what CP932 lacks as ？.
std::string FormatRecord(const FameRecord& r);
// One line in UTF-8 (without its line end); nullopt when it is not a record: not eight fields, a name
// longer than kNameMaxLength, a number that is not a plain decimal or does not fit its width.
std::optional<FameRecord> ParseRecord(std::string_view utf8);

// The records of a whole file's bytes, as Read gives them: lines end in CR LF, LF or CR, each line is
// CP932 and becomes a record or, when it is none, nullopt.
std::vector<std::optional<FameRecord>> ParseFame(std::string_view bytes);

// The file in a folder.
class HallOfFame {
public:
    explicit HallOfFame(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return path_; }
    // Where Erase keeps the erased list.
    std::filesystem::path BackupPath() const;

    // Creates the file empty when there is none; false when it cannot be created.
    bool EnsureExists() const;
    // Appends one record line (creating the file first when needed); false when it could not be written.
    bool Append(const FameRecord& r) const;
    // Every line in file order, a line that cannot be read as nullopt. A missing file reads as empty.
    std::vector<std::optional<FameRecord>> Read() const;
    // Takes the list away: the file becomes the one backup beside it (mirvo.txt.bak, replacing the backup of
    // an earlier erase), so an erase made by mistake can be undone by hand. An empty file, or something that
    // is not a file in its place, is only deleted. True also when there was none.
    bool Erase() const;

private:
    std::filesystem::path path_;
};

}  // namespace glimrow::persist
