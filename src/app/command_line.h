// What the program does before it opens any window: the answers to --help and --version, the refusal of
// an option it does not know, and a plain one-line message instead of an abort when there is no display
// to open windows on.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace glimrow::app {

// Answers --help (-h) and --version (-v) on stdout, and refuses an unknown option or a stray argument with
// the usage on stderr (status 2); the exit status when it answered. Qt's own options (-platform, -style,
// ...) pass, left for Qt. The answers are in the language the game would show in.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Whether an argument is meant as an invitation link (glimrow:...); and the first such argument, if any.
bool IsInvitationArgument(const QString& arg);
QString InvitationArgument(const QStringList& arguments);

// While it lives, Qt's messages are held back; if Qt gives up because it cannot reach a display, the
// program says so in one line on stderr and exits with status 1. Held messages are passed on when it ends.
class DisplayGuard {
public:
    // english: the one line in English rather than Japanese.
    explicit DisplayGuard(bool english);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace glimrow::app
