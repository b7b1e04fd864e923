// The table of square kinds.
#include "squares/square.h"

#include <array>

#include "squares/events.h"
#include "squares/jobs.h"
#include "squares/shops.h"
#include "squares/pickups.h"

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

std::span<const SquareRules> SquareKinds() {
    return kSquareKinds;
}

const SquareRules* FindSquareRules(int16_t kind) {
    for (const SquareRules& r : kSquareKinds) {
        if (r.kind == kind) return &r;
    }
    return nullptr;
}

}  // namespace glimrow
