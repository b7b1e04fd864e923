// What the program does before it opens any window: the answers to --help and --version, and a plain
// one-line message instead of an abort when there is no display to open windows on.
#pragma once

#include <optional>

namespace glimrow::app {

// Answers --help (-h) and --version (-v) on stdout; the exit status when one was answered.
// Every other argument is left for Qt (-platform, -style, ...).
std::optional<int> AnswerCommandLine(int argc, char** argv);

// While it lives, Qt's messages are held back; if Qt gives up because it cannot reach a display, the
// program says so in one line on stderr and exits with status 1. Held messages are passed on when it ends.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace glimrow::app
