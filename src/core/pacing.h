// One pacing factor for every game timer, so tests and demos can run fast without changing a rule.
#pragma once

namespace glimrow {

// GLIMROW_TIME_SCALE (a non-negative real, default 1), read once.
double TimeScale();
// A timer interval in milliseconds after pacing; at least 0.
int Paced(int ms);

}  // namespace glimrow
