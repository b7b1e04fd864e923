// Reads the status and money notices of outcome texts back into numbers, so tests can check that a
// notice names exactly the change an outcome makes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimrow::notices {

inline const std::vector<std::pair<std::string, int>> kStatusNames = {
    {"体力", 0}, {"知力", 1}, {"カッコよさ", 2}, {"清潔感", 3}, {"好感度", 4}};

inline bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

inline std::optional<int> ConsumeNumber(std::string_view& s) {
    size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    if (n == 0) return std::nullopt;
    const int v = std::stoi(std::string(s.substr(0, n)));
    s.remove_prefix(n);
    return v;
}

// "体力、カッコよさが2UP", "体力が2DOWN、好感度が1UP": groups of names sharing one change. With
// `amountWithoutGa` the one form written without が ("好感度1UP") reads too. Returns the change of Str,
// Int, Cool, Clear, Like, or nullopt when the text does not read so.
inline std::optional<std::array<int, 5>> ParseStatusNotice(std::string_view s, bool amountWithoutGa = false) {
    std::array<int, 5> change{};
    std::array<bool, 5> named{};
    while (!s.empty()) {
        std::vector<int> group;
        for (;;) {
            int found = -1;
            for (const auto& [name, index] : kStatusNames) {
                if (ConsumePrefix(s, name)) {
                    found = index;
                    break;
                }
            }
            if (found < 0 || named[found]) return std::nullopt;
            named[found] = true;
            group.push_back(found);
            if (ConsumePrefix(s, "が") || (amountWithoutGa && !s.empty() && s[0] >= '0' && s[0] <= '9')) break;
            if (!ConsumePrefix(s, "、")) return std::nullopt;
        }
        const auto amount = ConsumeNumber(s);
        if (!amount) return std::nullopt;
        int sign = 0;
        if (ConsumePrefix(s, "UP")) sign = 1;
        if (sign == 0 && ConsumePrefix(s, "DOWN")) sign = -1;
        if (sign == 0) return std::nullopt;
        for (int index : group) change[index] = sign * *amount;
        if (!s.empty() && !ConsumePrefix(s, "、")) return std::nullopt;
    }
    return change;
}

}  // namespace glimrow::notices
