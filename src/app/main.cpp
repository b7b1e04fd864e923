// Start-up: the command line, the font, the data folder, sound with its kept volume, and the title window;
// and the end, however it comes.
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <memory>

#include "app/command_line.h"
#include "app/outside_quit.h"
#include "core/module1.h"
#include "core/random.h"
#include "media/sound.h"
#include "ui/context.h"
#include "ui/form_title.h"
#include "ui/form_volume.h"
#include "ui/places.h"
#include "ui/qsettings_store.h"

namespace {

// The windows still open go without running any more of the game.
void DeleteWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answered = glimrow::app::AnswerCommandLine(argc, argv)) return *answered;
    // Before any thread exists, so that no signal can end the program uncleanly from here on.
    glimrow::app::CatchQuitSignals();
    auto displayGuard = std::make_unique<glimrow::app::DisplayGuard>();
    QApplication app(argc, argv);
    displayGuard.reset();
    QApplication::setApplicationName("Glimrow Street");
    QApplication::setDesktopFileName(GLIMROW_APP_ID);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    glimrow::ui::InstallGameFont();
    QApplication::setFont(glimrow::ui::GameFont(9));

    glimrow::GameState state;
    glimrow::ClockRandom rnd;
    glimrow::media::Sound sound(glimrow::media::MakeSdlBackend());
    glimrow::ui::ApplyStoredVolume(sound);
    glimrow::ui::QSettingsStore store;
    glimrow::ui::Context ctx{state, sound, rnd, glimrow::ui::FindDataDir(QApplication::applicationDirPath()), &store};

    // Told from outside to end: the music stops at once, and the event loop ends with any modal window's.
    const auto quit = [&ctx] {
        glimrow::ui::BgmCommand(ctx, 1);
        QCoreApplication::exit(0);
    };
    glimrow::app::QuitOnSignals onSignals(quit);
    glimrow::app::QuitOnDestroyedWindow onDestroyedWindow(quit);

    (new glimrow::ui::form_Title(ctx))->show();
    // For checking an installation: start, show the title window, and leave.
    if (qEnvironmentVariableIsSet("GLIMROW_EXIT_AFTER_START")) QTimer::singleShot(0, &app, &QApplication::quit);
    const int rc = QApplication::exec();
    glimrow::ui::BgmCommand(ctx, 1);
    DeleteWindows();
    return rc;
}
