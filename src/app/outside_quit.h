// Ending the program cleanly when it is told to from outside: SIGTERM, SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed), or one of its windows destroyed by another X client, which would otherwise
// leave a process playing music with no window to close.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

namespace glimrow::app {

// The first thing main() does: from then on until the process ends, SIGTERM, SIGINT and SIGHUP are only
// written down, for a QuitOnSignals to act on. False, with the reason told on stderr, if that failed.
bool CatchQuitSignals();

// Before the program runs itself again (a restart for a new display scale): from here on the quit signals
// are held back by the system instead of caught, so one that comes now stays pending through exec and the
// new run's CatchQuitSignals, which lets them through again, takes it as if it had come then. Returns
// whether one was caught before, in which case the program ends instead of starting again.
bool HoldQuitSignalsForRestart();
// Lets the quit signals through again (a restart that failed).
void ReleaseQuitSignals();

// Runs `quit` once, on the window thread, after the first signal that CatchQuitSignals caught, including
// one that came before this existed. Needs the application object; one at a time.
class QuitOnSignals final : public QObject {
public:
    explicit QuitOnSignals(std::function<void()> quit);

private:
    void Arrived();

    std::function<void()> quit_;
    bool quitting_ = false;
};

// Runs `quit` once when the X server reports that a shown top-level window of the program was destroyed
// while the program still had it (the program's own windows are closed through Qt and never count).
class QuitOnDestroyedWindow final : public QAbstractNativeEventFilter {
public:
    explicit QuitOnDestroyedWindow(std::function<void()> quit);
    ~QuitOnDestroyedWindow() override;
    QuitOnDestroyedWindow(const QuitOnDestroyedWindow&) = delete;
    QuitOnDestroyedWindow& operator=(const QuitOnDestroyedWindow&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> quit_;
    bool quitting_ = false;
};

}  // namespace glimrow::app
