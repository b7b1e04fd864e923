// The simple policies of the simulator.
#include "play/policy.h"

#include <array>

#include "play/strategy.h"

namespace glimrow::play {

// The header promises `options` is never empty, so the count passed to Draw is at least 1, and
// subtracting one turns the draw into a zero-based position in `options`.
std::size_t RandomPolicy::Choose(const GameState& /*m*/, Question /*q*/, std::span<const Option> options, Random& rnd) {
    return static_cast<std::size_t>(Draw(rnd, static_cast<int>(options.size())) - 1);
}

std::size_t FirstPolicy::Choose(const GameState& /*m*/, Question /*q*/, std::span<const Option> /*options*/,
                                Random& /*rnd*/) {
    // Position 0 is the first way in the up, right, down, left order, or the first choice shown;
    // the state and the draw are ignored.
    return 0;
}

namespace {
// The names MakePolicy accepts, in the same order; PolicyNames hands out a view of this static
// array.
constexpr std::array<std::string_view, 3> kNames{"random", "first", "computer"};
}

std::unique_ptr<Policy> MakePolicy(std::string_view name) {
    if (name == "random") return std::make_unique<RandomPolicy>();
    if (name == "first") return std::make_unique<FirstPolicy>();
    if (name == "computer") return std::make_unique<ComputerPolicy>();
    // Any other spelling, including a differently cased one or an empty name, gets nullptr.
    return nullptr;
}

std::span<const std::string_view> PolicyNames() {
    return kNames;
}

}  // namespace glimrow::play
