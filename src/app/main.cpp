// Start-up: the command line, the display scale, the language, the font, the data folder, sound with its kept volume,
// and the title window; and the end, however it comes, or a restart at a new display scale.
#include <unistd.h>

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/outside_quit.h"
#include "core/module1.h"
#include "core/random.h"
#include "media/sound.h"
#include "net/gate.h"
#include "persist/preferences.h"
#include "ui/context.h"
#include "ui/display_scale.h"
#include "ui/form_title.h"
#include "ui/game_flow.h"
#include "ui/language.h"
#include "ui/net_autoplay.h"
#include "ui/places.h"
#include "ui/qsettings_store.h"

namespace {

// The windows still open go without running any more of the game.
void DeleteWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

// Set by a restart for the run it starts: the autosaved game goes on at once, without asking again.
constexpr const char* kResumeVariable = "GLIMROW_RESUME_AFTER_RESTART";

// Runs the game until it ends; `restart` says whether it ended to start again, `resume` whether the game
// in play goes on after it (a restart asked for at the title has none).
int Run(int argc, char** argv, bool& restart, bool& resume) {
    glimrow::ui::QSettingsStore store;
    const glimrow::persist::Preferences preferences(store);
    const bool resumed = qEnvironmentVariableIsSet(kResumeVariable);
    qunsetenv(kResumeVariable);
    // Known before the application: even the message that there is no display is in the player's language.
    const glimrow::ui::Language language = glimrow::ui::StartLanguage(preferences.Get(glimrow::persist::kLanguage));
    auto displayGuard = std::make_unique<glimrow::app::DisplayGuard>(language == glimrow::ui::Language::English);
    int scale = glimrow::ui::kAutoScale;
    const auto app = glimrow::ui::MakeApplication(argc, argv, preferences.Get(glimrow::persist::kDisplayScale), scale);
    displayGuard.reset();
    QApplication::setApplicationName("Glimrow Street");
    QApplication::setDesktopFileName(GLIMROW_APP_ID);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Before the first window: every window takes its texts as it is built.
    if (!glimrow::ui::InstallLanguage(language))
        std::fprintf(stderr, "glimrow: the English texts could not be loaded\n");
    glimrow::ui::InstallGameFont();
    QApplication::setFont(glimrow::ui::GameFont(9));

    glimrow::GameState state;
    glimrow::ClockRandom rnd;
    glimrow::media::Sound sound(glimrow::media::MakeSdlBackend());
    sound.SetVolume(preferences.Get(glimrow::persist::kMusicVolume), preferences.Get(glimrow::persist::kEffectsVolume));
    const glimrow::ui::DataPlaces places = glimrow::ui::FindDataPlaces(QApplication::applicationDirPath());
    glimrow::ui::Context ctx{state, sound, rnd, places.pictures, &store};
    ctx.soundDir = places.sounds;
    ctx.speed = preferences.Get(glimrow::persist::kGameSpeed);
    ctx.scale = scale;
    ctx.language = language;
    // The autosave of this turn's start is already on disk; the program simply ends and starts again.
    ctx.restart = [&ctx, &restart, &resume] {
        restart = true;
        resume = ctx.match != nullptr;
        glimrow::ui::BgmCommand(ctx, 1);
        QCoreApplication::exit(0);
    };

    // Told from outside to end: the music stops at once, and the event loop ends with any modal window's.
    const auto quit = [&ctx] {
        glimrow::ui::BgmCommand(ctx, 1);
        QCoreApplication::exit(0);
    };
    glimrow::app::QuitOnSignals onSignals(quit);
    glimrow::app::QuitOnDestroyedWindow onDestroyedWindow(quit);

    // An invitation link on the command line (the desktop opens one so) goes to the join window.
    const QString invitation = glimrow::app::InvitationArgument(QCoreApplication::arguments());
    auto* title = glimrow::ui::flow::ShowTitle(ctx);
    // Once the title stands, a game the last run left unfinished is offered to go on with.
    // A missing data folder is named first: the game goes on without it.
    if (!qEnvironmentVariableIsSet("GLIMROW_EXIT_AFTER_START")) {
        const QString missing = glimrow::ui::MissingDataText(places, QApplication::applicationDirPath());
        QTimer::singleShot(0, title, [title, resumed, missing, invitation, &ctx] {
            if (!missing.isEmpty()) glimrow::ui::ShowInfo(title, missing);
            // The tests of networked games host one at once.
            if (glimrow::ui::TestHost(ctx)) {
                title->close();
                return;
            }
            if (!invitation.isEmpty()) {
                glimrow::ui::flow::JoinGame(ctx, invitation, title);
                return;
            }
            title->OfferResume(!resumed);
        });
    }
    // For checking the restart from outside: this run asks for one as soon as the title stands, the next does not.
    if (qEnvironmentVariableIsSet("GLIMROW_RESTART_AFTER_START")) {
        qunsetenv("GLIMROW_RESTART_AFTER_START");
        QTimer::singleShot(0, app.get(), [&ctx] { ctx.restart(); });
    }
    // For checking an installation: start, show the title window, and leave.
    if (qEnvironmentVariableIsSet("GLIMROW_EXIT_AFTER_START")) QTimer::singleShot(0, app.get(), &QApplication::quit);
    const int rc = QApplication::exec();
    glimrow::ui::BgmCommand(ctx, 1);
    DeleteWindows();
    return rc;
}

// Starts the program again in this process, with the command line and Qt's scale variables as this run
// found them; returns only when that fails or a quit signal came first.
void Restart(const std::vector<std::string>& args, bool resume) {
    glimrow::ui::RestoreScaleEnvironment();
    if (resume) qputenv(kResumeVariable, "1");
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    // The program's own path rather than /proc/self/exe, so the new run keeps its name in process lists
    // (pkill glimrow, the desktop's task manager); the link is the fallback when the path cannot be read.
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (self.empty() || access(self.c_str(), X_OK) != 0) self = "/proc/self/exe";
    // Told to end before the restart could begin: the program ends, as it would have without the restart.
    // Checked last, with the signals held back, so that none falls between the check and the new run.
    if (glimrow::app::HoldQuitSignalsForRestart()) return;
    execv(self.c_str(), argv.data());
    const int error = errno;
    glimrow::app::ReleaseQuitSignals();
    std::fprintf(stderr, "glimrow: could not restart: %s\n", std::strerror(error));
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answered = glimrow::app::AnswerCommandLine(argc, argv)) return *answered;
    // Without HOME the per-user files would be made at the root of the file system.
    if (!glimrow::ui::SettleHome()) std::fprintf(stderr, "glimrow: HOME is not set and the user has no home\n");
    // Before any thread exists, so that no signal can end the program uncleanly from here on.
    glimrow::app::CatchQuitSignals();
    // A hosted room's every connection is a file: as many as the system lets this user have.
    glimrow::net::RaiseFileLimit();
    // Qt takes its own options out of argv; the restarted program is given them again.
    const std::vector<std::string> args(argv, argv + argc);
    bool restart = false;
    bool resume = false;
    const int rc = Run(argc, argv, restart, resume);
    if (restart) Restart(args, resume);
    return rc;
}
