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
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace glimrow::app {

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends: [0] read by the window thread, [1] written by the handler.
int signalPipe[2] = {-1, -1};

extern "C" void WriteSignal(int signal) {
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
    return true;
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
    // no live widget holds that window any more by the time the report arrives.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->internalWinId() == destroyed->window && w->isVisible()) {
            quitting_ = true;
            quit_();
            break;
        }
    }
    return false;
}

}  // namespace glimrow::app
