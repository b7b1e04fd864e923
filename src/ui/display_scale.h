// The display scale (表示倍率): how many screen pixels every design pixel of the windows takes. Qt reads its
// scale once, when the application object is made, so the choice is applied at start-up and a change
// takes a restart. A scale at which the game's windows would not fit the screen is not used: the settings
// window does not offer it, and a kept one (chosen on a larger monitor) gives way to the largest that fits.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

#include "persist/preferences.h"

class QApplication;
class QScreen;
class QWidget;

namespace glimrow::ui {

struct ScaleChoice {
    const char* stored;  // as kept in the settings file
    const char* label;   // as the settings window shows it, in Japanese
    double factor;       // 0: follow the screen's own scale
};

// clang-format off
inline constexpr std::array<ScaleChoice, 5> kScaleChoices{{
    {persist::kDisplayScale.words[0].data(), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "1倍"),   1.0},
    {persist::kDisplayScale.words[1].data(), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "1.5倍"), 1.5},
    {persist::kDisplayScale.words[2].data(), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "2倍"),   2.0},
    {persist::kDisplayScale.words[3].data(), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "3倍"),   3.0},
    {persist::kDisplayScale.words[4].data(), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "自動"),  0.0},
}};
// clang-format on
inline constexpr int kAutoScale = persist::kDisplayScale.fallback;

// The game's largest window, the main window, in design pixels.
inline constexpr QSize kLargestWindow{625, 473};
// What a desktop's frame adds round a window, in screen pixels: a title bar and thin borders. Windows are
// placed and scales judged before the desktop says what its frame is, so this is the room left for it.
inline constexpr QMargins kFrameAllowance{4, 36, 4, 4};

// The scale kept in the settings file (section "Settings", key "Scale"), as an index into kScaleChoices.
// A missing or unknown value reads as 自動, which is how the game showed before there was a choice.
int LoadScale();
// Returns the settings file's name when it could not be written, else an empty text.
QString SaveScale(int choice);

// Whether the largest window at `factor`, frame and all, fits an available area of `available` screen
// pixels.
bool ScaleFits(double factor, QSize available);
// Whether the settings window offers a fixed choice on such a screen: its windows fit, or it is 1倍, the
// least there is. 自動 is always offered, as it never shows at a scale that does not fit.
bool ScaleOffered(int choice, QSize available);
// The scale a run shows at on a screen of `available` screen pixels whose own factor (what 自動 shows at)
// is `screenFactor`: `choice` when the windows fit at it; else the largest fixed scale at which they do,
// 1倍 when none does.
int FittingScale(int choice, QSize available, double screenFactor);
// The available area of a screen in screen pixels.
QSize AvailablePixels(const QScreen& screen);

// Start-up, before the application object exists: a fixed scale replaces the screen's own (so 2倍 is
// twice the design on any screen); 自動 leaves Qt following the screen.
void ApplyScale(int choice);
// Puts back the Qt scale variables as the program found them, so a restarted program applies its own.
void RestoreScaleEnvironment();
// Start-up: applies `choice` and makes the application object; when the windows do not fit the primary
// screen at that scale, makes it again at the scale that fits. `argc` and `argv` must outlive the
// application, as Qt's own; `shown` is set to the scale the application shows at.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, int choice, int& shown);

// The top-left corner that puts a window's frame `frame` as near its place as it can be wholly inside
// `available`; a window larger than the area keeps its top-left corner, with the title bar, on it.
QPoint WhollyWithin(const QRect& frame, const QRect& available);
// Places a window centred over `over` (its screen's available area when null), wholly on that screen.
// Before it is first shown the frame is not known yet, and kFrameAllowance is left for it.
void PlaceOnScreen(QWidget* window, const QWidget* over = nullptr);

}  // namespace glimrow::ui
