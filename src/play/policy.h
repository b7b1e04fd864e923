// How a player without hands decides: which way to walk at each step, and which of the choices a
// square shows to take. The headless simulator seats one policy per player; a computer player can too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "play/panel.h"
#include "squares/square.h"

namespace glimrow::play {


enum class Question : int8_t {
    Direction,  // options are directions (index kUp..kLeft), the open ones less the way back
    Choice,     // options are the visible, enabled choices of the square: shelf pictures, then buttons
};

// What a player sees besides the game state: the square being played and its choices as they stand.
// Any of them may be missing (a walk has no square); a policy that looks must cope.
struct Situation {
    const SquareRules* square = nullptr;
    const Session* session = nullptr;
    const Panel* panel = nullptr;
};

class Policy {
public:
    virtual ~Policy() = default;
    virtual std::string_view Name() const = 0;
    // The position in `options` (never empty) of the option taken. `rnd` is the policy's own source,
    // so a policy that draws never shifts the draws of the game.
    virtual std::size_t Choose(const GameState& m, Question q, std::span<const Option> options, Random& rnd) = 0;
    // The same with the square in view; a policy that does not look at it answers as Choose does.
    virtual std::size_t ChooseOn(const GameState& m, const Situation& /*at*/, Question q,
                                 std::span<const Option> options, Random& rnd) {
        return Choose(m, q, options, rnd);
    }
};

// Every option equally likely.
class RandomPolicy final : public Policy {
public:
    std::string_view Name() const override { return "random"; }
    std::size_t Choose(const GameState& m, Question q, std::span<const Option> options, Random& rnd) override;
};

// Always the first option: the first open way (up, right, down, left), the first button.
class FirstPolicy final : public Policy {
public:
    std::string_view Name() const override { return "first"; }
    std::size_t Choose(const GameState& m, Question q, std::span<const Option> options, Random& rnd) override;
};

// The policy of that name, or nullptr for a name that is none of PolicyNames().
std::unique_ptr<Policy> MakePolicy(std::string_view name);
std::span<const std::string_view> PolicyNames();

}  // namespace glimrow::play
