// The sound procedures on the silent backend, the SDL backend on SDL's dummy audio driver, and the
// sound files shipped with the game.
#include "media/sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace glimrow::media {
namespace {

using Log = std::vector<std::string>;

constexpr std::array<std::string_view, 26> kEffects = {
    "bell",   "building", "cancel", "cash",  "cat",  "child", "claps", "claps2", "click",
    "const",  "crush",    "glass",  "happy", "love", "miss",  "miss2", "pet",    "sai",
    "select", "shop",     "town",   "turn",  "tv1",  "tv2",   "walk",  "water",
};
constexpr std::array<std::string_view, 3> kMusic = {"BGM0", "BGM1", "BGM5"};

// ---------------------------------------------------------------------------------------------------------
// The procedures, on the silent backend

class SilentSound : public testing::Test {
protected:
    SilentSound() : silent(new SilentBackend), sound(std::unique_ptr<AudioBackend>(silent)) {
        sound.SetFolder("/game/sound/");
    }
    SilentBackend& backend() { return *silent; }

    SilentBackend* silent;  // owned by `sound`
    Sound sound;
};

TEST_F(SilentSound, EffectsAreFilesInTheSoundFolder) {
    sound.PlayWave("turn");
    sound.PlayWaveWait("click");
    EXPECT_EQ(backend().log, (Log{"effect /game/sound/turn.wav", "effect-wait /game/sound/click.wav"}));
}

TEST_F(SilentSound, WaitingEffectIsDroppedWhileAnotherSounds) {
    backend().SetEffectPlaying(true);
    sound.PlayWaveWait("click");
    EXPECT_EQ(backend().log, Log{});

    // An asynchronous effect still cuts in, and once the sound has ended the click plays again.
    sound.PlayWave("cash");
    backend().SetEffectPlaying(false);
    sound.PlayWaveWait("click");
    EXPECT_EQ(backend().log, (Log{"effect /game/sound/cash.wav", "effect-wait /game/sound/click.wav"}));
}

TEST_F(SilentSound, VolumeIsClampedAndPassedOn) {
    struct Case {
        int music, effects;
        int heardMusic, heardEffects;
    };
    for (const Case& c : {Case{40, 0, 40, 0}, Case{-3, 250, 0, 100}, Case{100, 100, 100, 100}}) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.effects));
        sound.SetVolume(c.music, c.effects);
        EXPECT_EQ(sound.MusicVolume(), c.heardMusic);
        EXPECT_EQ(sound.EffectsVolume(), c.heardEffects);
        EXPECT_EQ(backend().musicVolume, c.heardMusic);
        EXPECT_EQ(backend().effectsVolume, c.heardEffects);
    }
}

TEST_F(SilentSound, MusicFileIsNamedInTheSoundFolder) {
    EXPECT_EQ(sound.BgmFile(), "");
    sound.SetBgmFile("BGM1");
    EXPECT_EQ(sound.BgmFile(), "/game/sound/BGM1.mid");
    // A stop passes no name, which still leaves a (useless) path behind.
    sound.SetBgmFile("");
    EXPECT_EQ(sound.BgmFile(), "/game/sound/.mid");
}

// One thing done to the music in a scenario below.
struct Step {
    enum Kind { kStart, kCommand, kPieceEnds, kFilesMissing } kind;
    std::string_view name = "";  // for kStart
    int mode = 0;                // for kCommand
};
Step Start(std::string_view name) {
    return {Step::kStart, name};
}
Step Stop() {
    return {Step::kCommand, "", 1};
}
Step Check() {
    return {Step::kCommand, "", 2};
}
Step Command(int mode) {
    return {Step::kCommand, "", mode};
}
Step PieceEnds() {
    return {Step::kPieceEnds};
}
Step FilesMissing() {
    return {Step::kFilesMissing};
}

struct MusicCase {
    const char* name;
    std::vector<Step> steps;
    bool playingAfter;
    Log backendLog;
};

void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.name;
}

class MusicStates : public SilentSound, public testing::WithParamInterface<MusicCase> {};

TEST_P(MusicStates, FollowTheBgmCommands) {
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
            case Step::kStart:
                sound.SetBgmFile(step.name);
                sound.BgmCommand(0);
                break;
            case Step::kCommand:
                sound.BgmCommand(step.mode);
                break;
            case Step::kPieceEnds:
                backend().FinishMusic();
                break;
            case Step::kFilesMissing:
                backend().SetMissingFiles(true);
                break;
        }
    }
    EXPECT_EQ(sound.BgmPlaying(), GetParam().playingAfter);
    EXPECT_EQ(backend().log, GetParam().backendLog);
}

const std::string kBgm0 = "open /game/sound/BGM0.mid";
const std::string kBgm1 = "open /game/sound/BGM1.mid";

INSTANTIATE_TEST_SUITE_P(
    Scenarios, MusicStates,
    testing::Values(
        MusicCase{"StartOpensAndPlaysOnce", {Start("BGM0")}, true, {kBgm0, "play"}},
        MusicCase{"StopStopsAndCloses", {Start("BGM0"), Stop()}, false, {kBgm0, "play", "stop", "close"}},
        MusicCase{"SecondStopDoesNothing", {Start("BGM0"), Stop(), Stop()}, false, {kBgm0, "play", "stop", "close"}},
        MusicCase{"StopWithoutMusicDoesNothing", {Stop()}, false, {}},
        MusicCase{"CheckLeavesAPlayingPieceAlone", {Start("BGM0"), Check(), Check()}, true, {kBgm0, "play"}},
        MusicCase{"CheckRestartsAnEndedPiece",
                  {Start("BGM0"), PieceEnds(), Check(), Check()},
                  true,
                  {kBgm0, "play", "rewind", "play"}},
        MusicCase{"CheckAfterStopDoesNothing",
                  {Start("BGM0"), Stop(), PieceEnds(), Check()},
                  false,
                  {kBgm0, "play", "stop", "close"}},
        MusicCase{"StopThenStartChangesThePiece",
                  {Start("BGM0"), Stop(), Start("BGM1")},
                  true,
                  {kBgm0, "play", "stop", "close", kBgm1, "play"}},
        // The earlier piece stays open and plays out unrepeated; stops cannot reach it any more.
        MusicCase{"StartWithoutStopFails",
                  {Start("BGM0"), Start("BGM1"), PieceEnds(), Check(), Stop(), Start("BGM1")},
                  false,
                  {kBgm0, "play", kBgm1, kBgm1}},
        MusicCase{"MissingFileLeavesMusicOff", {FilesMissing(), Start("BGM0"), Check(), Stop()}, false, {kBgm0}},
        MusicCase{"OtherModesDoNothing", {Start("BGM0"), PieceEnds(), Command(3), Command(-1)}, true, {kBgm0, "play"}}),
    [](const testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

// A device that opens a piece but cannot play it.
class RefusingBackend final : public AudioBackend {
public:
    void PlayEffect(const std::string&) override {}
    void PlayEffectToEnd(const std::string&) override {}
    bool EffectPlaying() const override { return false; }
    bool OpenMusic(const std::string&) override { return opened = true; }
    bool PlayMusic() override { return false; }
    bool MusicPlaying() const override { return false; }
    bool RewindMusic() override { return true; }
    void StopMusic() override {}
    void CloseMusic() override { closed = true; }
    bool opened = false;
    bool closed = false;
};

TEST(SoundMusic, PieceThatWillNotPlayIsClosedAgain) {
    auto* backend = new RefusingBackend;
    Sound sound{std::unique_ptr<AudioBackend>(backend)};
    sound.SetBgmFile("BGM0");
    sound.BgmCommand(0);
    EXPECT_TRUE(backend->opened);
    EXPECT_TRUE(backend->closed);
    EXPECT_FALSE(sound.BgmPlaying());
}

// ---------------------------------------------------------------------------------------------------------
// The shipped files

// The build copies the sound folder next to its programs, this test among them.
std::string SoundFolder() {
    const char* dir = std::getenv("GLIMROW_ASSET_DIR");
    if (dir != nullptr && *dir != '\0') return std::string(dir) + "/sound/";
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / "sound").string() + "/";
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Little(const std::vector<uint8_t>& d, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | d[at + i];
    return value;
}

uint32_t Big(const std::vector<uint8_t>& d, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | d[at + i];
    return value;
}

class ShippedFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = SoundFolder();
        if (folder.empty() || !std::filesystem::is_directory(folder)) {
            GTEST_SKIP() << "no sound folder beside the program; set GLIMROW_ASSET_DIR";
        }
    }
    std::string folder;
};

TEST_F(ShippedFiles, EffectsAre16BitPcmWaves) {
    for (std::string_view name : kEffects) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> d = ReadAll(folder + std::string(name) + ".wav");
        ASSERT_GE(d.size(), 44u);
        ASSERT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(d.begin() + 8, d.begin() + 12), "WAVE");
        bool sawFormat = false;
        uint32_t dataBytes = 0;
        for (size_t at = 12; at + 8 <= d.size();) {
            const std::string id(d.begin() + at, d.begin() + at + 4);
            const uint32_t size = Little(d, at + 4, 4);
            if (id == "fmt ") {
                sawFormat = true;
                EXPECT_EQ(Little(d, at + 8, 2), 1u) << "not PCM";
                const uint32_t rate = Little(d, at + 12, 4);
                EXPECT_TRUE(rate == 44100 || rate == 22050) << rate;
                EXPECT_EQ(Little(d, at + 22, 2), 16u) << "bits per sample";
            } else if (id == "data") {
                dataBytes = size;
            }
            at += 8 + size + (size & 1);
        }
        EXPECT_TRUE(sawFormat);
        EXPECT_GT(dataBytes, 0u);
    }
}

TEST_F(ShippedFiles, MusicIsStandardMidiFormatOne) {
    for (std::string_view name : kMusic) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> d = ReadAll(folder + std::string(name) + ".mid");
        ASSERT_GE(d.size(), 22u);
        EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "MThd");
        EXPECT_EQ(Big(d, 8, 2), 1u) << "format";
        const uint32_t tracks = Big(d, 10, 2);
        EXPECT_GE(tracks, 2u);
        // Every track chunk is where the one before says, and the last ends with the file.
        size_t at = 14;
        for (uint32_t t = 0; t < tracks; ++t) {
            ASSERT_LE(at + 8, d.size());
            EXPECT_EQ(std::string(d.begin() + at, d.begin() + at + 4), "MTrk");
            at += 8 + Big(d, at + 4, 4);
        }
        EXPECT_EQ(at, d.size());
    }
}

// ---------------------------------------------------------------------------------------------------------
// The SDL backend on SDL's dummy driver (SDL_AUDIODRIVER=dummy): real decoding and mixing, no speaker.

class SdlSound : public ShippedFiles {
protected:
    void SetUp() override {
        ShippedFiles::SetUp();
        if (IsSkipped()) return;
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the speakers of whoever runs the tests
        testing::internal::CaptureStderr();
        sound = std::make_unique<Sound>(MakeSdlBackend());
        sound->SetFolder(folder);
    }
    void TearDown() override {
        sound.reset();
        if (!IsSkipped()) complaints = testing::internal::GetCapturedStderr();
    }
    std::string Complaints() {
        complaints += testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        return complaints;
    }
    std::unique_ptr<Sound> sound;
    std::string complaints;
};

size_t Count(const std::string& text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(SdlSound, EveryShippedFileLoads) {
    for (std::string_view name : kEffects) sound->PlayWave(name);
    for (std::string_view name : kMusic) {
        EXPECT_TRUE(sound->Backend().OpenMusic(folder + std::string(name) + ".mid")) << name;
        sound->Backend().CloseMusic();
    }
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SdlSound, VolumeReachesTheMixerScaledFromTheMixedLevels) {
    // Full music is the level the pieces were mixed at, a third of the mixer's scale; full effects are
    // the whole scale.
    const int music = MIX_MAX_VOLUME / 3;
    sound->SetVolume(50, 25);
    EXPECT_EQ(Mix_VolumeMusic(-1), music / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    sound->SetVolume(0, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    sound->SetVolume(100, 100);
    EXPECT_EQ(Mix_VolumeMusic(-1), music);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlSound, WaitingEffectPlaysToItsEndUnlessAnotherSounds) {
    sound->PlayWaveWait("click");
    EXPECT_FALSE(sound->Backend().EffectPlaying());

    // Applause lasts seconds: the click neither waits for it nor cuts it off.
    sound->PlayWave("claps2");
    EXPECT_TRUE(sound->Backend().EffectPlaying());
    sound->PlayWaveWait("click");
    EXPECT_TRUE(sound->Backend().EffectPlaying());

    // The die rattle restarts its own effect over and over.
    for (int i = 0; i < 5; ++i) sound->PlayWave("sai");
    EXPECT_TRUE(sound->Backend().EffectPlaying());
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SdlSound, MusicStartsRestartsAndStops) {
    sound->SetBgmFile("BGM1");
    sound->BgmCommand(0);
    ASSERT_TRUE(sound->BgmPlaying());
    EXPECT_TRUE(sound->Backend().MusicPlaying());

    sound->Backend().StopMusic();  // as if the piece had reached its end
    sound->BgmCommand(2);
    EXPECT_TRUE(sound->Backend().MusicPlaying());

    sound->BgmCommand(1);
    EXPECT_FALSE(sound->BgmPlaying());
    EXPECT_FALSE(sound->Backend().MusicPlaying());

    sound->SetBgmFile("BGM5");
    sound->BgmCommand(0);
    EXPECT_TRUE(sound->BgmPlaying());
    sound->SetBgmFile("");
    sound->BgmCommand(1);
    EXPECT_FALSE(sound->BgmPlaying());
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SdlSound, MissingFilesAreSurvivedAndToldOnce) {
    sound->PlayWave("nosuch");
    sound->PlayWave("nosuch");
    sound->PlayWaveWait("nosuch2");
    EXPECT_FALSE(sound->Backend().EffectPlaying());

    sound->SetBgmFile("nosuch");
    sound->BgmCommand(0);
    EXPECT_FALSE(sound->BgmPlaying());
    sound->BgmCommand(2);
    sound->BgmCommand(0);
    sound->BgmCommand(1);
    EXPECT_FALSE(sound->BgmPlaying());

    const std::string said = Complaints();
    EXPECT_EQ(Count(said, "cannot load effect"), 1u) << said;
    EXPECT_EQ(Count(said, "cannot load music"), 1u) << said;

    // Real files still play afterwards.
    sound->SetBgmFile("BGM0");
    sound->BgmCommand(0);
    EXPECT_TRUE(sound->BgmPlaying());
    sound->BgmCommand(1);
}

TEST_F(SdlSound, MissingSoundFontLeavesOnlyTheMusicOff) {
    sound.reset();
    setenv("SDL_SOUNDFONTS", "/nonexistent/none.sf2", 1);
    sound = std::make_unique<Sound>(MakeSdlBackend());
    unsetenv("SDL_SOUNDFONTS");
    sound->SetFolder(folder);

    sound->SetBgmFile("BGM1");
    sound->BgmCommand(0);
    sound->BgmCommand(2);
    sound->BgmCommand(0);
    EXPECT_FALSE(sound->BgmPlaying());
    sound->PlayWave("turn");
    EXPECT_TRUE(sound->Backend().EffectPlaying());

    const std::string said = Complaints();
    EXPECT_EQ(Count(said, "no General MIDI soundfont"), 1u) << said;
    EXPECT_EQ(Count(said, "Glimrow Street:"), 1u) << said;
}

}  // namespace
}  // namespace glimrow::media
