// The story's bookkeeping as the match feeds it, and its compact text: fixed-width little-endian numbers
// in base64, so a 99-month game of four stays well under the size of a screenshot.
#include "play/history.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

#include "squares/items.h"
#include "squares/square.h"

namespace glimrow::play {

namespace {

// Buttons a square shows without a caption of its own keep the window's design caption; the log names
// them by it.
constexpr std::array<std::array<std::string_view, 4>, 8> kDesignCaptions{{
    {},                                                                         // Work
    {},                                                                         // Ibent
    {"声をかける", "やめておく"},                                               // Love
    {},                                                                         // Love2
    {"購入する", "店を出る"},                                                   // Shop
    {"日焼け 2000円", "美顔 5000円", "脱毛 10000円", "店を出る"},               // Shop2
    {"散髪 3000円", "ブリーチ＆カラー 10000円", "パーマ 20000円", "店を出る"},  // Shop3
    {},                                                                         // Item
}};

// The first byte of every encoded story; Decode rejects text whose first byte differs.
constexpr uint8_t kFormat = 1;

// Saturates instead of wrapping when deltas pile up: 32000 plus 1000 stays at 32767.
int16_t Sat16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// ---- the bytes ----

class Writer {
public:
    // Writes sizeof(T) bytes, least significant first, through the unsigned type, so negatives go
    // out as two's complement: int16_t -2 becomes FE FF.
    template <typename T>
    void Put(T v) {
        auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes.push_back(static_cast<uint8_t>(u & 0xFF));
            // One-byte types skip the shift; their loop ends after the single byte anyway.
            if constexpr (sizeof(T) > 1) u = static_cast<decltype(u)>(u >> 8);
        }
    }
    std::vector<uint8_t> bytes;
};

// Reads the little-endian layout Writer::Put produces, moving forward only. Every read past the
// end or out of range throws std::out_of_range, which Decode turns into no story.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : b_(b) {}
    template <typename T>
    T Get() {
        // at_ never passes the span's size, so the subtraction cannot wrap.
        if (b_.size() - at_ < sizeof(T)) throw std::out_of_range("short");
        std::make_unsigned_t<T> u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Each byte is widened to 64 bits before its shift, so shifting by 24 or more never
            // overflows an int.
            u = static_cast<decltype(u)>(u | static_cast<decltype(u)>(static_cast<uint64_t>(b_[at_ + i]) << (8 * i)));
        }
        at_ += sizeof(T);
        return static_cast<T>(u);
    }
    // A number that must lie in lo..hi.
    template <typename T>
    T In(int64_t lo, int64_t hi) {
        const T v = Get<T>();
        if (v < lo || v > hi) throw std::out_of_range("range");
        return v;
    }
    // The view points into the decoded bytes; Decode copies each caption into a string before
    // those bytes go away.
    std::string_view Bytes(std::size_t n) {
        if (b_.size() - at_ < n) throw std::out_of_range("short");
        const auto* p = reinterpret_cast<const char*>(b_.data() + at_);
        at_ += n;
        return {p, n};
    }
    // Decode requires every byte consumed; trailing bytes mean the text is not a story.
    bool done() const { return at_ == b_.size(); }

private:
    std::span<const uint8_t> b_;
    std::size_t at_ = 0;
};

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each three bytes become four characters, and a final group of one or two bytes is padded with
// '='. The single byte 0x01 gives n = 0x010000, indices 0 and 16, so "AQ==".
std::string ToBase64(const std::vector<uint8_t>& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const uint32_t n = (uint32_t{in[i]} << 16) | (i + 1 < in.size() ? uint32_t{in[i + 1]} << 8 : 0) |
                           (i + 2 < in.size() ? uint32_t{in[i + 2]} : 0);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < in.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

// Accepts only lengths that are a multiple of four, with '=' only in the third or fourth place of
// the last group and nothing but '=' after it. A padded place adds six zero bits, so "AQ==" gives
// back the one byte 0x01.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(in.size() / 4 * 3);
    for (std::size_t i = 0; i < in.size(); i += 4) {
        uint32_t n = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = in[i + k];
            uint32_t v = 0;
            if (c == '=' && i + 4 == in.size() && k >= 2) {
                ++pad;
            } else {
                if (pad > 0) return std::nullopt;
                const auto at = kBase64.find(c);
                if (at == std::string_view::npos) return std::nullopt;
                v = static_cast<uint32_t>(at);
            }
            n = (n << 6) | v;
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>((n >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n & 0xFF));
    }
    return out;
}

// A caption the game could have written: UTF-8 with no control characters.
bool PlainText(std::string_view s) {
    // Takes the sequence length from the lead byte: 1 for ASCII, 2, 3 or 4 for the 110, 1110 and
    // 11110 prefixes, 0 otherwise. It then rejects length 0, a sequence running past the end,
    // ASCII controls below 0x20, 0x7F, and continuation bytes not of the form 10xxxxxx.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > s.size() || (len == 1 && b < 0x20) || b == 0x7F) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

// Measures kStr..kLike index the five-value array and kMoney gives Money. Any other measure number
// gives Love.
int32_t Values::Get(int measure) const {
    if (measure >= kStr && measure <= kLike) return value[static_cast<std::size_t>(measure)];
    return measure == kMoney ? Money : Love;
}

Values ValuesOf(const PlayerRecord& p) {
    // Str, Int, Cool, Clear, Like: the same order as the deltas Ran adds and the CSV header.
    return Values{{p.Str, p.Int, p.Cool, p.Clear, p.Like}, p.Money, p.Love};
}

// itemValue alone does not count as a change; item, approaches or any nonzero amount does.
bool LogEntry::Changed() const {
    return std::any_of(value.begin(), value.end(), [](int16_t v) { return v != 0; }) || love != 0 || money != 0 ||
           item != 0 || approaches != 0;
}

// Compares only what Encode writes; square_, segment_ and shown_ are working state between steps.
bool History::operator==(const History& o) const {
    return players_ == o.players_ && marks_ == o.marks_ && values_ == o.values_ && log_ == o.log_ &&
           captions_ == o.captions_;
}

void History::Start(const GameState& m) {
    *this = History{};
    // Clamped, so a week's row never holds more than kMaxPlayers values.
    players_ = std::clamp<int>(m.Allno, 0, kMaxPlayers);
    AddWeek(m);
}

bool History::Fits(const GameState& m) const {
    // A story belongs to the game only when the player count matches and its newest week is the
    // week now in play.
    return !marks_.empty() && players_ == m.Allno &&
           marks_.back() == WeekMark{m.NowMonth, static_cast<int8_t>(m.NowWeek)};
}

const Values& History::At(std::size_t row, int cno) const {
    // values_ holds one row of players_ values per week: with four players, row 2 and player 3
    // give index 2*4+2 = 10. at() throws past the end.
    return values_.at(row * static_cast<std::size_t>(players_) + static_cast<std::size_t>(cno - 1));
}

std::string_view History::Caption(uint16_t id) const {
    // Ids count from 1 and 0 means no caption, so id 1 is captions_[0].
    return id >= 1 && id <= captions_.size() ? std::string_view(captions_[id - 1u]) : std::string_view();
}

void History::AddWeek(const GameState& m) {
    // Both stop together at kMaxWeeks, so values_ always holds players_ values per mark.
    if (marks_.size() >= kMaxWeeks) return;
    marks_.push_back({m.NowMonth, static_cast<int8_t>(m.NowWeek)});
    for (int k = 1; k <= players_; ++k) values_.push_back(ValuesOf(m.Player[static_cast<std::size_t>(k)]));
}

LogEntry& History::Begin(const GameState& m, LogEntry::Kind kind, int16_t subject) {
    // The oldest eighth gives way rather than the story growing without end.
    if (log_.size() >= kMaxEntries) {
        // segment_ moves back by the dropped count so it keeps naming the same entry, or 0 when
        // that entry went with the dropped ones.
        const std::size_t drop = kMaxEntries / 8;
        log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(drop));
        segment_ = segment_ > drop ? segment_ - drop : 0;
    }
    LogEntry& e = log_.emplace_back();
    e.month = m.NowMonth;
    e.week = static_cast<int8_t>(m.NowWeek);
    e.who = static_cast<int8_t>(m.Chara);
    e.subject = static_cast<int8_t>(subject);
    e.kind = kind;
    // Entries carry the square in play, which Opened sets and Passed clears.
    e.square = square_;
    return e;
}

// The entry a change of `subject` belongs to: the one its answer (or the square) began for that player,
// or a new line when there is none or it already names a possession.
LogEntry& History::For(const GameState& m, int16_t subject, bool item) {
    // Looks back only to the start of the current segment (the square or answer in progress). A
    // possession change skips entries that already name one, so each entry holds at most one
    // possession.
    for (std::size_t i = log_.size(); i > segment_; --i) {
        LogEntry& e = log_[i - 1];
        if (e.subject == subject && (!item || e.item == 0)) return e;
    }
    // A new line for the current player takes the segment head's kind and caption. One for another
    // player, or with no segment open, is a plain Change without caption.
    const bool own = subject == m.Chara && segment_ < log_.size();
    const LogEntry::Kind kind = own ? log_[segment_].kind : LogEntry::Change;
    const uint16_t caption = own ? log_[segment_].caption : 0;
    LogEntry& e = Begin(m, kind, subject);
    e.caption = caption;
    return e;
}

uint16_t History::CaptionId(std::string_view caption) {
    if (caption.empty()) return 0;
    // The cut happens before the lookup, so captions that differ only past kMaxCaptionBytes bytes
    // share one id.
    if (caption.size() > kMaxCaptionBytes) caption = caption.substr(0, kMaxCaptionBytes);
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        if (captions_[i] == caption) return static_cast<uint16_t>(i + 1);
    }
    // A full table answers 0, so the entry is logged with no caption.
    if (captions_.size() >= kMaxCaptions) return 0;
    captions_.emplace_back(caption);
    return static_cast<uint16_t>(captions_.size());
}

void History::Opened(const GameState& m, int16_t kind) {
    // Does nothing until Start has recorded a week; the same guard stands in every method the
    // match calls.
    if (marks_.empty()) return;
    square_ = static_cast<int8_t>(kind);
    // Cleared so buttons shown on the previous square cannot name this square's answers.
    shown_ = {};
    Begin(m, LogEntry::Square, m.Chara);
    segment_ = log_.size() - 1;
}

void History::Ran(const GameState& m, const Step& s) {
    if (marks_.empty() || m.Chara < 1 || m.Chara > players_) return;
    auto valid = [&](int16_t cno) { return cno >= 1 && cno <= players_; };
    if (const auto* c = std::get_if<step::ShowChoices>(&s)) {
        // Keeps each shown button's caption id per button set. A button without its own caption
        // takes the set's design caption from kDesignCaptions.
        auto& ids = shown_[static_cast<std::size_t>(c->set)];
        const auto& design = kDesignCaptions[static_cast<std::size_t>(c->set)];
        for (std::size_t i = 0; i < ids.size() && i < c->choices.size(); ++i) {
            const std::string_view caption = c->choices[i].caption.view();
            ids[i] = CaptionId(caption.empty() ? design[i] : caption);
        }
    } else if (const auto* a = std::get_if<step::ApplyState>(&s)) {
        // An all-zero delta adds no entry.
        if (!valid(a->cno) || a->delta == StateDelta{}) return;
        LogEntry& e = For(m, a->cno, false);
        const StateDelta& d = a->delta;
        const std::array<int16_t, 5> add{d.Str, d.Int, d.Cool, d.Clear, d.Like};
        for (std::size_t k = 0; k < 5; ++k) e.value[k] = Sat16(int32_t{e.value[k]} + add[k]);
        e.love = Sat16(int32_t{e.love} + d.Love);
        // Money is summed in 64 bits and clamped to the 32-bit field.
        e.money = static_cast<int32_t>(std::clamp<int64_t>(int64_t{e.money} + d.Money, INT32_MIN, INT32_MAX));
    } else if (const auto* f = std::get_if<step::SetItemFlag>(&s)) {
        if (!valid(f->cno) || !IsPossession(f->item)) return;
        LogEntry& e = For(m, f->cno, true);
        e.item = static_cast<int8_t>(f->item);
        e.itemValue = static_cast<int8_t>(f->value == 1 ? 1 : 0);
    } else if (const auto* c2 = std::get_if<step::CountApproach>(&s)) {
        if (!valid(c2->cno)) return;
        LogEntry& e = For(m, c2->cno, false);
        // Counts stop at 255, the byte Encode writes.
        if (e.approaches < UINT8_MAX) ++e.approaches;
    }
}

void History::Pressed(const GameState& m, const Session& s, ButtonSet set, int index) {
    if (marks_.empty() || index < 0 || index >= 5) return;
    uint16_t caption = 0;
    // Possession buttons are named by the good on that shelf place. Other sets name only indices 0
    // to 3 from shown_, so index 4 gets caption 0.
    if (set == ButtonSet::Item) {
        const int good = s.shelfItems[static_cast<std::size_t>(index)];
        if (IsGood(good)) caption = CaptionId(GoodOf(good).name);
    } else if (index < 4) {
        caption = shown_[static_cast<std::size_t>(set)][static_cast<std::size_t>(index)];
    }
    LogEntry& e = Begin(m, set == ButtonSet::Item ? LogEntry::Look : LogEntry::Answer, m.Chara);
    e.caption = caption;
    // Opens a segment at this answer, so the changes that follow attach to it.
    segment_ = log_.size() - 1;
}

void History::Passed(const GameState& m, TurnPass pass) {
    if (marks_.empty()) return;
    square_ = 0;
    // Closes the segment, so the next change starts a new line. Passing to the next player keeps
    // the week, and any other pass records the new week's row.
    segment_ = log_.size();
    if (pass != TurnPass::NextPlayer) AddWeek(m);
}

void History::Loaded(const GameState& m) {
    // A story that does not fit the loaded game is replaced by a fresh one starting at the loaded
    // week.
    if (!Fits(m)) Start(m);
    square_ = 0;
    segment_ = log_.size();
}

std::size_t History::Bytes() const {
    std::size_t n = sizeof(*this) + marks_.capacity() * sizeof(WeekMark) + values_.capacity() * sizeof(Values) +
                    log_.capacity() * sizeof(LogEntry) + captions_.capacity() * sizeof(std::string);
    // Counts a caption's buffer only when its capacity plus terminator exceeds the string object's
    // own size. Shorter ones are taken as held inside the object.
    for (const std::string& c : captions_) n += c.capacity() + 1 > sizeof(std::string) ? c.capacity() + 1 : 0;
    return n;
}

// Layout: format, players, weeks (month, week, then each player's seven measures), captions (length,
// bytes), entries (date, who, subject, kind, square, caption, a mask of the changes present, then those
// changes).
std::string History::Encode() const {
    Writer w;
    w.Put<uint8_t>(kFormat);
    w.Put<uint8_t>(static_cast<uint8_t>(players_));
    w.Put<uint16_t>(static_cast<uint16_t>(marks_.size()));
    for (std::size_t r = 0; r < marks_.size(); ++r) {
        w.Put<uint8_t>(static_cast<uint8_t>(marks_[r].month));
        w.Put<uint8_t>(static_cast<uint8_t>(marks_[r].week));
        for (int k = 1; k <= players_; ++k) {
            const Values& v = At(r, k);
            for (int16_t x : v.value) w.Put<int16_t>(x);
            w.Put<int32_t>(v.Money);
            w.Put<int16_t>(v.Love);
        }
    }
    w.Put<uint16_t>(static_cast<uint16_t>(captions_.size()));
    for (const std::string& c : captions_) {
        // One length byte suffices, since CaptionId cuts captions to kMaxCaptionBytes.
        w.Put<uint8_t>(static_cast<uint8_t>(c.size()));
        for (char ch : c) w.Put<uint8_t>(static_cast<uint8_t>(ch));
    }
    w.Put<uint32_t>(static_cast<uint32_t>(log_.size()));
    for (const LogEntry& e : log_) {
        w.Put<uint8_t>(static_cast<uint8_t>(e.month));
        w.Put<uint8_t>(static_cast<uint8_t>(e.week));
        // who in the low four bits and subject in the high four: who 2 with subject 3 gives 0x32.
        // Decode splits them back with & 0x0F and >> 4.
        w.Put<uint8_t>(static_cast<uint8_t>(e.who | (e.subject << 4)));
        w.Put<uint8_t>(static_cast<uint8_t>(e.kind | (e.square << 4)));
        w.Put<uint16_t>(e.caption);
        uint8_t mask = 0;
        // Bits 0 to 4 mark the five measures, 0x20 money, 0x40 love and 0x80 possession or
        // approaches. Only marked fields follow, so a money-only entry takes 7 header bytes plus
        // 4.
        for (std::size_t k = 0; k < 5; ++k) mask |= e.value[k] != 0 ? uint8_t(1u << k) : 0;
        mask |= e.money != 0 ? 0x20 : 0;
        mask |= e.love != 0 ? 0x40 : 0;
        mask |= e.item != 0 || e.approaches != 0 ? 0x80 : 0;
        w.Put<uint8_t>(mask);
        for (std::size_t k = 0; k < 5; ++k) {
            if (e.value[k] != 0) w.Put<int16_t>(e.value[k]);
        }
        if (e.money != 0) w.Put<int32_t>(e.money);
        if (e.love != 0) w.Put<int16_t>(e.love);
        // Possession, its value and the approach count travel together whenever either possession
        // or approaches is nonzero.
        if ((mask & 0x80) != 0) {
            w.Put<uint8_t>(static_cast<uint8_t>(e.item));
            w.Put<uint8_t>(static_cast<uint8_t>(e.itemValue));
            w.Put<uint8_t>(e.approaches);
        }
    }
    return ToBase64(w.bytes);
}

std::optional<History> History::Decode(std::string_view text) {
    // Far beyond any game's story: a longer text is not one.
    if (text.size() > 8u << 20) return std::nullopt;
    const auto bytes = FromBase64(text);
    if (!bytes) return std::nullopt;
    History h;
    try {
        Reader r(*bytes);
        if (r.Get<uint8_t>() != kFormat) return std::nullopt;
        // A story needs at least two players and at least one week.
        h.players_ = r.In<uint8_t>(2, kMaxPlayers);
        const std::size_t weeks = r.In<uint16_t>(1, kMaxWeeks);
        h.marks_.reserve(weeks);
        h.values_.reserve(weeks * static_cast<std::size_t>(h.players_));
        for (std::size_t i = 0; i < weeks; ++i) {
            WeekMark mark;
            mark.month = r.In<uint8_t>(1, 100);
            mark.week = static_cast<int8_t>(r.In<uint8_t>(1, 4));
            // Week after week, in the calendar's order.
            if (!h.marks_.empty() && (mark.month * 4 + mark.week <= h.marks_.back().month * 4 + h.marks_.back().week))
                return std::nullopt;
            h.marks_.push_back(mark);
            for (int k = 0; k < h.players_; ++k) {
                Values v;
                for (int16_t& x : v.value) x = r.Get<int16_t>();
                v.Money = r.Get<int32_t>();
                v.Love = r.Get<int16_t>();
                h.values_.push_back(v);
            }
        }
        const std::size_t captions = r.In<uint16_t>(0, kMaxCaptions);
        for (std::size_t i = 0; i < captions; ++i) {
            // Each caption takes 1 to kMaxCaptionBytes bytes and must pass PlainText.
            const std::string_view c = r.Bytes(r.In<uint8_t>(1, kMaxCaptionBytes));
            if (!PlainText(c)) return std::nullopt;
            h.captions_.emplace_back(c);
        }
        const std::size_t entries = r.In<uint32_t>(0, kMaxEntries);
        h.log_.reserve(entries);
        const WeekMark last = h.marks_.back();
        for (std::size_t i = 0; i < entries; ++i) {
            LogEntry e;
            e.month = r.In<uint8_t>(1, 100);
            e.week = static_cast<int8_t>(r.In<uint8_t>(1, 4));
            // No entry may be dated after the last recorded week.
            if (e.month * 4 + e.week > last.month * 4 + last.week) return std::nullopt;
            const auto players = r.Get<uint8_t>();
            e.who = static_cast<int8_t>(players & 0x0F);
            e.subject = static_cast<int8_t>(players >> 4);
            const auto kinds = r.Get<uint8_t>();
            // The kind may not exceed Look, and the square may not exceed kShop.
            if ((kinds & 0x0F) > LogEntry::Look || (kinds >> 4) > kShop) return std::nullopt;
            e.kind = static_cast<LogEntry::Kind>(kinds & 0x0F);
            e.square = static_cast<int8_t>(kinds >> 4);
            // Ids range up to the caption count, so every nonzero id resolves in Caption.
            e.caption = r.In<uint16_t>(0, static_cast<int64_t>(captions));
            // who and subject must both be players of this story.
            if (e.who < 1 || e.who > h.players_ || e.subject < 1 || e.subject > h.players_) return std::nullopt;
            const auto mask = r.Get<uint8_t>();
            for (std::size_t k = 0; k < 5; ++k) {
                if ((mask & (1u << k)) != 0) e.value[k] = r.Get<int16_t>();
            }
            if ((mask & 0x20) != 0) e.money = r.Get<int32_t>();
            if ((mask & 0x40) != 0) e.love = r.Get<int16_t>();
            if ((mask & 0x80) != 0) {
                e.item = static_cast<int8_t>(r.In<uint8_t>(0, kItemCount));
                e.itemValue = static_cast<int8_t>(r.In<uint8_t>(0, 1));
                e.approaches = r.Get<uint8_t>();
            }
            h.log_.push_back(e);
        }
        if (!r.done()) return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    // Nothing open after a decode, so the next change starts a new line, as after Passed.
    h.segment_ = h.log_.size();
    return h;
}

std::string History::Csv(const GameState& m) const {
    std::string out = "month,week,player,name,Str,Int,Cool,Clear,Like,Money,Love\n";
    for (std::size_t r = 0; r < marks_.size(); ++r) {
        for (int k = 1; k <= players_; ++k) {
            // A name is quoted, its quotes doubled, so any name stays one field.
            std::string name;
            // Names come from the game passed in, not the story. Quotes are doubled, so Ann "A"
            // becomes "Ann ""A""".
            for (char c : m.Player[static_cast<std::size_t>(k)].Name)
                name += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += std::to_string(marks_[r].month) + "," + std::to_string(marks_[r].week) + "," + std::to_string(k) +
                   ",\"" + name + "\"";
            const Values& v = At(r, k);
            for (int measure = 0; measure < kMeasures; ++measure) out += "," + std::to_string(v.Get(measure));
            out += "\n";
        }
    }
    return out;
}

}  // namespace glimrow::play
