// Effects and music on SDL2_mixer. The music is normally a recording; a MIDI file is rendered live by
// FluidSynth with a General MIDI soundfont, which is looked for only when the first MIDI file opens.
// Nothing here may stop the game: every failure is told once on stderr and the game goes on silently.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>

#include "media/sound.h"

namespace glimrow::media {

namespace {

// The buffer is short enough to keep the die rattle and the steps close to their clicks (about 46 ms at
// 44.1 kHz) and long enough that the audio thread wakes only about 20 times a second while music plays.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 2048;
// Every effect and every recording is mono, so the device is too: the audio thread mixes and converts one
// channel rather than two while the title's music plays (the sound system spreads it over the speakers).
constexpr int kChannels = 1;
// One effect at a time, as on the system's wave player.
constexpr int kEffectChannel = 0;
// A synchronous effect never holds the window longer than its own length and this.
constexpr Uint32 kWaitMarginMs = 250;
constexpr Uint32 kWaitStepMs = 5;
// The recordings are made at the level they should play at.
constexpr int kRecordingVolume = MIX_MAX_VOLUME;
// SDL_mixer turns the music volume into FluidSynth's gain with 1.2 at full volume, six times FluidSynth's
// own default, and the pieces clip there. About 0.4 keeps them clean and a few decibels under the effects,
// as loud as the recordings.
constexpr int kMidiVolume = MIX_MAX_VOLUME / 3;

// Used when the user has not named a soundfont in SDL_SOUNDFONTS.
constexpr std::array<const char*, 2> kGeneralMidiFonts = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

enum class Problem { kNoSoundFont, kEffectFile, kEffectPlay, kMusicFile, kMusicPlay, kCount };

// Says each kind of problem once, so an effect missing on every step does not flood the terminal.
class Complaints {
public:
    void Once(Problem problem, const std::string& what) {
        const auto bit = static_cast<size_t>(problem);
        if (said_.test(bit)) return;
        said_.set(bit);
        std::fprintf(stderr, "Glimrow Street: %s (further problems of this kind are not reported)\n", what.c_str());
    }

private:
    std::bitset<static_cast<size_t>(Problem::kCount)> said_;
};

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

// The audio subsystem and the open mixer device, held for the backend's lifetime.
class Device {
public:
    // Null, with the reason in `error`, when there is no usable audio device.
    static std::unique_ptr<Device> Open(std::string& error) {
        // Otherwise SDL turns SIGINT and SIGTERM into events of its own that nobody reads; the program
        // handles them itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
            error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(1);
        return std::unique_ptr<Device>(new Device);
    }
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

private:
    Device() = default;
};

bool Readable(const char* path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

int SoundFontReadable(const char* path, void* /*data*/) {
    return Readable(path) ? 1 : 0;
}

// Points FluidSynth at the soundfont the user named in SDL_SOUNDFONTS, or else at the General MIDI one;
// true when the chosen file is there.
bool ChooseSoundFont() {
    const char* chosen = SDL_getenv("SDL_SOUNDFONTS");
    if (chosen != nullptr && *chosen != '\0') {
        Mix_SetSoundFonts(chosen);
    } else {
        Mix_SetSoundFonts(nullptr);
        for (const char* font : kGeneralMidiFonts) {
            if (Readable(font)) {
                Mix_SetSoundFonts(font);
                break;
            }
        }
    }
    return Mix_EachSoundFont(SoundFontReadable, nullptr) != 0;
}

Uint32 LengthMs(const Mix_Chunk& chunk) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0;
    const Uint32 bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels);
    if (bytesPerFrame == 0) return 0;
    return static_cast<Uint32>(static_cast<Uint64>(chunk.alen) / bytesPerFrame * 1000 / static_cast<Uint32>(rate));
}

bool IsMidiFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".mid" || extension == ".midi";
}

class SdlBackend final : public AudioBackend {
public:
    explicit SdlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

    ~SdlBackend() override {
        // The music and the chunks go before the device closes.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }

    void PlayEffect(const std::string& path) override { Start(path); }

    void PlayEffectToEnd(const std::string& path) override {
        Mix_Chunk* chunk = Start(path);
        if (chunk == nullptr) return;
        const Uint64 deadline = SDL_GetTicks64() + LengthMs(*chunk) + kWaitMarginMs;
        while (Mix_Playing(kEffectChannel) != 0 && SDL_GetTicks64() < deadline) SDL_Delay(kWaitStepMs);
    }

    bool EffectPlaying() const override { return Mix_Playing(kEffectChannel) != 0; }

    bool OpenMusic(const std::string& piece) override {
        if (music_) return false;  // one piece under the one music name
        const std::string path = MusicToPlay(piece);
        const bool midi = IsMidiFile(path);
        if (midi && !soundFontChosen_) {
            soundFontChosen_ = true;
            haveSoundFont_ = ChooseSoundFont();
        }
        if (midi && !haveSoundFont_) {
            complaints_.Once(Problem::kNoSoundFont,
                             "no General MIDI soundfont found for " + path +
                                 " (install fluid-soundfont-gm or set SDL_SOUNDFONTS); that music stays silent");
        }
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_) {
            // Without a soundfont a MIDI file cannot load; that has been told already.
            if (!midi || haveSoundFont_)
                complaints_.Once(Problem::kMusicFile, "cannot load music " + path + ": " + Mix_GetError());
            return false;
        }
        return true;
    }

    bool PlayMusic() override {
        if (!music_) return false;
        ApplyMusicVolume();
        // Once through; the windows' timer starts it again when it has ended.
        if (Mix_PlayMusic(music_.get(), 0) != 0) {
            complaints_.Once(Problem::kMusicPlay, std::string("cannot play music: ") + Mix_GetError());
            return false;
        }
        return true;
    }

    bool MusicPlaying() const override { return music_ && Mix_PlayingMusic() != 0; }

    // Known for the recordings; SDL_mixer cannot tell it for MIDI.
    int MusicMillisLeft() const override {
        if (!MusicPlaying()) return -1;
        const double length = Mix_MusicDuration(music_.get());
        const double at = Mix_GetMusicPosition(music_.get());
        if (length <= 0.0 || at < 0.0) return -1;
        return std::max(0, static_cast<int>((length - at) * 1000.0));
    }

    bool RewindMusic() override {
        if (!music_) return false;
        Mix_RewindMusic();
        return true;
    }

    void StopMusic() override {
        if (music_) Mix_HaltMusic();
    }

    void SetVolume(int music, int effects) override {
        // 100 is the level each was tuned for: the recording as made, MIDI at its clean gain, the effects
        // at full scale.
        musicPercent_ = music;
        ApplyMusicVolume();
        Mix_Volume(-1, MIX_MAX_VOLUME * effects / 100);
    }

    void CloseMusic() override {
        if (!music_) return;
        Mix_HaltMusic();
        // FluidSynth shares a soundfont's samples between the pieces that use it and drops them with the
        // last one. Keeping the first closed piece alive makes every later start take a fraction of a
        // second instead of a whole one, which the window would otherwise freeze for.
        if (!soundFontHolder_ && Mix_GetMusicType(music_.get()) == MUS_MID) {
            soundFontHolder_ = std::move(music_);
        } else {
            music_.reset();
        }
    }

private:
    // The music volume for the kind of piece that is open, at the player's share of it.
    void ApplyMusicVolume() {
        const bool midi = music_ && Mix_GetMusicType(music_.get()) == MUS_MID;
        Mix_VolumeMusic((midi ? kMidiVolume : kRecordingVolume) * musicPercent_ / 100);
    }

    // Loads a file once and keeps it, so an effect restarted every 100 ms does not touch the disk again.
    // A file that failed stays remembered as missing.
    Mix_Chunk* Chunk(const std::string& path) {
        auto found = chunks_.find(path);
        if (found == chunks_.end()) {
            ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
            if (!chunk) complaints_.Once(Problem::kEffectFile, "cannot load effect " + path + ": " + Mix_GetError());
            found = chunks_.emplace(path, std::move(chunk)).first;
        }
        return found->second.get();
    }

    Mix_Chunk* Start(const std::string& path) {
        Mix_Chunk* chunk = Chunk(path);
        if (chunk == nullptr) return nullptr;
        Mix_HaltChannel(kEffectChannel);
        if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0) {
            complaints_.Once(Problem::kEffectPlay, std::string("cannot play effect: ") + Mix_GetError());
            return nullptr;
        }
        return chunk;
    }

    std::unique_ptr<Device> device_;  // first member: closed last
    bool soundFontChosen_ = false;
    bool haveSoundFont_ = false;
    int musicPercent_ = 100;
    Complaints complaints_;
    std::map<std::string, ChunkPtr> chunks_;
    MusicPtr soundFontHolder_;
    MusicPtr music_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlBackend() {
    std::string error;
    std::unique_ptr<Device> device = Device::Open(error);
    if (!device) {
        std::fprintf(stderr, "Glimrow Street: no audio device (%s); playing without sound\n", error.c_str());
        return std::make_unique<SilentBackend>();
    }
    return std::make_unique<SdlBackend>(std::move(device));
}

}  // namespace glimrow::media
