// The list of the content's texts, gathered from every catalogue and the ceremony.
#include "squares/sources.h"

#include <algorithm>
#include <string_view>

#include "core/ceremony.h"

namespace glimrow {

// Each catalogue appends its texts in turn and the ceremony's strings are moved in after them; the
// order does not matter, since the lines are sorted below.
std::vector<std::string> ContentSources() {
    std::vector<std::string> all;
    JobSources(all);
    EventSources(all);
    PickUpSources(all);
    GoodsSources(all);
    ShopSources(all);
    for (std::string& s : ceremony::Sources()) all.push_back(std::move(s));

    std::vector<std::string> lines;
    constexpr std::string_view kLineBreak = "\r\n";
    for (const std::string& text : all) {
        const std::string_view v = text;
        // Cuts each text at every "\r\n": "A\r\n\r\nB" gives "A", "" and "B", and the empty piece
        // is dropped, as is the empty tail after a final break.
        for (std::size_t from = 0;;) {
            const std::size_t to = v.find(kLineBreak, from);
            const std::string_view line = v.substr(from, to == std::string_view::npos ? v.npos : to - from);
            if (!line.empty()) lines.emplace_back(line);
            if (to == std::string_view::npos) break;
            from = to + kLineBreak.size();
        }
    }
    // Sorting first puts equal lines next to each other, so unique removes every repeat and each
    // line is kept once.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace glimrow
