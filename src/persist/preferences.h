// The player's preferences kept in the settings store between runs. Each is declared once below, with
// where the file keeps it, the value it has when the file says nothing usable, and what it may hold;
// a new one is one more declaration. The sections and keys are those of the players' existing files.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/pacing.h"
#include "persist/settings_store.h"

namespace glimrow::persist {

// A value kept as a whole number from `least` to `most`, or, when `words` are given, as one of them (the
// value is the word's place, and the words are the range). T is int or an enumeration counted from 0.
template <typename T>
struct Preference {
    std::string_view section;
    std::string_view key;
    T fallback;  // missing, not a number or not one of the words
    T least{};
    T most{};
    std::array<std::string_view, 8> words{};
    // A number beyond the range is taken as the nearer end rather than as the fallback.
    bool clamps = false;
};

// clang-format off
inline constexpr Preference<int> kMusicVolume{.section = "Volume", .key = "Music", .fallback = 100, .least = 0, .most = 100, .clamps = true};
inline constexpr Preference<int> kEffectsVolume{.section = "Volume", .key = "Effects", .fallback = 100, .least = 0, .most = 100, .clamps = true};
inline constexpr Preference<GameSpeed> kGameSpeed{.section = "Settings", .key = "Speed", .fallback = GameSpeed::Normal, .least = GameSpeed::Normal, .most = GameSpeed::Fastest};
// 表示倍率, in the order of the settings window's choices; "auto" follows the screen.
inline constexpr Preference<int> kDisplayScale{.section = "Settings", .key = "Scale", .fallback = 4, .words = {"1", "1.5", "2", "3", "auto"}};
// 言語 / Language, in the order of the settings window's choices; "auto" follows the desktop's language.
inline constexpr Preference<int> kLanguage{.section = "Settings", .key = "Language", .fallback = 0, .words = {"auto", "ja", "en"}};
// clang-format on

// The raw form of a declaration, as the store reads and writes it.
struct PreferenceRule {
    std::string_view section;
    std::string_view key;
    int fallback;
    int least;
    int most;
    const std::array<std::string_view, 8>* words;  // null: a number
    bool clamps;
};

// The value a stored text stands for under a rule (nothing stored: the fallback).
int ParsePreference(const PreferenceRule& rule, const std::string* stored);
// The text a value is kept as; a value outside the rule is kept as the fallback's (as the nearer end's when
// the rule clamps).
std::string FormatPreference(const PreferenceRule& rule, int value);

template <typename T>
constexpr PreferenceRule RuleOf(const Preference<T>& p) {
    return {p.section,
            p.key,
            static_cast<int>(p.fallback),
            static_cast<int>(p.least),
            static_cast<int>(p.most),
            p.words[0].empty() ? nullptr : &p.words,
            p.clamps};
}

// The preferences in one settings store: read at once, written together by Save.
class Preferences {
public:
    explicit Preferences(SettingsStore& store) : store_(store) {}

    template <typename T>
    T Get(const Preference<T>& p) const {
        const auto stored = store_.Get(p.section, p.key);
        return static_cast<T>(ParsePreference(RuleOf(p), stored ? &*stored : nullptr));
    }
    // Kept by the next Save.
    template <typename T>
    void Set(const Preference<T>& p, T value) {
        store_.Set(p.section, p.key, FormatPreference(RuleOf(p), static_cast<int>(value)));
    }
    // Writes what was set, all or nothing; false when it could not be written.
    bool Save() { return store_.Sync(); }
    // Where the store keeps them, for a message.
    std::string Where() const { return store_.Where(); }

private:
    SettingsStore& store_;
};

}  // namespace glimrow::persist
