// The frame of a player's values (体力 ... ナンパ成功 and マネー) as the main window and the hall-of-fame
// window show it: a caption and a white value box per line.
#pragma once

#include <QGroupBox>
#include <QLabel>

namespace glimrow::ui {

struct StatusLabels {
    QLabel* Str = nullptr;
    QLabel* Int = nullptr;
    QLabel* Cool = nullptr;
    QLabel* Clear = nullptr;
    QLabel* Like = nullptr;
    QLabel* Love = nullptr;
    QLabel* Money = nullptr;
};

// Fills a 129 x 169 frame with the lines at their design positions; the value boxes are named
// lbl_Str, lbl_Int, lbl_Cool, lbl_Clear, lbl_Like, lbl_Love and lbl_Money and show plain text.
StatusLabels BuildStatusFrame(QGroupBox* frame);

}  // namespace glimrow::ui
