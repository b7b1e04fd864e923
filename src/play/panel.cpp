// The choice widgets as a player sees them.
#include "play/panel.h"

namespace glimrow::play {

// A ButtonSet value outside the cases has 0 widgets, so Bit gives 0 for any of its indexes.
int Panel::Count(ButtonSet set) {
    switch (set) {
        case ButtonSet::Item:
            return 5;
        case ButtonSet::Shop2:
        case ButtonSet::Shop3:
            return 4;
        case ButtonSet::Work:
        case ButtonSet::Ibent:
        case ButtonSet::Love:
        case ButtonSet::Love2:
        case ButtonSet::Shop:
            return 2;
    }
    return 0;
}

uint8_t Panel::Bit(ButtonSet set, int index) {
    // An index outside the set gives 0, and every bit operation then leaves the masks unchanged.
    // For example, Shop2 with index 4 has Count 4 and so gets no bit.
    return index >= 0 && index < Count(set) ? static_cast<uint8_t>(1u << index) : uint8_t{0};
}

void Panel::Apply(const Step& s) {
    auto put = [](uint8_t& bits, uint8_t bit, bool on) {
        bits = static_cast<uint8_t>(on ? (bits | bit) : (bits & ~bit));
    };
    // Showing only ORs bits into shown_, so a widget shown earlier and not in this list stays
    // shown. The enabled state is set for each listed choice.
    if (const auto* c = std::get_if<step::ShowChoices>(&s)) {
        // As the window does: choices beyond the set's buttons are left out.
        const auto set = static_cast<std::size_t>(c->set);
        for (int k = 0; k < static_cast<int>(c->choices.size()); ++k) {
            const uint8_t bit = Bit(c->set, k);
            put(enabled_[set], bit, c->choices[static_cast<std::size_t>(k)].enabled);
            shown_[set] |= bit;
        }
    } else if (const auto* e = std::get_if<step::EnableChoice>(&s)) {
        put(enabled_[static_cast<std::size_t>(e->set)], Bit(e->set, e->index), e->enabled);
    } else if (const auto* h = std::get_if<step::HideChoices>(&s)) {
        // Hiding clears only shown_. Each widget keeps its enabled bit for the next time it is
        // shown.
        shown_[static_cast<std::size_t>(h->set)] = 0;
    } else if (const auto* si = std::get_if<step::ShowItem>(&s)) {
        // Showing a shelf slot leaves its enabled bit as it was.
        shown_[static_cast<std::size_t>(ButtonSet::Item)] |= Bit(ButtonSet::Item, si->slot);
    } else if (const auto* hi = std::get_if<step::HideItem>(&s)) {
        put(shown_[static_cast<std::size_t>(ButtonSet::Item)], Bit(ButtonSet::Item, hi->slot), false);
    }
}

bool Panel::Usable(ButtonSet set, int index) const {
    const uint8_t bit = Bit(set, index);
    const auto i = static_cast<std::size_t>(set);
    // A choice is usable only when it is both shown and enabled. The enabled bits start all set,
    // so a newly shown widget is usable unless a step disabled it.
    return (shown_[i] & enabled_[i] & bit) != 0;
}

bool Panel::AnyShown() const {
    for (const uint8_t bits : shown_) {
        if (bits != 0) return true;
    }
    return false;
}

void Panel::Set(ButtonSet set, int index, bool shown, bool enabled) {
    const uint8_t bit = Bit(set, index);
    const auto i = static_cast<std::size_t>(set);
    shown_[i] = static_cast<uint8_t>(shown ? (shown_[i] | bit) : (shown_[i] & ~bit));
    enabled_[i] = static_cast<uint8_t>(enabled ? (enabled_[i] | bit) : (enabled_[i] & ~bit));
}

void Panel::HideAll() {
    // Enabled bits survive a hide, just as a button's enabled state does.
    shown_.fill(0);
}

// Options appends to out and does not clear it first.
void Panel::Options(std::vector<Option>& out) const {
    // The shelf first: a good is picked before the buttons that buy it.
    static constexpr std::array<ButtonSet, kSets> kOrder{ButtonSet::Item,  ButtonSet::Work,  ButtonSet::Ibent,
                                                         ButtonSet::Love,  ButtonSet::Love2, ButtonSet::Shop,
                                                         ButtonSet::Shop2, ButtonSet::Shop3};
    for (const ButtonSet set : kOrder) {
        const auto i = static_cast<std::size_t>(set);
        // For example, if Work has shown 0b11 and enabled 0b10, usable is 0b10, and only {Work, 1}
        // is added.
        const unsigned usable = shown_[i] & enabled_[i];
        if (usable == 0) continue;
        for (int k = 0; k < Count(set); ++k) {
            if ((usable >> k) & 1u) out.push_back({set, k});
        }
    }
}

}  // namespace glimrow::play
