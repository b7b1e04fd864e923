// The navigator of the windows.
#include "ui/game_flow.h"

#include <QWidget>

#include "ui/form_ending.h"
#include "ui/form_kiroku.h"
#include "ui/form_loadsave.h"
#include "ui/form_main.h"
#include "ui/form_settei.h"
#include "ui/form_title.h"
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
    ending->show();
    if (main != nullptr) main->close();
    SetBgm(ctx, ending->timer_BGM, "BGM5", true, 0);
    ending->Ending();
}

}  // namespace glimrow::ui::flow
