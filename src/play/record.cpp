// Writing and reading the game record.
#include "play/record.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace glimrow::play {

namespace {

// "state Allno Monthno Weekno NowMonth NowWeek Chara Steps SquareKind OpenDir1..4"
constexpr int kStateFields = 12;
// "player k Imgno Str Int Cool Clear Like Money Love Love2 Mapx Mapy Computer Item1..34 name"
constexpr int kPlayerNumbers = 13 + kItemCount;

// Every value is written with a space before it, so the head word and its numbers come out
// separated by single spaces, with none at the line's end.
void Put(std::string& out, int64_t v) {
    out += ' ';
    out += std::to_string(v);
}

void StateLines(std::string& out, const GameState& m) {
    out += "state";
    // This order is the file format: the reader takes these eight values and then the four OpenDir
    // flags in exactly this sequence, which gives its 12 state fields.
    for (const int64_t v : {int64_t{m.Allno}, int64_t{m.Monthno}, int64_t{m.Weekno}, int64_t{m.NowMonth},
                            int64_t{m.NowWeek}, int64_t{m.Chara}, int64_t{m.Steps}, int64_t{m.SquareKind}}) {
        Put(out, v);
    }
    // OpenDir is written from index 1 to 4; index 0 is not part of the record.
    for (int k = 1; k <= 4; ++k) Put(out, m.OpenDir[static_cast<std::size_t>(k)]);
    out += '\n';
    // Every seat up to kMaxPlayers is written, not only the first Allno, and the reader expects
    // exactly that many player lines.
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const PlayerRecord& p = m.Player[static_cast<std::size_t>(k)];
        out += "player";
        for (const int64_t v : {int64_t{k}, int64_t{p.Imgno}, int64_t{p.Str}, int64_t{p.Int}, int64_t{p.Cool},
                                int64_t{p.Clear}, int64_t{p.Like}, int64_t{p.Money}, int64_t{p.Love}, int64_t{p.Love2},
                                int64_t{p.Mapx}, int64_t{p.Mapy}, int64_t{p.Computer ? 1 : 0}}) {
            Put(out, v);
        }
        for (int n = 1; n <= kItemCount; ++n) Put(out, p.Item[static_cast<std::size_t>(n)]);
        // The name comes last after one space; an empty name leaves a trailing space, which the
        // reader turns back into an empty last word.
        out += ' ';
        out += p.Name;
        out += '\n';
    }
}

// Next returns views into text_, so the words of one line are valid only until the next call to
// Next.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    // line_ counts every line read so far, including the one that failed.
    [[noreturn]] void Fail(const std::string& what) const {
        throw BadRecord("line " + std::to_string(line_) + ": " + what);
    }

    // The next line split into its words; the last word may keep its spaces (a name).
    std::vector<std::string_view> Next(std::size_t keepRest = 0) {
        text_.clear();
        ++line_;
        char c = 0;
        bool any = false;
        // The line is read one character at a time up to the newline. The length check runs before
        // each append, so a line of exactly kMaxRecordLine characters passes and one more fails.
        while (in_.get(c)) {
            any = true;
            if (c == '\n') break;
            if (text_.size() >= kMaxRecordLine) Fail("the line is longer than " + std::to_string(kMaxRecordLine));
            text_ += c;
        }
        // This fails only when not even one character could be read; a last line without a newline
        // is still accepted.
        if (!any) Fail("the record ends too soon");
        // A trailing carriage return is dropped so files with CRLF line ends read the same.
        if (!text_.empty() && text_.back() == '\r') text_.pop_back();
        std::vector<std::string_view> words;
        std::string_view rest = text_;
        while (true) {
            // The last word may be empty: a seat nobody plays has no name.
            if (keepRest != 0 && words.size() + 1 == keepRest) {
                // With keepRest 3, the text "a b c d" splits into "a", "b" and "c d".
                words.push_back(rest);
                break;
            }
            // Without keepRest, a trailing space ends the split with no empty word. A double space
            // gives an empty word, which Number then refuses.
            if (rest.empty()) break;
            const auto sp = rest.find(' ');
            words.push_back(rest.substr(0, sp));
            if (sp == std::string_view::npos) break;
            rest.remove_prefix(sp + 1);
        }
        return words;
    }

    // After "end\n" anything at all, even one more newline, counts as more input.
    bool AtEnd() { return in_.peek() == std::char_traits<char>::eof(); }

    template <typename T>
    T Number(std::string_view w, int64_t lo, int64_t hi, const char* what) const {
        int64_t v = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // The whole word must be consumed, so "12x", " 5" and a leading '+' are refused, as is a
        // value out of int64 range. The bounds are checked in int64 before the cast, so the cast
        // never narrows. The message quotes at most 32 characters of the word.
        if (w.empty() || ec != std::errc{} || end != w.data() + w.size() || v < lo || v > hi) {
            Fail(std::string(what) + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                 ", not \"" + std::string(w.substr(0, 32)) + "\"");
        }
        return static_cast<T>(v);
    }

    void Expect(const std::vector<std::string_view>& words, std::string_view head, std::size_t count) const {
        // The head word is checked before the count, and the count includes the head, so the
        // message gives count - 1 values.
        if (words.empty() || words[0] != head) Fail("expected \"" + std::string(head) + "\"");
        if (words.size() != count) {
            Fail("\"" + std::string(head) + "\" takes " + std::to_string(count - 1) + " values, not " +
                 std::to_string(words.size() - 1));
        }
    }

    GameState State() {
        GameState m;
        const auto w = Next();
        Expect(w, "state", 1 + kStateFields);
        // Allno is read first because it bounds Chara below.
        m.Allno = Number<int16_t>(w[1], 2, kMaxPlayers, "Allno");
        m.Monthno = Number<int16_t>(w[2], 1, 99, "Monthno");
        // Weekno takes any int16 value, while NowWeek is held to 1..4.
        m.Weekno = Number<int16_t>(w[3], INT16_MIN, INT16_MAX, "Weekno");
        m.NowMonth = Number<int16_t>(w[4], 1, 100, "NowMonth");
        m.NowWeek = Number<int16_t>(w[5], 1, 4, "NowWeek");
        m.Chara = Number<int16_t>(w[6], 1, m.Allno, "Chara");
        m.Steps = Number<int16_t>(w[7], 0, 6, "Steps");
        m.SquareKind = Number<int16_t>(w[8], 0, 4, "SquareKind");
        for (int k = 1; k <= 4; ++k) {
            m.OpenDir[static_cast<std::size_t>(k)] =
                Number<int16_t>(w[static_cast<std::size_t>(8 + k)], 0, 1, "OpenDir");
        }
        for (int k = 1; k <= kMaxPlayers; ++k) {
            // Passing 2 + kPlayerNumbers to Next keeps the rest of the line, spaces included, as
            // the name in the last word.
            const auto p = Next(2 + kPlayerNumbers);
            if (p.empty() || p[0] != "player") Fail("expected \"player\"");
            if (p.size() != 2 + kPlayerNumbers)
                Fail("a player line holds " + std::to_string(kPlayerNumbers) + " numbers and a name");
            // Because the lowest and highest allowed values are both k, the seats must appear in
            // order from 1 to kMaxPlayers.
            if (Number<int>(p[1], k, k, "the player's number") != k) Fail("players out of order");
            PlayerRecord& r = m.Player[static_cast<std::size_t>(k)];
            std::size_t i = 2;
            // Each call to n16 consumes the next word. The statements below must therefore follow
            // the order StateLines writes, or every later field shifts by one.
            auto n16 = [&](const char* what) { return Number<int16_t>(p[i++], INT16_MIN, INT16_MAX, what); };
            r.Imgno = Number<int16_t>(p[i++], 0, 4, "Imgno");
            r.Str = n16("Str");
            r.Int = n16("Int");
            r.Cool = n16("Cool");
            r.Clear = n16("Clear");
            r.Like = n16("Like");
            // Money is the one 32-bit field and takes its type's full range.
            r.Money = Number<int32_t>(p[i++], INT32_MIN, INT32_MAX, "Money");
            r.Love = n16("Love");
            r.Love2 = n16("Love2");
            r.Mapx = n16("Mapx");
            r.Mapy = n16("Mapy");
            // Only 0 and 1 are accepted, and the value is stored as a bool.
            r.Computer = Number<int>(p[i++], 0, 1, "Computer") == 1;
            for (int n = 1; n <= kItemCount; ++n)
                r.Item[static_cast<std::size_t>(n)] = Number<int16_t>(p[i++], 0, 1, "Item");
            // At this point i has passed 1 + kPlayerNumbers words, so p[i] is the last word, the
            // name.
            const std::string_view name = p[i];
            if (NameLength(name) > kNameMaxLength) Fail("the name is longer than " + std::to_string(kNameMaxLength));
            // Bytes below 0x20 and DEL are refused; bytes from 0x80 up pass, so UTF-8 names
            // survive.
            for (const char c : name) {
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail("the name holds a control character");
            }
            r.Name = std::string(name);
        }
        return m;
    }

private:
    std::istream& in_;
    std::string text_;
    int line_ = 0;
};

}  // namespace

// This is the same state block the record uses, with no header or action lines around it.
std::string StateText(const GameState& m) {
    std::string out;
    StateLines(out, m);
    return out;
}

std::string RecordText(const Record& r) {
    std::string out = "glimrow-record " + std::to_string(kRecordVersion) + "\nseed " + std::to_string(r.seed) + "\n";
    StateLines(out, r.start);
    // Each list is preceded by its length so the reader knows how many entries follow and can
    // bound them before reading.
    out += "loads " + std::to_string(r.loads.size()) + "\n";
    for (const GameState& g : r.loads) StateLines(out, g);
    out += "actions " + std::to_string(r.actions.size()) + "\n";
    for (const Action& a : r.actions) {
        // The two numbers mean something different for each kind: spins and face for a die, set
        // and index for a press. Pause and next carry no numbers.
        switch (a.kind) {
            case Action::Die:
                out += "die " + std::to_string(a.a) + " " + std::to_string(a.b);
                break;
            case Action::Walk:
                out += "walk " + std::to_string(a.a);
                break;
            case Action::Press:
                out += "press " + std::to_string(a.a) + " " + std::to_string(a.b);
                break;
            case Action::Pause:
                out += "pause";
                break;
            case Action::Next:
                out += "next";
                break;
            case Action::Period:
                out += "period " + std::to_string(a.a);
                break;
            case Action::Load:
                out += "load " + std::to_string(a.a);
                break;
        }
        out += '\n';
    }
    out += "end\n";
    return out;
}

// The record is read in the exact order RecordText writes it. Any deviation throws BadRecord with
// the line number.
Record ReadRecord(std::istream& in) {
    Reader rd(in);
    Record r;
    auto w = rd.Next();
    // The head word is tested on its own first, so a file that is not a record gets this plain
    // message rather than a count error from Expect.
    if (w.empty() || w[0] != "glimrow-record") rd.Fail("not a Glimrow Street game record");
    rd.Expect(w, "glimrow-record", 2);
    // The version only has to fall in 1..1000 to parse, but it must then equal kRecordVersion.
    if (rd.Number<int>(w[1], 1, 1000, "the version") != kRecordVersion) {
        rd.Fail("version " + std::string(w[1]) + " is not one this program reads (it reads " +
                std::to_string(kRecordVersion) + ")");
    }
    w = rd.Next();
    rd.Expect(w, "seed", 2);
    r.seed = 0;
    {
        // The seed is parsed directly into r.seed's own type, so its only range limit is that
        // type.
        const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), r.seed);
        if (w[1].empty() || ec != std::errc{} || end != w[1].data() + w[1].size()) rd.Fail("the seed is no number");
    }
    r.start = rd.State();
    w = rd.Next();
    rd.Expect(w, "loads", 2);
    // Each declared load is a full state block: one state line plus one line per seat.
    const auto loads = rd.Number<std::size_t>(w[1], 0, kMaxRecordLoads, "the number of loads");
    for (std::size_t k = 0; k < loads; ++k) r.loads.push_back(rd.State());
    w = rd.Next();
    rd.Expect(w, "actions", 2);
    const auto count = rd.Number<std::size_t>(w[1], 0, kMaxRecordActions, "the number of actions");
    // The reservation is capped at 65536, so a large declared count does not allocate memory
    // before its lines actually arrive; the vector still grows to the full count.
    r.actions.reserve(std::min<std::size_t>(count, 65536));
    for (std::size_t k = 0; k < count; ++k) {
        w = rd.Next();
        // Next returns no words for an empty line, so this check must come before w[0] is read.
        if (w.empty()) rd.Fail("an empty line where an action was expected");
        Action a;
        if (w[0] == "die") {
            rd.Expect(w, "die", 3);
            a = {Action::Die, rd.Number<int16_t>(w[1], 0, INT16_MAX, "the spins"),
                 rd.Number<int16_t>(w[2], 1, 6, "the face")};
        } else if (w[0] == "walk") {
            rd.Expect(w, "walk", 2);
            a = {Action::Walk, rd.Number<int16_t>(w[1], 0, 3, "the direction"), 0};
        } else if (w[0] == "press") {
            rd.Expect(w, "press", 3);
            // The set and index bounds come from the Panel constants.
            a = {Action::Press, rd.Number<int16_t>(w[1], 0, Panel::kSets - 1, "the set"),
                 rd.Number<int16_t>(w[2], 0, Panel::kMaxWidgets - 1, "the index")};
        } else if (w[0] == "pause") {
            rd.Expect(w, "pause", 1);
            a = {Action::Pause, 0, 0};
        } else if (w[0] == "next") {
            rd.Expect(w, "next", 1);
            a = {Action::Next, 0, 0};
        } else if (w[0] == "period") {
            rd.Expect(w, "period", 2);
            a = {Action::Period, rd.Number<int16_t>(w[1], 3, 99, "the period"), 0};
        } else if (w[0] == "load") {
            rd.Expect(w, "load", 2);
            // A load action may only refer to a state already read. With zero loads the upper
            // bound is -1, so any load line fails.
            a = {Action::Load, rd.Number<int16_t>(w[1], 0, static_cast<int64_t>(r.loads.size()) - 1, "the loaded game"),
                 0};
        } else {
            rd.Fail("unknown action \"" + std::string(w[0].substr(0, 32)) + "\"");
        }
        r.actions.push_back(a);
    }
    w = rd.Next();
    rd.Expect(w, "end", 1);
    // Anything after "end", even a blank line, is refused.
    if (!rd.AtEnd()) rd.Fail("more follows the end of the record");
    return r;
}

}  // namespace glimrow::play
