// The table of square kinds.
#include "squares/square.h"

#include <array>
#include <charconv>

#include "squares/events.h"
#include "squares/jobs.h"
#include "squares/pickups.h"
#include "squares/shops.h"

namespace glimrow {

namespace {
// clang-format off
constexpr std::array kSquareKinds = {
    //          kind     open          answer          resume
    SquareRules{kJob,    OpenJob,      AnswerJob,      nullptr},
    SquareRules{kEvent,  IbentIbent,   AnswerEvent,    nullptr},
    SquareRules{kPickUp, OpenPickUp,   AnswerPickUp,   nullptr},
    SquareRules{kShop,   OpenShop,     AnswerShop,     ResumeShop},
};
// clang-format on
}  // namespace

// The leading '0' check comes first because from_chars alone would read "01" as 1; it also turns
// "0" itself into 0.
int TagNumber(std::string_view tag) {
    if (tag.empty() || tag.front() == '0') return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), n);
    // "12" gives 12; "1a" stops early, so end falls short and the result is 0; "-3" parses but
    // fails n > 0; an overflowing text sets ec and gives 0.
    return ec == std::errc{} && end == tag.data() + tag.size() && n > 0 ? n : 0;
}

std::span<const SquareRules> SquareKinds() {
    return kSquareKinds;
}

// Scans the rows in table order and returns the first whose kind matches.
const SquareRules* FindSquareRules(int16_t kind) {
    for (const SquareRules& r : kSquareKinds) {
        if (r.kind == kind) return &r;
    }
    return nullptr;
}

}  // namespace glimrow
