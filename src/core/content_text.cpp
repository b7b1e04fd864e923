// The content's texts through the game's one translation hook.
#include "core/content_text.h"

#include <array>
#include <charconv>

namespace glimrow {

namespace {

// The separator that ContentText and TranslateLines split on.
constexpr std::string_view kLineBreak = "\r\n";

// 24 chars hold any int64 with its sign. The sign is removed before grouping; otherwise -123 would
// become "-,123". For 1234567, commas go before digits 2 and 5, giving 1,234,567.
void AppendNumber(std::string& out, int64_t n, bool grouped) {
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    std::string_view d(digits.data(), static_cast<std::size_t>(end - digits.data()));
    if (!grouped) {
        out.append(d);
        return;
    }
    if (!d.empty() && d.front() == '-') {
        out.push_back('-');
        d.remove_prefix(1);
    }
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(d[i]);
    }
}

}  // namespace

Text ContentText(std::string_view source) {
    // Without translation, or for an empty source, the source itself is viewed unchanged.
    if (!Translating() || source.empty()) return Text::Fixed(source);
    if (source.find(kLineBreak) == std::string_view::npos) return Tr(kContentContext, source);
    bool translated = false;
    // A text of several lines is used only if every line was translated; otherwise the Japanese is
    // kept whole.
    std::string lines = TranslateLines(source, translated);
    return translated ? Text(std::move(lines)) : Text::Fixed(source);
}

std::string ContentString(std::string_view source) {
    return ContentText(source).str();
}

std::string Fill(std::string_view pattern, std::span<const Inserted> inserted, bool grouped) {
    std::string out;
    out.reserve(pattern.size() + 16 * inserted.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only %1..%9 are placeholders; "%0", "%x" or a trailing % are copied as they are.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            ++i;
            if (k >= inserted.size()) continue;  // a placeholder with nothing to fill shows nothing
            const Inserted& x = inserted[k];
            if (x.isNumber) {
                AppendNumber(out, x.number, grouped);
            } else {
                out.append(x.text);
            }
            continue;
        }
        out.push_back(c);
    }
    return out;
}

// Empty lines are skipped, but their breaks are kept: "A\r\n\r\nB" becomes A', CR LF, CR LF, B'.
std::string TranslateLines(std::string_view source, bool& translated) {
    translated = false;
    if (!Translating()) return {};
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t to = source.find(kLineBreak, from);
        const std::string_view line =
            source.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
        if (!line.empty()) {
            const Text t = Tr(kContentContext, line);
            if (!t.owned()) return {};  // one untranslated line keeps the whole text Japanese
            out.append(t.view());
        }
        if (to == std::string_view::npos) break;
        out.append(kLineBreak);
        from = to + kLineBreak.size();
    }
    translated = true;
    return out;
}

std::string ContentFormat(std::string_view source, std::span<const Inserted> inserted) {
    bool translated = false;
    const std::string english = TranslateLines(source, translated);
    // The template is translated with its placeholders in place and filled afterwards; 10000 shows
    // as 10,000 in a translation and as 10000 in the Japanese.
    return translated ? Fill(english, inserted, true) : Fill(source, inserted, false);
}

}  // namespace glimrow
