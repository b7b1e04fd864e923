// The floor the game is held to: the bare Qt 6 window, with SDL2_mixer's audio device opened as the game
// opens it, playing nothing. bench/startup/run.sh measures it beside the game.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 2048) != 0) {
        std::fprintf(stderr, "floor_mixer: no audio device: %s\n", SDL_GetError());
        return 1;
    }
    Mix_AllocateChannels(1);
    QWidget window;
    window.setFixedSize(424, 146);
    window.show();
    const int rc = QApplication::exec();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return rc;
}
