// The computer player: it walks towards the squares worth most to it and answers every square by the
// expected effect of each choice on the awards it can still win, each choice played out through the
// square's own rules on a copy of the game. No Qt here: the main window and the simulator seat it alike.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "play/policy.h"

namespace glimrow::play {

// What a computer keeps after anything it buys: the most a date can cost, so a pick-up that works
// out can always be paid for.
inline constexpr int32_t kDateReserve = 10000;

// What a game state is worth to player cno: the awards he can expect to hold at the end, each by how
// far he leads or trails its best rival against how far values can still move in the turns left, and
// less when he could not pay for a date.
double Worth(const GameState& m, int16_t cno);

class ComputerPolicy final : public Policy {
public:
    std::string_view Name() const override { return "computer"; }
    // Without the square in view only the walk is judged; a square's first choice is taken.
    std::size_t Choose(const GameState& m, Question q, std::span<const Option> options, Random& rnd) override;
    std::size_t ChooseOn(const GameState& m, const Situation& at, Question q, std::span<const Option> options,
                         Random& rnd) override;

    // The expected worth (as Worth counts it) after each option; an option never to be taken is far
    // below every other. The choice is the best of these.
    std::vector<double> Expect(const GameState& m, const Situation& at, Question q, std::span<const Option> options,
                               Random& rnd);

private:
    std::vector<double> ExpectWalk(const GameState& m, std::span<const Option> options, Random& rnd);
    std::vector<double> ExpectChoice(const GameState& m, const Situation& at, std::span<const Option> options,
                                     Random& rnd);

    // The worth of landing on each square kind 1..4, kept for the walk of one turn.
    struct KindWorth {
        std::vector<int64_t> key;  // the game as it stood when they were judged: the walk changes none of it
        std::array<double, 5> worth{};
    };
    KindWorth kinds_;
};

}  // namespace glimrow::play
