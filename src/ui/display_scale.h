// The display scale (表示倍率): how many screen pixels every design pixel of the windows takes. Qt reads its
// scale once, when the application object is made, so the choice is applied at start-up and a change
// takes a restart.
#pragma once

#include <QString>
#include <array>

namespace glimrow::ui {

struct ScaleChoice {
    const char* stored;  // as kept in the settings file
    const char* label;   // as the settings window shows it
    double factor;       // 0: follow the screen's own scale
};

// clang-format off
inline constexpr std::array<ScaleChoice, 5> kScaleChoices{{
    {"1",    "1倍",   1.0},
    {"1.5",  "1.5倍", 1.5},
    {"2",    "2倍",   2.0},
    {"3",    "3倍",   3.0},
    {"auto", "自動",  0.0},
}};
// clang-format on
inline constexpr int kAutoScale = 4;

// The scale kept in the settings file (section "Settings", key "Scale"), as an index into kScaleChoices.
// A missing or unknown value reads as 自動, which is how the game showed before there was a choice.
int LoadScale();
// Returns the settings file's name when it could not be written, else an empty text.
QString SaveScale(int choice);

// Start-up, before the application object exists: a fixed scale replaces the screen's own (so 2倍 is
// twice the design on any screen); 自動 leaves Qt following the screen.
void ApplyScale(int choice);
// Puts back the Qt scale variables as the program found them, so a restarted program applies its own.
void RestoreScaleEnvironment();

}  // namespace glimrow::ui
