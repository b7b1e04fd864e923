// The game's sound procedures: effect names become files in the sound folder, and one piece of
// music is opened, played once, restarted by the windows' 100 ms check and closed again.
#include "media/sound.h"

#include <algorithm>

namespace glimrow::media {

Sound::Sound(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void Sound::PlayWave(std::string_view name) {
    backend_->PlayEffect(folder_ + std::string(name) + ".wav");
}

void Sound::PlayWaveWait(std::string_view name) {
    // A click never interrupts an outcome sound: it is dropped and the button acts at once.
    if (backend_->EffectPlaying()) return;
    backend_->PlayEffectToEnd(folder_ + std::string(name) + ".wav");
}

void Sound::SetVolume(int music, int effects) {
    musicVolume_ = std::clamp(music, 0, 100);
    effectsVolume_ = std::clamp(effects, 0, 100);
    backend_->SetVolume(musicVolume_, effectsVolume_);
}

void Sound::SetBgmFile(std::string_view name) {
    bgmFile_ = folder_ + std::string(name) + ".mid";
}

void Sound::BgmCommand(int mode) {
    switch (mode) {
        case 0:
            bgmPlaying_ = false;
            // Fails while an earlier piece is still open; that piece then plays out without repeats.
            if (!backend_->OpenMusic(bgmFile_)) return;
            if (backend_->PlayMusic()) {
                bgmPlaying_ = true;
            } else {
                backend_->CloseMusic();
            }
            return;
        case 1:
            if (!bgmPlaying_) return;
            backend_->StopMusic();
            backend_->CloseMusic();
            bgmPlaying_ = false;
            return;
        case 2:
            if (bgmPlaying_ && !backend_->MusicPlaying()) {
                backend_->RewindMusic();
                backend_->PlayMusic();
            }
            return;
        default:
            return;
    }
}

}  // namespace glimrow::media
