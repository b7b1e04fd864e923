// The sound procedures on the silent backend, the choice between a piece's recording and its MIDI file,
// the SDL backend on SDL's dummy audio driver, and the sound files shipped with the game.
#include "media/sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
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
// Recording or MIDI file

// A folder of its own under the test's temporary directory, removed again afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Folder() const { return path_.string() + "/"; }
    void Write(const std::string& file, std::string_view text) const {
        std::ofstream(path_ / file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

// SHA-256 of "abc" and of "abd".
constexpr std::string_view kHashAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr std::string_view kHashAbd = "a52d159f262b2c6ddb724a61840befc36eb30c88877a4030b65cbe86298449c9";

struct RecordingCase {
    const char* name;
    std::string midi;      // what BGM0.mid holds
    bool recording;        // whether BGM0.ogg is there
    std::string manifest;  // music.sha256, or "" for none
    const char* played;    // the file that plays BGM0.mid
};

void PrintTo(const RecordingCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordingOrMidi : public testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingOrMidi, PlaysTheRightFile) {
    const RecordingCase& c = GetParam();
    ScratchFolder dir;
    dir.Write("BGM0.mid", c.midi);
    if (c.recording) dir.Write("BGM0.ogg", "OggS");
    if (!c.manifest.empty()) dir.Write(kRecordingManifest, c.manifest);
    EXPECT_EQ(MusicToPlay(dir.Folder() + "BGM0.mid"), dir.Folder() + c.played);
}

const std::string kListsAbc = std::string(kHashAbc) + "  BGM0.mid\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingOrMidi,
    testing::Values(
        RecordingCase{"RecordingOfThisMidi", "abc", true, kListsAbc, "BGM0.ogg"},
        RecordingCase{"AmongOtherPieces", "abc", true,
                      std::string(kHashAbd) + "  BGM1.mid\n" + kListsAbc + std::string(kHashAbd) + "  BGM5.mid\n",
                      "BGM0.ogg"},
        RecordingCase{"BinaryMarkUpperCaseAndCrLf", "abc", true,
                      "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD *BGM0.mid\r\n", "BGM0.ogg"},
        RecordingCase{"ReplacedMidi", "abd", true, kListsAbc, "BGM0.mid"},
        RecordingCase{"NoManifest", "abc", true, "", "BGM0.mid"},
        RecordingCase{"NoRecording", "abc", false, kListsAbc, "BGM0.mid"},
        RecordingCase{"ManifestNamesAnotherFile", "abc", true, std::string(kHashAbc) + "  BGM0.mid.old\n", "BGM0.mid"},
        RecordingCase{"DamagedManifest", "abc", true, std::string(kHashAbc.substr(1)) + "  BGM0.mid\n", "BGM0.mid"}),
    [](const testing::TestParamInfo<RecordingCase>& info) { return std::string(info.param.name); });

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

// A missing sound folder is a broken build, not a reason to check nothing.
class ShippedFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = SoundFolder();
        ASSERT_TRUE(!folder.empty() && std::filesystem::is_directory(folder))
            << "no sound folder beside the program (" << folder << "); set GLIMROW_ASSET_DIR";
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

// A variable-length number of a MIDI file.
uint32_t ReadNumber(const std::vector<uint8_t>& d, size_t& at) {
    uint32_t value = 0;
    while (at < d.size()) {
        const uint8_t byte = d[at++];
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) break;
    }
    return value;
}

// How long a MIDI file lasts, in microseconds, from its first track: the tempo it sets at its start and the
// tick at which it ends.
int64_t MidiLengthMicros(const std::vector<uint8_t>& d) {
    const uint32_t ticksPerBeat = Big(d, 12, 2);
    const size_t end = 22 + Big(d, 18, 4);
    uint32_t microsPerBeat = 500000;
    int64_t ticks = 0;
    for (size_t at = 22; at < end;) {
        ticks += ReadNumber(d, at);
        const uint8_t status = d.at(at++);
        EXPECT_TRUE(status == 0xFF || status == 0xF0 || status == 0xF7) << "channel events in the first track";
        if (status == 0xFF) {
            const uint8_t type = d.at(at++);
            const uint32_t length = ReadNumber(d, at);
            if (type == 0x51 && length == 3) microsPerBeat = Big(d, at, 3);
            at += length;
        } else {
            at += ReadNumber(d, at);
        }
    }
    return ticks * microsPerBeat / ticksPerBeat;
}

// The sample rate and the length in samples of an Ogg Vorbis file: its identification header, and the
// position of its last page.
std::pair<uint32_t, int64_t> OggRateAndSamples(const std::vector<uint8_t>& d) {
    const std::string text(d.begin(), d.end());
    const size_t id = text.find("\x01vorbis");
    const size_t last = text.rfind("OggS");
    if (id == std::string::npos || last == std::string::npos || last + 14 > d.size()) return {0, 0};
    int64_t samples = 0;
    for (int i = 7; i >= 0; --i) samples = samples << 8 | d[last + 6 + i];
    return {Little(d, id + 12, 4), samples};
}

// Each piece ends this long before its last beat, because the restart comes on average that late.
constexpr int64_t kRestartLeadMicros = 50'000;

TEST_F(ShippedFiles, EveryPieceHasItsRecordingCutToTheBeat) {
    for (std::string_view name : kMusic) {
        SCOPED_TRACE(name);
        const std::string midi = folder + std::string(name) + ".mid";
        const std::string recording = folder + std::string(name) + ".ogg";
        EXPECT_EQ(MusicToPlay(midi), recording) << "the recording is missing or was made from another MIDI file";

        const std::vector<uint8_t> ogg = ReadAll(recording);
        ASSERT_GE(ogg.size(), 4u);
        EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
        const auto [rate, samples] = OggRateAndSamples(ogg);
        ASSERT_EQ(rate, 44100u);
        const int64_t expected = (MidiLengthMicros(ReadAll(midi)) - kRestartLeadMicros) * rate / 1'000'000;
        EXPECT_NEAR(static_cast<double>(samples), static_cast<double>(expected), rate / 1000.0) << "samples";
    }
}

// ---------------------------------------------------------------------------------------------------------
// The SDL backend on SDL's dummy driver (SDL_AUDIODRIVER=dummy): real decoding and mixing, no speaker.

class SdlSound : public ShippedFiles {
protected:
    void SetUp() override {
        ShippedFiles::SetUp();
        if (HasFatalFailure()) return;
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the speakers of whoever runs the tests
        testing::internal::CaptureStderr();
        capturing = true;
        sound = std::make_unique<Sound>(MakeSdlBackend());
        sound->SetFolder(folder);
    }
    void TearDown() override {
        sound.reset();
        unsetenv("SDL_SOUNDFONTS");
        if (capturing) complaints = testing::internal::GetCapturedStderr();
    }
    // A new backend, as the game would start with this soundfont setting ("" for the usual search).
    void Restart(const char* soundFonts) {
        sound.reset();
        if (*soundFonts != '\0') {
            setenv("SDL_SOUNDFONTS", soundFonts, 1);
        } else {
            unsetenv("SDL_SOUNDFONTS");
        }
        sound = std::make_unique<Sound>(MakeSdlBackend());
        sound->SetFolder(folder);
    }
    // Plays the folder's music from a copy of it in which a player has put BGM0's MIDI file in BGM1's place.
    void UseFolderWithReplacedBgm1() {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::filesystem::copy_file(file.path(), scratch.Folder() + file.path().filename().string());
        }
        std::filesystem::copy_file(folder + "BGM0.mid", scratch.Folder() + "BGM1.mid",
                                   std::filesystem::copy_options::overwrite_existing);
        sound->SetFolder(scratch.Folder());
    }
    bool capturing = false;
    ScratchFolder scratch;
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

// (The MIDI files are what a player may replace; playing one through the soundfont is tried below.)
TEST_F(SdlSound, EveryShippedEffectAndRecordingLoads) {
    for (std::string_view name : kEffects) sound->PlayWave(name);
    for (std::string_view name : kMusic) {
        EXPECT_TRUE(sound->Backend().OpenMusic(folder + std::string(name) + ".ogg")) << name;
        sound->Backend().CloseMusic();
    }
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SdlSound, VolumeReachesTheMixerScaledFromTheMixedLevels) {
    // Full music is the level a recording was made at, the whole of the mixer's scale (MIDI has its own,
    // below); full effects are the whole scale too.
    const int music = MIX_MAX_VOLUME;
    sound->SetBgmFile("BGM0");
    sound->BgmCommand(0);
    sound->SetVolume(50, 25);
    EXPECT_EQ(Mix_VolumeMusic(-1), music / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    sound->SetVolume(0, 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    sound->SetVolume(100, 100);
    EXPECT_EQ(Mix_VolumeMusic(-1), music);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    // The player's share stays when the next piece starts.
    sound->SetVolume(50, 100);
    sound->BgmCommand(1);
    sound->SetBgmFile("BGM1");
    sound->BgmCommand(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), music / 2);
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

// The music that was asked for is the music that plays, whether a soundfont is installed or not.
TEST_F(SdlSound, RecordingPlaysWithoutAnySoundFont) {
    Restart("/nonexistent/none.sf2");
    for (std::string_view name : kMusic) {
        SCOPED_TRACE(name);
        sound->SetBgmFile(name);
        sound->BgmCommand(0);
        EXPECT_TRUE(sound->BgmPlaying());
        EXPECT_TRUE(sound->Backend().MusicPlaying());
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_OGG);
        sound->BgmCommand(1);
    }
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SdlSound, ReplacedMidiPlaysThroughTheSoundFont) {
    ASSERT_TRUE(std::filesystem::is_regular_file("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
        << "the tests need fluid-soundfont-gm";
    UseFolderWithReplacedBgm1();
    sound->SetVolume(50, 100);
    sound->SetBgmFile("BGM1");
    sound->BgmCommand(0);
    EXPECT_TRUE(sound->BgmPlaying());
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
    // FluidSynth clips above a third of the mixer's scale; the player's share is of that.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 3 / 2);
    sound->BgmCommand(1);

    // The pieces that were not replaced still play their recordings, at their own level.
    sound->SetBgmFile("BGM5");
    sound->BgmCommand(0);
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_OGG);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    sound->BgmCommand(1);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(SdlSound, ReplacedMidiWithoutSoundFontIsSilentAndToldOnce) {
    Restart("/nonexistent/none.sf2");
    UseFolderWithReplacedBgm1();
    for (int i = 0; i < 2; ++i) {
        sound->SetBgmFile("BGM1");
        sound->BgmCommand(0);
        EXPECT_FALSE(sound->BgmPlaying());
        sound->BgmCommand(2);
        EXPECT_FALSE(sound->Backend().MusicPlaying());
        sound->SetBgmFile("");
        sound->BgmCommand(1);
    }

    // The game goes on: effects sound and the other pieces play.
    sound->PlayWave("turn");
    EXPECT_TRUE(sound->Backend().EffectPlaying());
    sound->SetBgmFile("BGM0");
    sound->BgmCommand(0);
    EXPECT_TRUE(sound->BgmPlaying());
    sound->BgmCommand(1);

    const std::string said = Complaints();
    EXPECT_EQ(Count(said, "no General MIDI soundfont"), 1u) << said;
    EXPECT_EQ(Count(said, "Glimrow Street:"), 1u) << said;
}

// Waits, with a bound far beyond any real need, until the music has stopped by itself.
bool PlaysOutWithin(AudioBackend& backend, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (backend.MusicPlaying()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST_F(SdlSound, PieceThatEndsIsRestartedByTheCheck) {
    sound->SetBgmFile("BGM0");
    sound->BgmCommand(0);
    ASSERT_TRUE(sound->BgmPlaying());
    const double length = Mix_MusicDuration(nullptr);
    ASSERT_GT(length, 10.0);
    // The window's check can wait until shortly before the end.
    EXPECT_NEAR(sound->MusicMillisLeft(), length * 1000.0, 1000.0);

    // A quarter of a second before the end, as if the piece had played that long.
    ASSERT_EQ(Mix_SetMusicPosition(length - 0.25), 0);
    EXPECT_LE(sound->MusicMillisLeft(), 250);
    ASSERT_TRUE(PlaysOutWithin(sound->Backend(), std::chrono::seconds(20)));
    EXPECT_TRUE(sound->BgmPlaying());

    sound->BgmCommand(2);
    EXPECT_TRUE(sound->Backend().MusicPlaying());
    // From its beginning, not from where it stopped: it is still playing well after that spot.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(sound->Backend().MusicPlaying());
    sound->BgmCommand(1);
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
}  // namespace glimrow::media
