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
