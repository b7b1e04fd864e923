// A game that autosaves without end into an INI file until it is killed: `autosave_writer FILE FIRST` writes
// the autosave of NumberedGame(FIRST), FIRST + 1, ... and prints each number once it is written.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "numbered_game.h"
#include "persist/save_slots.h"
#include "ui/qsettings_store.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: autosave_writer FILE FIRST\n");
        return 2;
    }
    glimrow::ui::QSettingsStore store(QString::fromLocal8Bit(argv[1]));
    for (int n = std::atoi(argv[2]);; ++n) {
        if (!glimrow::persist::SaveAutosave(store, glimrow::testing::NumberedGame(n))) {
            std::fprintf(stderr, "autosave_writer: autosave %d could not be written\n", n);
            return 1;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
