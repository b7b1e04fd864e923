// The order of the windows, in one place: the title, the settings of a new game, the main window with a
// new, loaded or resumed game, the ceremony and the way back to the title. Windows say what the player
// chose and the navigator opens what follows, always before the window it follows closes, so the
// program never stands without a window.
#pragma once

#include <string_view>

#include "persist/save_slots.h"
#include "ui/context.h"

class QWidget;

namespace glimrow::ui {

class form_Main;
class form_Title;

namespace flow {

// The title window, shown.
form_Title* ShowTitle(Context& ctx);
// 最初から: the settings of a new game in place of `from`.
void NewGameSettings(Context& ctx, QWidget* from);
// The settings are made: the main window at player 1's turn.
form_Main* StartGame(Context& ctx);
// The load/save window: over the main window (`main`), or in place of the title (`main` none), where it
// only loads.
void OpenLoadSave(Context& ctx, form_Main* main, QWidget* from = nullptr);
// A saved game (a slot or the autosave, read from `section` of `store` with its story) in play: in the
// open main window `main`, or in a new one that takes the place of `from`.
form_Main* PlaySaved(Context& ctx, const persist::SavedGame& game, const persist::SettingsStore& store,
                     std::string_view section, QWidget* from, form_Main* main = nullptr);
// The game is over: the ceremony in place of the main window.
void Ceremony(Context& ctx, form_Main* main);

}  // namespace flow
}  // namespace glimrow::ui
