// One pacing factor for every game timer, so tests and demos can run fast without changing a rule.
#pragma once

namespace glimrow {

// GLIMROW_TIME_SCALE (a non-negative real, default 1), read once.
double TimeScale();
// A timer interval in milliseconds after pacing; at least 0.
int Paced(int ms);

// The player's choice of how long the game waits: "普通" as designed, "速い" half, "最速" a tenth.
// Only waiting changes; every pause still happens, in order.
enum class GameSpeed { Normal, Fast, Fastest };
inline constexpr int kGameSpeedCount = 3;

// The factor a speed puts on every pause, the die and the walk.
double SpeedFactor(GameSpeed speed);
// The speed's name as the settings window shows it.
const char* SpeedName(GameSpeed speed);
// A pause, the die's or the walk's tick at a speed, after pacing; at least 0.
int Paced(int ms, GameSpeed speed);

}  // namespace glimrow
