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
    // How many milliseconds the playing piece has left, or -1 when that is not known.
    virtual int MusicMillisLeft() const { return -1; }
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
    int MusicMillisLeft() const override { return musicPlaying_ ? millisLeft_ : -1; }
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
    void SetMusicMillisLeft(int millis) { millisLeft_ = millis; }

    // "effect <path>", "effect-wait <path>", "open <path>", "play", "rewind", "stop", "close".
    std::vector<std::string> log;

private:
    bool effectPlaying_ = false;
    bool musicOpen_ = false;
    bool musicPlaying_ = false;
    bool missingFiles_ = false;
    int millisLeft_ = -1;
};

// SDL2_mixer. A MIDI file plays through its recording when it has one (MusicToPlay); any other goes
// through FluidSynth with a General MIDI soundfont, looked for the first time such a file is opened. When
// no audio device can be opened it says so once on stderr and returns a silent backend instead. SDL is
// told to leave the process's signals alone.
std::unique_ptr<AudioBackend> MakeSdlBackend();

// Beside the music, the file that names each MIDI file that has a recording, with the MIDI file's SHA-256
// (sha256sum's format). The recording of NAME.mid is NAME.ogg.
inline constexpr const char* kRecordingManifest = "music.sha256";

// The file to open for the MIDI file at `midiPath`: its recording when the manifest lists the MIDI file
// with the hash it has now and the recording is there; otherwise the MIDI file itself, as for a piece
// that a player has replaced.
std::string MusicToPlay(const std::string& midiPath);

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
    // How long the music has left before the loop check has something to do; -1 when not known.
    int MusicMillisLeft() const { return bgmPlaying_ ? backend_->MusicMillisLeft() : -1; }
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
