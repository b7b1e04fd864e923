// What every window shares: the game state, the sound procedures, the random source and the program folder.
// main() owns one; tests build their own with a silent sound backend and a scripted random source.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/module1.h"
#include "core/pacing.h"
#include "core/random.h"
#include "media/sound.h"
#include "persist/settings_store.h"
#include "play/history.h"
#include "ui/display_scale.h"
#include "ui/language.h"

class QAbstractButton;
class QLabel;
class QPixmap;
class QTimer;
class QWidget;

namespace glimrow::play {
class Match;
}

namespace glimrow::ui {

class NetGame;

struct Context {
    GameState& m;
    media::Sound& sound;
    Random& rnd;
    QString programDir;  // the folder that holds the program, without a trailing separator
    // The save slots' store; none: the user's INI file.
    persist::SettingsStore* store = nullptr;
    // How long the game waits at pauses, on the die and on the walk; the settings window changes it.
    GameSpeed speed = GameSpeed::Normal;
    // The 表示倍率 this run shows at (an index into kScaleChoices).
    int scale = kAutoScale;
    // The language this run shows in; the settings window offers a restart when another is chosen.
    Language language = Language::Japanese;
    // Ends the program and starts it again, going on with the autosaved game; none: no restart is offered.
    std::function<void()> restart{};
    // The folder that holds sound/, when it was found elsewhere than programDir; empty: programDir.
    QString soundDir{};
    // The game in play while the main window shows one: the windows that change it (the play period)
    // send it their actions.
    play::Match* match = nullptr;
    // The story of the game in play: kept with its saves, shown by the 記録 window.
    play::History history{};
    // The networked game while one is hosted or joined (its room or client): the main window is then its
    // view, and the navigator lets it go on the way back to the title.
    std::shared_ptr<NetGame> net{};
    // How long a joined player's computer tries to take its seat back after losing the connection, and how
    // long a host waits on a dropped player before asking what to do (net::kRejoinWithinMs; tests shorten it).
    int rejoinMs = 60'000;
};

// The font the windows are designed in; it maps to IPAPGothic.
inline constexpr const char* kGameFont = "ＭＳ Ｐゴシック";
// Registers the font substitution; call once before the first window.
void InstallGameFont();
// The game font at a pixel size (the designs give points at 96 dpi; pass points, get pixels).
QFont GameFont(double points, bool bold = false);

// The window title of the game and of its message boxes.
inline constexpr const char* kGameTitle = "Glimrow Street";

// Music procedures that involve a window's music timer.
// BgmFile = SoundPath + name + ".mid"; the window's timer_BGM on or off; then BgmCommand(mode).
// While a piece says how long it has left, timer_BGM's ticks are put off until shortly before its end.
void SetBgm(Context& ctx, QTimer& timer_BGM, std::string_view name, bool timerOn, int mode);
// BgmCommand with the seeding point of the random source when music opens.
void BgmCommand(Context& ctx, int mode);
// Keeps a window above all others (or ends that) without moving it, and shows it.
void SetTopmost(QWidget* form, bool flag);
// The music timer's tick: loop check while there is a music file.
void BgmTick(Context& ctx);

// A message box titled "Glimrow Street" with an information icon and an OK button. The text is shown as
// written: names and paths in it are never read as markup.
void ShowInfo(QWidget* parent, const QString& text);
// A question titled "Glimrow Street" with Yes and No; whether Yes was pressed (closing the box says No).
// The text is shown as written. `yes` and `no` replace the buttons' captions (はい, いいえ in the language shown).
bool AskYesNo(QWidget* parent, const QString& text, const QString& yes = {}, const QString& no = {});

// What every window does once its controls are built:
// - Qt guesses from a text whether it is markup, so a name such as "<b>x</b>" would come out bold (and an
//   <img> in one would be loaded): every label that has not said otherwise shows its text as written (a
//   label meant as rich text sets its format first);
// - a screen reader names a control by its accessible name: every button that has none of its own is
//   named by its caption as a player reads it (no '&' marks, one line). The window names its pictures,
//   boxes, bars and lists itself.
void FinishControls(QWidget* window);
// A text a screen reader should read out as it changes (the message panel, a notice): it becomes the
// label's description, announced as a change, and the window's notice (Announcer) shows again named by
// it, which screen readers speak; an emptied label is not announced.
void Announce(QLabel* label, const QString& text);
// The notice of a window (made on first use): a one-pixel widget, drawn as nothing, whose accessible role
// is a notification with the text as its name and as a label inside it; it is shown again with each text
// Announce gives it.
QWidget* Announcer(QWidget* window);
// A caption as a screen reader should say it: '&' marks of keys taken out ("&&" is one '&', an '&' before a
// space stays), lines joined by spaces.
QString SpokenCaption(const QString& text);

// The device pixel ratio pictures are chosen for: the highest of the screens'.
qreal PictureRatio();
// The file a picture is read from at a device pixel ratio: beside the design-size file "name.ext", the
// sharper "name@3x.ext" above 2 and "name@2x.ext" above 1, the sharpest that exists; else the file itself.
QString SharpestFile(const QString& file, qreal ratio);
// A picture read from its sharpest file and marked with its device pixel ratio, so that it is drawn at its
// design size without being enlarged. Between the drawn sizes (1.5) the next sharper picture is shrunk
// smoothly to the ratio, so no pixel is dropped or doubled when it is drawn. A picture only at design size
// (a player's own) is drawn enlarged. Null when no file can be read.
QPixmap SharpPixmap(const QString& file, qreal ratio = PictureRatio());

// One of the windows' own PNG pictures (":/ui/" + name + ".png"), at its sharpest for the screens.
QPixmap UiPicture(const QString& name);

// A picture from the picture folder (GifPath + file), at its sharpest for the screens. A missing file is
// reported once on stderr and gives a null pixmap, so the slot shows nothing rather than failing.
QPixmap LoadGif(const Context& ctx, const QString& file);

// Puts a caption on a button whole. At the design font when it fits on one line; else on two lines when the
// button is tall enough for them; else at the largest smaller font that fits. The layout never changes.
// The whole caption becomes the button's accessible name, however it had to be shown.
void FitCaption(QAbstractButton* button, const QString& text, const QFont& design);

// Places a widget at design coordinates (x, y, width, height).
void Place(QWidget* w, int x, int y, int width, int height);

// Interval of a game timer after pacing.
int Interval(int ms);
// Interval of a pause, the die or the walk: paced and at the game speed.
int GameInterval(const Context& ctx, int ms);

}  // namespace glimrow::ui
