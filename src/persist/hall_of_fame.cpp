// The hall-of-fame file: CP932 through iconv, one quoted-name record per CR LF line.
#include "persist/hall_of_fame.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "persist/durable.h"

namespace glimrow::persist {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One iconv conversion descriptor, closed when it goes.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; on a sequence it cannot convert calls onBad(out, rest) which returns how many input
    // bytes to skip, or 0 to give up (then Run returns false).
    template <typename OnBad>
    bool Run(std::string_view in, std::string& out, OnBad onBad) {
        if (!ok()) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        auto* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        std::array<char, 1024> buf{};
        while (srcLeft > 0) {
            char* dst = buf.data();
            size_t dstLeft = buf.size();
            const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf.data(), buf.size() - dstLeft);
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            const size_t skip = onBad(out, std::string_view(src, srcLeft));
            if (skip == 0) return false;
            src += skip;
            srcLeft -= skip;
        }
        return true;
    }

private:
    iconv_t cd_;
};

// The length of the UTF-8 character that starts `s`, or 0 when `s` does not start with one.
size_t Utf8Length(std::string_view s) {
    if (s.empty()) return 0;
    const auto lead = static_cast<unsigned char>(s[0]);
    size_t n = 0;
    if (lead < 0x80) {
        n = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        n = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

bool IsControl(std::string_view ch) {
    return ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits at the commas outside double quotes.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

// A plain decimal (minus sign allowed) that fits T.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    text = Trim(text);
    if (text.empty()) return false;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(v);
    return true;
}

}  // namespace

FameRecord FameRecord::Of(const PlayerRecord& p) {
    return FameRecord{p.Name, p.Str, p.Int, p.Cool, p.Clear, p.Like, p.Money, p.Love};
}

std::optional<std::string> ToCp932(std::string_view utf8) {
    Converter c("CP932", "UTF-8");
    std::string out;
    if (!c.Run(utf8, out, [](std::string&, std::string_view) { return size_t{0}; })) return std::nullopt;
    return out;
}

std::string FromCp932(std::string_view cp932) {
    Converter c("UTF-8", "CP932");
    std::string out;
    c.Run(cp932, out, [](std::string& o, std::string_view) {
        o += kReplacement;
        return size_t{1};
    });
    return out;
}

bool NameFitsHallOfFame(std::string_view utf8) {
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"' || b < 0x20 || b == 0x7F) return false;
    }
    return ToCp932(utf8).has_value();
}

std::string FormatRecord(const FameRecord& r) {
    std::string name;
    std::string_view rest = r.Name;
    while (!rest.empty()) {
        const size_t n = Utf8Length(rest);
        const std::string_view ch = rest.substr(0, n == 0 ? 1 : n);
        rest.remove_prefix(ch.size());
        if (n == 0) {
            name += "？";
        } else if (ch == "\"") {
            name += "＂";
        } else if (IsControl(ch)) {
            name += ' ';
        } else if (ToCp932(ch)) {
            name += ch;
        } else {
            name += "？";
        }
    }
    auto num = [](int64_t v) { return "," + std::to_string(v); };
    return "\"" + name + "\"" + num(r.Str) + num(r.Int) + num(r.Cool) + num(r.Clear) + num(r.Like) + num(r.Money) +
           num(r.Love);
}

std::optional<FameRecord> ParseRecord(std::string_view utf8) {
    const std::vector<std::string_view> f = SplitFields(utf8);
    if (f.size() != 8) return std::nullopt;
    FameRecord r;
    std::string_view name = Trim(f[0]);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    // Longer than the name box allows: no one typed it, and no window should have to lay it out.
    if (NameLength(name) > kNameMaxLength) return std::nullopt;
    r.Name = std::string(name);
    if (!ParseNumber(f[1], r.Str) || !ParseNumber(f[2], r.Int) || !ParseNumber(f[3], r.Cool) ||
        !ParseNumber(f[4], r.Clear) || !ParseNumber(f[5], r.Like) || !ParseNumber(f[6], r.Money) ||
        !ParseNumber(f[7], r.Love)) {
        return std::nullopt;
    }
    return r;
}

HallOfFame::HallOfFame(std::filesystem::path folder) : path_(std::move(folder) / kFameFile) {}

bool HallOfFame::EnsureExists() const {
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) return std::filesystem::is_regular_file(path_, ec);
    {
        std::ofstream create(path_, std::ios::binary);
        if (!create.good()) return false;
    }
    // The new name is made to last, so a record appended to it is not lost with the name; where the folder
    // cannot be synced the file still exists for this run.
    SyncFolderOf(path_);
    return true;
}

bool HallOfFame::Append(const FameRecord& r) const {
    const std::optional<std::string> line = ToCp932(FormatRecord(r));
    if (!line || !EnsureExists()) return false;
    // A last line someone left without its line end must not run into the new record.
    bool needsBreak = false;
    {
        std::ifstream in(path_, std::ios::binary | std::ios::ate);
        if (in && in.tellg() > 0) {
            in.seekg(-1, std::ios::end);
            const int last = in.get();
            needsBreak = last != '\n' && last != '\r';
        }
    }
    {
        std::ofstream out(path_, std::ios::binary | std::ios::app);
        if (!out) return false;
        if (needsBreak) out << "\r\n";
        out << *line << "\r\n";
        out.flush();
        if (!out.good()) return false;
    }
    // A record the player has seen written stays through a power cut; one cut short in the middle is a
    // damaged line, which reading skips and the next record starts after.
    return SyncFile(path_);
}

std::vector<std::optional<FameRecord>> HallOfFame::Read() const {
    std::vector<std::optional<FameRecord>> records;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) return records;
    std::string bytes;
    try {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return records;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return records;  // a file that cannot be read is an empty hall, never a crash
    }
    return ParseFame(bytes);
}

std::vector<std::optional<FameRecord>> ParseFame(std::string_view bytes) {
    std::vector<std::optional<FameRecord>> records;
    // CP932 trail bytes are never 0x0A or 0x0D, so the raw bytes split into lines safely. A line ends in
    // CR LF, LF, or CR alone (as an old Macintosh editor leaves it).
    // Two bytes per character at most, eight short fields: anything longer holds a name no one could type,
    // and is not even converted.
    constexpr size_t kLongestLine = 2 * kNameMaxLength + 128;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        size_t next = end == std::string_view::npos ? rest.size() : end + 1;
        if (end != std::string_view::npos && rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
        rest.remove_prefix(next);
        records.push_back(line.size() > kLongestLine ? std::nullopt : ParseRecord(FromCp932(line)));
    }
    return records;
}

std::filesystem::path HallOfFame::BackupPath() const {
    return path_.parent_path() / kFameBackup;
}

bool HallOfFame::Erase() const {
    std::error_code ec;
    // An empty list (the window makes one as it opens) has nothing worth keeping, and leaves the backup of the
    // last real erase alone.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path_, ec)) &&
        std::filesystem::file_size(path_, ec) > 0 && !ec) {
        // One rename: the list is either still in place or wholly in the backup, never lost between them.
        std::filesystem::rename(path_, BackupPath(), ec);
        if (!ec) {
            SyncFolderOf(path_);
            return true;
        }
    }
    ec.clear();
    std::filesystem::remove(path_, ec);
    return !ec;
}

}  // namespace glimrow::persist
