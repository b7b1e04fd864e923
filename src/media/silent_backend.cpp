// The backend that plays nothing: it keeps the music state an audio library would keep and writes
// down every request, so tests can see which effects and pieces the game asked for.
#include "media/sound.h"

namespace glimrow::media {

void SilentBackend::PlayEffect(const std::string& path) {
    log.push_back("effect " + path);
}

void SilentBackend::PlayEffectToEnd(const std::string& path) {
    log.push_back("effect-wait " + path);
}

bool SilentBackend::OpenMusic(const std::string& path) {
    log.push_back("open " + path);
    if (musicOpen_ || missingFiles_) return false;
    musicOpen_ = true;
    musicPlaying_ = false;
    return true;
}

bool SilentBackend::PlayMusic() {
    log.push_back("play");
    if (!musicOpen_) return false;
    musicPlaying_ = true;
    return true;
}

bool SilentBackend::RewindMusic() {
    log.push_back("rewind");
    return musicOpen_;
}

void SilentBackend::StopMusic() {
    log.push_back("stop");
    musicPlaying_ = false;
}

void SilentBackend::CloseMusic() {
    log.push_back("close");
    musicOpen_ = false;
    musicPlaying_ = false;
}

}  // namespace glimrow::media
