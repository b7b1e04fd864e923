// The possessions window: which of the 34 possessions a player owns, grouped in four frames, with the
// count; any player of the game can be picked from the list. It only reads the game state.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "core/module1.h"
#include "ui/context.h"

namespace glimrow::ui {

class form_Item : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load handler (the players' names into List1).
    explicit form_Item(Context& ctx, QWidget* parent = nullptr);

    // The main window's "所有物リスト": click sound, busy pointer while the window is prepared for the
    // current player, then the window modally; returns when it has been closed.
    static void Open(Context& ctx, QWidget* mainWindow);

    // Shows player cno's possessions (1 to Allno).
    void Setform(int16_t cno);

    void List1_Click();
    void Command1_Click();

    // The player shown, 0 before the first Setform.
    int16_t Shown() const { return shown_; }

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;                  // プレイヤー
    QLabel* Label4 = nullptr;                  // アイテム
    QLabel* lbl_Itemno = nullptr;              // the count
    std::array<QGroupBox*, 4> Frame{};         // Frame1 洋服, Frame2 小物, Frame3 アクセサリー, Frame4 車
    std::array<QLabel*, kItemCount> Image1{};  // Image1(i) shows possession i + 1
    QPushButton* Command1 = nullptr;           // 閉じる

private:
    void Form_Load();

    Context& ctx_;
    int16_t shown_ = 0;
};

}  // namespace glimrow::ui
