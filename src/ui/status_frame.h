// The frame of a player's values (体力 ... ナンパ成功 and マネー) as the main window and the hall-of-fame
// window show it: a caption and a white value box per line.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <utility>

namespace glimrow::ui {

// The value boxes, as a window that shows the frame holds them.
struct StatusLabels {
    QLabel* lbl_Str = nullptr;
    QLabel* lbl_Int = nullptr;
    QLabel* lbl_Cool = nullptr;
    QLabel* lbl_Clear = nullptr;
    QLabel* lbl_Like = nullptr;
    QLabel* lbl_Love = nullptr;
    QLabel* lbl_Money = nullptr;

    // Fills a 129 x 169 frame with the lines at their design positions; the value boxes are named as
    // they are held and show plain text.
    void BuildStatusFrame(QGroupBox* frame);
    // Shows a player's values, or a recorded winner's, to the eye and to a screen reader.
    template <typename Record>
    void ShowValues(const Record& r) const {
        const std::pair<QLabel*, int> values[] = {{lbl_Str, r.Str},     {lbl_Int, r.Int},   {lbl_Cool, r.Cool},
                                                  {lbl_Clear, r.Clear}, {lbl_Like, r.Like}, {lbl_Love, r.Love},
                                                  {lbl_Money, r.Money}};
        for (const auto& [label, value] : values) {
            label->setText(QString::number(value));
            label->setAccessibleName(label->property("ValueCaption").toString() + " " + label->text());
        }
    }
};

}  // namespace glimrow::ui
