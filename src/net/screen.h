// What a window shows of the turn in play, kept by the host as the turn goes: the portraits, the people
// met, the shop and its shelf, the message and the notices, the choices with their captions. A player who
// comes back (or joins late) in the middle of a turn gets it as steps that redraw exactly that on a
// window that saw none of the turn, after the turn's own start. Sounds, pauses and the game's changes are
// not kept: they happened already, and the view carries the game.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/scene.h"
#include "play/match.h"

namespace glimrow::net {

class Screen {
public:
    // An action the host broadcast, with the steps it showed: a new turn begins a clean screen.
    void Take(const play::Action& action, std::span<const Step> steps);
    void Take(const Step& step);
    void Clear() { *this = Screen{}; }
    // The steps that redraw it, in an order a window takes them in: pictures, texts, then choices.
    Scene Steps() const;

private:
    struct Button {
        std::string caption;  // the last one given this turn; empty: the window's own
        std::string tag;
        bool enabled = true;
        bool shown = false;
    };
    static constexpr std::size_t kSets = 8;
    static constexpr std::size_t kButtons = 5;    // the most of any set: the shelf's five pictures
    std::array<std::optional<Step>, 5> chara_{};  // ShowChara or ShowCharaPicture; none: hidden
    std::array<std::optional<Step>, 4> npc_{};
    std::optional<step::ShowShop> shop_;
    std::array<std::optional<step::ShowItem>, 5> items_{};
    std::vector<std::string> message_;  // the message and the lines appended to it
    std::array<std::optional<std::string>, 3> notices_{};
    std::array<std::array<Button, kButtons>, kSets> sets_{};
    std::array<int, kSets> focus_{};
};

}  // namespace glimrow::net
