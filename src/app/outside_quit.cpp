// A signal handler may do almost nothing, so it only writes the signal's number into a pipe; the window
// thread reads the pipe through a socket notifier and ends the program from there.
#include "app/outside_quit.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace glimrow::app {

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends: [0] read by the window thread, [1] written by the handler.
int signalPipe[2] = {-1, -1};

// Any quit signal caught in this run, acted on or not.
volatile sig_atomic_t caught = 0;

sigset_t QuitSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kQuitSignals) sigaddset(&set, signal);
    return set;
}

extern "C" void WriteSignal(int signal) {
    caught = 1;
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a signal that will be read; losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

bool CatchQuitSignals() {
    if (signalPipe[0] != -1) return true;
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("Glimrow Street: cannot watch for signals");
        return false;
    }
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kQuitSignals) sigaction(signal, &action, nullptr);
    // A run started by a restart begins with them held back; one that came during the restart is
    // delivered here, into the new pipe.
    ReleaseQuitSignals();
    return true;
}

bool HoldQuitSignalsForRestart() {
    const sigset_t set = QuitSignalSet();
    sigprocmask(SIG_BLOCK, &set, nullptr);
    return caught != 0;
}

void ReleaseQuitSignals() {
    const sigset_t set = QuitSignalSet();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

QuitOnSignals::QuitOnSignals(std::function<void()> quit) : quit_(std::move(quit)) {
    if (signalPipe[0] == -1) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitOnSignals::Arrived);
}

void QuitOnSignals::Arrived() {
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (quitting_) return;  // a second Ctrl+C while the program is ending
    quitting_ = true;
    quit_();
}

QuitOnDestroyedWindow::QuitOnDestroyedWindow(std::function<void()> quit) : quit_(std::move(quit)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

QuitOnDestroyedWindow::~QuitOnDestroyedWindow() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool QuitOnDestroyedWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (quitting_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // When Qt itself destroys a window (a closed window deleted, or one re-created for new window flags),
    // no shown window has it any more by the time the report arrives. (QWidget::internalWinId can still
    // name a window Qt has re-created; the QWindow's id is the one in use.)
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QWindow* window = w->windowHandle();
        if (w->isVisible() && window != nullptr && window->winId() == destroyed->window) {
            quitting_ = true;
            quit_();
            break;
        }
    }
    return false;
}

}  // namespace glimrow::app
