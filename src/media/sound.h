// Named wave effects and one looping piece of music at a time, on top of an audio backend.
// The game names an effect or a music piece by a short word; the word becomes a file in the sound folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimrow::media {

// What the game needs of an audio library. Paths are complete file names.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts an effect and returns at once; an effect already playing is cut off.
    virtual void PlayEffect(const std::string& path) = 0;
    // Plays an effect and returns when it has finished.
    virtual void PlayEffectToEnd(const std::string& path) = 0;
    // Whether any effect is sounding now.
    virtual bool EffectPlaying() const = 0;

    // Opens a music file under the one music name; fails while another piece is open.
    virtual bool OpenMusic(const std::string& path) = 0;
    // Plays the open piece once from where it stands; fails when none is open.
    virtual bool PlayMusic() = 0;
    // Whether the open piece is playing (false once it has reached its end).
    virtual bool MusicPlaying() const = 0;
    // Back to the start of the open piece.
    virtual bool RewindMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void CloseMusic() = 0;

    // Loudness of the music and of the effects, each from 0 (silent) to 100 (the game's normal level).
    virtual void SetVolume(int music, int effects) {
        (void)music;
        (void)effects;
    }
};

// A backend that plays nothing and writes down what it was asked, for tests and machines with no sound.
// Music it opens "plays" until FinishMusic() pretends the piece reached its end.
class SilentBackend final : public AudioBackend {
public:
    void PlayEffect(const std::string& path) override;
    void PlayEffectToEnd(const std::string& path) override;
    bool EffectPlaying() const override { return effectPlaying_; }
    bool OpenMusic(const std::string& path) override;
    bool PlayMusic() override;
    bool MusicPlaying() const override { return musicPlaying_; }
    bool RewindMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    void SetVolume(int music, int effects) override {
        musicVolume = music;
        effectsVolume = effects;
    }

    // The loudness last asked for.
    int musicVolume = 100;
    int effectsVolume = 100;

    // Test controls.
    void SetEffectPlaying(bool playing) { effectPlaying_ = playing; }
    void FinishMusic() { musicPlaying_ = false; }
    void SetMissingFiles(bool missing) { missingFiles_ = missing; }

    // "effect <path>", "effect-wait <path>", "open <path>", "play", "rewind", "stop", "close".
    std::vector<std::string> log;

private:
    bool effectPlaying_ = false;
    bool musicOpen_ = false;
    bool musicPlaying_ = false;
    bool missingFiles_ = false;
};

// SDL2_mixer with MIDI through FluidSynth and the General MIDI soundfont. When no audio device can be
// opened it says so once on stderr and returns a silent backend instead.
std::unique_ptr<AudioBackend> MakeSdlBackend();

// The game's sound procedures.
class Sound {
public:
    explicit Sound(std::unique_ptr<AudioBackend> backend);

    // SoundPath: the sound folder, ending in a path separator.
    void SetFolder(std::string soundPath) { folder_ = std::move(soundPath); }
    const std::string& Folder() const { return folder_; }

    // The effect `name` asynchronously; a playing effect is cut off.
    void PlayWave(std::string_view name);
    // The effect `name` to its end; gives up at once, playing nothing, when a sound is playing.
    void PlayWaveWait(std::string_view name);

    // BgmFile = SoundPath + name + ".mid".
    void SetBgmFile(std::string_view name);
    // 0 open and play BgmFile; 1 stop and close; 2 loop check (restart a piece that has ended).
    // Other values do nothing.
    void BgmCommand(int mode);

    // Music and effect loudness, 0 to 100 each, 100 being the game's normal level; others are clamped.
    void SetVolume(int music, int effects);
    int MusicVolume() const { return musicVolume_; }
    int EffectsVolume() const { return effectsVolume_; }

    const std::string& BgmFile() const { return bgmFile_; }
    bool BgmPlaying() const { return bgmPlaying_; }
    AudioBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::string folder_;
    std::string bgmFile_;
    bool bgmPlaying_ = false;
    int musicVolume_ = 100;
    int effectsVolume_ = 100;
};

}  // namespace glimrow::media
