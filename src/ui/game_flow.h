// The order of the windows, in one place: the title, the settings of a new game, the main window with a
// new, loaded or resumed game, the ceremony and the way back to the title. Windows say what the player
// chose and the navigator opens what follows, always before the window it follows closes, so the
// program never stands without a window.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string_view>

#include "net/protocol.h"

#include "persist/save_slots.h"
#include "ui/context.h"

class QWidget;

namespace glimrow::net {
class Client;
}

namespace glimrow::ui {

class form_Main;
class form_Title;
struct KeptRoom;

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
// The game is over: the ceremony in place of the main window. A networked game ends there for this computer.
void Ceremony(Context& ctx, form_Main* main);

// Network play. The settings are made with seats on other computers: this computer hosts the game in
// ctx.m and the waiting room takes the place of `from`. A resumed game reopens its kept room.
void HostGame(Context& ctx, const std::array<net::SeatKind, kMaxPlayers + 1>& seats, QWidget* from,
              const KeptRoom* kept = nullptr);
// ネット対戦に参加: the join window (its link filled in when one was given) in place of `from`. After a
// drop: the player's name filled in too, and why the game ended (`reason`) on it.
void JoinGame(Context& ctx, const QString& link, QWidget* from, const QString& name = {}, const QString& reason = {});
// The player who made a room on a game server, back with its link before the game began: its waiting
// room again, with the start and the hand-over of seats its own.
void RejoinServerRoom(Context& ctx, std::unique_ptr<net::Client> client, const net::Invitation& at, QWidget* from);
// The room has started (ctx.net holds it): the main window as its view, in place of `from`.
form_Main* PlayHosted(Context& ctx, QWidget* from);
// The player's client has its seat and the game has started: the main window as its view.
form_Main* PlayJoined(Context& ctx, std::unique_ptr<net::Client> client, QWidget* from, const QString& link = {});
// The networked game is over for this computer (the host went, the player left): back to the title.
void LeaveNetGame(Context& ctx, QWidget* from);

}  // namespace flow
}  // namespace glimrow::ui
