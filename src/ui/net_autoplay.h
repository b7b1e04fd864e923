// Test-only hands for networked games, switched on by GLIMROW_TEST_PLAYER: the main window presses its
// own controls (the die, the arrows, a choice) whenever its player may act, the join window joins by
// itself and joins again when the host comes back, the waiting room starts once every seat is taken,
// and the ceremony prints the game's end on stdout. Processes of the game can so play a whole game
// together over the loopback address with nobody at the keyboard.
#pragma once

#include <QString>

namespace glimrow::ui {

struct Context;

// Whether the switch is on.
bool TestPlayer();
// A line on stdout for the test that runs the processes (never a secret).
void TestSay(const QString& line);
// GLIMROW_TEST_HOST ("LRRR": one letter a seat, L here, C the computer, R another computer) with
// GLIMROW_TEST_MONTHS: the game hosted at once, the settings window skipped. Whether it was asked for.
bool TestHost(Context& ctx);

}  // namespace glimrow::ui
