// The navigator of the windows.
#include "ui/game_flow.h"

#include <QWidget>

#include "net/client.h"
#include "ui/form_ending.h"
#include "ui/form_join.h"
#include "ui/form_room.h"
#include "ui/form_kiroku.h"
#include "ui/form_loadsave.h"
#include "ui/form_main.h"
#include "ui/form_settei.h"
#include "ui/form_title.h"
#include "ui/net_game.h"
#include "ui/widgets.h"

namespace glimrow::ui::flow {

form_Title* ShowTitle(Context& ctx) {
    auto* title = new form_Title(ctx);
    title->show();
    return title;
}

void NewGameSettings(Context& ctx, QWidget* from) {
    if (from != nullptr) from->close();
    (new form_Settei(ctx))->show();
}

form_Main* StartGame(Context& ctx) {
    // Opening the main window runs its load handler; the pointer shows that the program is busy.
    const BusyCursor busy;
    auto* main = new form_Main(ctx);
    main->Initform();
    // A new game begins its own story, whatever the last one told.
    ctx.history.Start(ctx.m);
    main->show();
    main->Setform(1);
    return main;
}

void OpenLoadSave(Context& ctx, form_Main* main, QWidget* from) {
    auto* f = new form_LoadSave(ctx, main);
    // Its Tag says where it was opened from: 1 the main window, 0 the title (closed, it opens the title again).
    SetTag(f->Command1, main != nullptr ? "1" : "0");
    f->Setform();
    if (main == nullptr) f->btn_Save->hide();
    f->show();
    if (from != nullptr) from->close();
}

form_Main* PlaySaved(Context& ctx, const persist::SavedGame& game, const persist::SettingsStore& store,
                     std::string_view section, QWidget* from, form_Main* main) {
    const BusyCursor busy;
    GameState g = ctx.m;
    g.NewGame();
    persist::LoadData(g, game);
    // The story kept with it goes on from there; the match's load finds it leading up to the game.
    TakeHistory(ctx, store, section, g);
    if (main != nullptr) {
        main->LoadGame(g);
        if (from != nullptr) from->close();
    } else {
        main = new form_Main(ctx);
        main->Initform();
        ctx.m = g;
        main->show();
        if (from != nullptr) from->close();
        main->Setform(ctx.m.Chara);
    }
    main->raise();
    main->activateWindow();
    return main;
}

void Ceremony(Context& ctx, form_Main* main) {
    auto* ending = new form_Ending(ctx);
    if (ctx.net != nullptr) {
        ending->joined = !ctx.net->host();
        // A player lets the connection go; the host keeps its room open while the ceremony plays, so
        // that every player has the game's end before the room closes.
        if (ending->joined) {
            ctx.net->End(QStringLiteral("the game is over"));
        } else {
            ending->room = ctx.net;
        }
        ctx.net.reset();
    }
    ending->show();
    if (main != nullptr) main->close();
    SetBgm(ctx, ending->timer_BGM, "BGM5", true, 0);
    ending->Ending();
}

void HostGame(Context& ctx, const std::array<net::SeatKind, kMaxPlayers + 1>& seats, QWidget* from,
              const KeptRoom* kept) {
    if (kept == nullptr) {
        // A new game begins its own story, as a game at one computer does.
        ctx.m.NewGame();
        ctx.history.Start(ctx.m);
    }
    auto* room = new form_Room(ctx);
    if (!room->Open(seats, kept)) {
        // Told already; the settings are lost with nothing else, and the title stands again.
        room->close();
        ShowTitle(ctx);
        if (from != nullptr) from->close();
        return;
    }
    room->show();
    if (from != nullptr) from->close();
}

void JoinGame(Context& ctx, const QString& link, QWidget* from, const QString& name, const QString& reason) {
    auto* join = new form_Join(ctx);
    if (!reason.isEmpty()) join->SetReason(reason);
    join->SetLink(link, name);
    join->show();
    if (from != nullptr) from->close();
}

void RejoinServerRoom(Context& ctx, std::unique_ptr<net::Client> client, const net::Invitation& at, QWidget* from) {
    auto* room = new form_Room(ctx);
    room->Rejoin(std::move(client), at);
    // Shown once it says what it holds, so it opens at its size; a game begun meanwhile went to its window.
    if (room->OnServer() && room->Waiting()) {
        room->show();
    } else {
        room->close();
    }
    if (from != nullptr) from->close();
}

form_Main* PlayHosted(Context& ctx, QWidget* from) {
    const BusyCursor busy;
    auto* main = new form_Main(ctx);
    main->show();
    if (from != nullptr) from->close();
    main->ShowNetGame();
    return main;
}

form_Main* PlayJoined(Context& ctx, std::unique_ptr<net::Client> client, QWidget* from, const QString& link) {
    const BusyCursor busy;
    ctx.net = std::make_shared<NetGame>(std::move(client));
    ctx.net->link = link;
    // The host's story is the host's; this computer tells none.
    ctx.history = play::History{};
    auto* main = new form_Main(ctx);
    main->show();
    if (from != nullptr) from->close();
    main->ShowNetGame();
    return main;
}

void LeaveNetGame(Context& ctx, QWidget* from) {
    if (ctx.net != nullptr) {
        ctx.net->End(QStringLiteral("the player left"));
        ctx.net.reset();
    }
    ShowTitle(ctx);
    if (from != nullptr) from->close();
}

}  // namespace glimrow::ui::flow
