// The choice widgets of the main window as a player sees them, and a choice among them. The match keeps
// one panel; the policies read it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/scene.h"

namespace glimrow::play {

struct Option {
    ButtonSet set = ButtonSet::Work;  // not used for a direction
    int index = 0;                    // the direction, or the button (shelf slot) within its set
    bool operator==(const Option&) const = default;
};

// Which choices are shown and which enabled. Shown widgets are hidden when the turn ends; the enabled
// state stays, as a button's does.
class Panel {
public:
    static constexpr int kSets = 8;
    static constexpr int kMaxWidgets = 5;

    // The choice steps (ShowChoices, EnableChoice, HideChoices, ShowItem, HideItem); others pass by.
    void Apply(const Step& s);
    bool Usable(ButtonSet set, int index) const;
    bool AnyShown() const;
    // What NextChara does to the choices.
    void HideAll();
    // One widget as a window shows it, for a panel read off the window's own widgets.
    void Set(ButtonSet set, int index, bool shown, bool enabled);
    // Every usable choice: the shelf pictures, then the button sets in ButtonSet order, each in index order.
    void Options(std::vector<Option>& out) const;

    // How many widgets a set has in the window (btn_Work(0..1), btn_Shop2(0..3), pic_Item(0..4), ...).
    static int Count(ButtonSet set);

    bool operator==(const Panel&) const = default;

private:
    // One bit per widget of a set, bit i for widget i.
    static uint8_t Bit(ButtonSet set, int index);  // 0 for a widget the set does not have
    std::array<uint8_t, kSets> shown_{};
    std::array<uint8_t, kSets> enabled_ = [] {
        std::array<uint8_t, kSets> all{};
        all.fill(0xFF);
        return all;
    }();
};

}  // namespace glimrow::play
