// The load/save window: the five save slots, loading a game from one and saving the running game into one.
// Modal; opened from the title window (loading only) or from the main window.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "persist/settings_store.h"
#include "ui/context.h"

namespace glimrow::ui {

class form_Main;

class form_LoadSave : public QWidget {
    Q_OBJECT
public:
    // `main`: the main window it is opened from, which a loaded game replaces; nullptr from the title
    // window, where loading opens a main window of its own.
    form_LoadSave(Context& ctx, form_Main* main);
    ~form_LoadSave() override;

    QListWidget* List1 = nullptr;  // line s: slot s; item data: 1 when the slot holds a game
    QPushButton* btn_Load = nullptr;
    QPushButton* btn_Save = nullptr;
    QPushButton* Command1 = nullptr;  // 閉じる; Tag "0": opened from the title window, "1": from the main window

    int16_t Slotno = 0;

    // Fills the list from the settings store.
    void Setform();
    void List1_Click(int index);
    void btn_Load_Click();
    void btn_Save_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    persist::SettingsStore& Store();

    Context& ctx_;
    QPointer<form_Main> main_;
    std::unique_ptr<persist::SettingsStore> ownStore_;
    bool unloaded_ = false;
};

}  // namespace glimrow::ui
