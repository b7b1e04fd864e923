// The version window: the title picture, the version, the three support links and "閉じる".
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/context.h"
#include "ui/frame_window.h"

namespace glimrow::ui {

class form_About : public RaisedFrameWindow {
    Q_OBJECT
public:
    // Modal for the whole program while it is open; the main window owns it.
    form_About(Context& ctx, QWidget* parent);

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;  // "Ver.1.02"
    QGroupBox* Frame1 = nullptr;
    // The links: 0 the mail address, 1 the home page, 3 the support board (2 is not used).
    std::array<QLabel*, 4> Label4{};
    // Headings in front of links 1 and 3.
    std::array<QLabel*, 4> Label1{};
    QPushButton* Command1 = nullptr;  // 閉じる

    void Label4_Click(int index);
    void Command1_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Context& ctx_;
    bool closing_ = false;
};

}  // namespace glimrow::ui
