// The hall-of-fame window "歴代Glimrows": the recorded winners by name, one winner's values on a click,
// and erasing the whole list.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "persist/hall_of_fame.h"
#include "ui/context.h"
#include "ui/status_frame.h"

class QKeyEvent;

namespace glimrow::ui {

class form_List : public QWidget, public StatusLabels {
    Q_OBJECT
public:
    // Builds the window and runs its load handler (reads the file, creating it empty when missing;
    // topmost, shown).
    explicit form_List(Context& ctx, QWidget* parent = nullptr);

    // Opens the window above the title window, or brings forward the one already open.
    static form_List* Open(Context& ctx);

    QListWidget* List1 = nullptr;
    QGroupBox* frame_Chara = nullptr;
    QPushButton* Command2 = nullptr;  // リスト消去
    QPushButton* Command1 = nullptr;  // 閉じる

    void List1_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    persist::HallOfFame File() const;

    Context& ctx_;
    std::vector<persist::FameRecord> records_;  // the readable records, one per line of List1
    bool done_ = false;                         // closed by one of its buttons
};

}  // namespace glimrow::ui
