// The preferences: each key where the players' settings files keep it, what a missing, damaged or
// out-of-range value reads as, and what is written for a value the game would never set.
#include "persist/preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace glimrow;
using namespace glimrow::persist;

namespace {

struct Key {
    const char* name;
    std::string_view section;
    std::string_view key;
    std::function<int(const Preferences&)> get;
    std::function<void(Preferences&, int)> set;
};

const Key kMusic{"music", "Volume", "Music", [](const Preferences& p) { return p.Get(kMusicVolume); },
                 [](Preferences& p, int v) { p.Set(kMusicVolume, v); }};
const Key kEffects{"effects", "Volume", "Effects", [](const Preferences& p) { return p.Get(kEffectsVolume); },
                   [](Preferences& p, int v) { p.Set(kEffectsVolume, v); }};
const Key kSpeed{"speed", "Settings", "Speed", [](const Preferences& p) { return static_cast<int>(p.Get(kGameSpeed)); },
                 [](Preferences& p, int v) { p.Set(kGameSpeed, static_cast<GameSpeed>(v)); }};
const Key kScale{"scale", "Settings", "Scale", [](const Preferences& p) { return p.Get(kDisplayScale); },
                 [](Preferences& p, int v) { p.Set(kDisplayScale, v); }};

}  // namespace

TEST(PreferencesTest, StoredTextsReadAsTheirValuesAndAnythingElseAsTheDefault) {
    struct Case {
        const Key& key;
        std::optional<std::string> stored;  // nothing: no such key in the file
        int value;
    };
    const int normal = static_cast<int>(GameSpeed::Normal);
    const int fastest = static_cast<int>(GameSpeed::Fastest);
    const Case cases[] = {
        // Defaults: full volume, 普通, 自動.
        {kMusic, std::nullopt, 100},
        {kEffects, std::nullopt, 100},
        {kSpeed, std::nullopt, normal},
        {kScale, std::nullopt, 4},
        // Values as the game writes them, and as a hand may.
        {kMusic, "55", 55},
        {kEffects, "0", 0},
        {kMusic, " 70\t", 70},
        {kMusic, "+40", 40},
        {kSpeed, "2", fastest},
        {kSpeed, " 1 ", 1},
        {kScale, "1", 0},
        {kScale, "1.5", 1},
        {kScale, "3", 3},
        {kScale, " auto ", 4},
        // A level beyond its ends is the nearer end; other numbers out of range are the default.
        {kMusic, "150", 100},
        {kEffects, "-5", 0},
        {kMusic, "99999999999999999999999", 100},
        {kEffects, "-99999999999999999999999", 0},
        {kSpeed, "3", normal},
        {kSpeed, "-1", normal},
        {kSpeed, "99999999999999999999999", normal},
        {kScale, "4", 4},
        {kScale, "2.5", 4},
        // Garbage.
        {kMusic, "loud", 100},
        {kMusic, "", 100},
        {kMusic, "4 0", 100},
        {kMusic, "50%", 100},
        {kMusic, "0x10", 100},
        {kMusic, "--5", 100},
        {kEffects, "+", 100},
        {kSpeed, "fast", normal},
        {kSpeed, "1.0", normal},
        {kScale, "2.0", 4},
        {kScale, "AUTO", 4},
        {kScale, "x2", 4},
        {kScale, "", 4},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.stored) store.Put(c.key.section, c.key.key, *c.stored);
        // A value under another section is not this one.
        store.Put("Other", c.key.key, "1");
        const Preferences preferences(store);
        EXPECT_EQ(c.key.get(preferences), c.value)
            << c.key.name << " stored as \"" << c.stored.value_or("(none)") << "\"";
    }
}

TEST(PreferencesTest, ValuesAreWrittenUnderTheKeysExistingFilesUse) {
    struct Case {
        const Key& key;
        int value;
        std::string written;
        int readBack;
    };
    const Case cases[] = {
        {kMusic, 40, "40", 40},
        {kEffects, 0, "0", 0},
        {kSpeed, 2, "2", 2},
        {kScale, 1, "1.5", 1},
        {kScale, 4, "auto", 4},
        // What the game never sets is kept as what it would read back as.
        {kMusic, 150, "100", 100},
        {kEffects, -5, "0", 0},
        {kSpeed, 7, "0", 0},
        {kScale, 9, "auto", 4},
        {kScale, -1, "auto", 4},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        Preferences preferences(store);
        c.key.set(preferences, c.value);
        ASSERT_TRUE(preferences.Save());
        const MemoryStore::Key where{std::string(c.key.section), std::string(c.key.key)};
        ASSERT_EQ(store.kept.size(), 1u) << c.key.name;
        EXPECT_EQ(store.kept.at(where), c.written) << c.key.name << " set to " << c.value;
        EXPECT_EQ(c.key.get(preferences), c.readBack) << c.key.name << " set to " << c.value;
    }
}

TEST(PreferencesTest, ValuesSetTogetherAreKeptTogetherOrNotAtAll) {
    MemoryStore store;
    store.Put("Volume", "Music", "30");
    Preferences preferences(store);
    store.writable = false;
    preferences.Set(kMusicVolume, 80);
    preferences.Set(kGameSpeed, GameSpeed::Fast);
    EXPECT_FALSE(preferences.Save());
    // The file is as it was, and so are the values read from it.
    EXPECT_EQ(preferences.Get(kMusicVolume), 30);
    EXPECT_EQ(preferences.Get(kGameSpeed), GameSpeed::Normal);

    store.writable = true;
    preferences.Set(kMusicVolume, 80);
    preferences.Set(kGameSpeed, GameSpeed::Fast);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(store.syncs, 1);
    EXPECT_EQ(preferences.Get(kMusicVolume), 80);
    EXPECT_EQ(preferences.Get(kGameSpeed), GameSpeed::Fast);
}
