// Reading and writing the declared preferences.
#include "persist/preferences.h"

#include <charconv>
#include <cstdint>

namespace glimrow::persist {

namespace {

// Only whitespace gives an empty view; "  7\r\n" gives "7".
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Counts words up to the first empty one, so kLanguage gives 3; a word after a gap is never
// counted.
int WordCount(const std::array<std::string_view, 8>& words) {
    int n = 0;
    while (n < static_cast<int>(words.size()) && !words[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
}

// Under words a value is a place from 0 to the count minus one; otherwise least to most, both
// included.
bool InRange(const PreferenceRule& rule, int value) {
    if (rule.words != nullptr) return value >= 0 && value < WordCount(*rule.words);
    return value >= rule.least && value <= rule.most;
}

}  // namespace

int ParsePreference(const PreferenceRule& rule, const std::string* stored) {
    if (stored == nullptr) return rule.fallback;
    std::string_view text = Trimmed(*stored);
    if (rule.words != nullptr) {
        const int n = WordCount(*rule.words);
        // The trimmed text must equal a word exactly, so " ja " is 1 under kLanguage while "JA"
        // gives the fallback.
        for (int k = 0; k < n; ++k) {
            if (text == (*rule.words)[static_cast<std::size_t>(k)]) return k;
        }
        return rule.fallback;
    }
    // A plain decimal, with a sign at most; anything after it makes it no number.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left after the digits, as in "12abc", or no digits at all gives the fallback.
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) {
        return rule.fallback;
    }
    // Too long for any whole number is beyond the range at that end.
    if (error == std::errc::result_out_of_range) value = text.front() == '-' ? INT64_MIN : INT64_MAX;
    // Under kMusicVolume "150" and a number too long for 64 bits both end at 100, and "-3" at 0.
    if (value >= rule.least && value <= rule.most) return static_cast<int>(value);
    if (!rule.clamps) return rule.fallback;
    return value < rule.least ? rule.least : rule.most;
}

std::string FormatPreference(const PreferenceRule& rule, int value) {
    // Clamping comes first, so a clamped number is never replaced by the fallback; under
    // kDisplayScale 7 is out of range and is kept as "auto".
    if (rule.clamps && rule.words == nullptr)
        value = value < rule.least ? rule.least : value > rule.most ? rule.most : value;
    if (!InRange(rule, value)) value = rule.fallback;
    if (rule.words != nullptr) return std::string((*rule.words)[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

}  // namespace glimrow::persist
