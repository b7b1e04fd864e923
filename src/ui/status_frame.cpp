// The values frame shared by the main window and the hall-of-fame window.
#include "ui/status_frame.h"

#include <QCoreApplication>
#include <array>

#include "ui/context.h"

namespace glimrow::ui {

namespace {

// The translation context; it must match the context string given to QT_TRANSLATE_NOOP below,
// which marks the captions for the translation tools, or translate finds no text.
constexpr const char* kContext = "glimrow::ui::StatusLabels";

// A 72 x 16 plain-text caption; the parent owns the label, so callers may drop the returned
// pointer.
QLabel* CaptionLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    Place(l, x, y, 72, 16);
    l->setFont(GameFont(9));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The caption is kept in the ValueCaption property because ShowValues rebuilds the accessible name
// as caption plus number, e.g. 体力 and 10 give "体力 10"; until then the name is the caption alone.
QLabel* ValueLabel(QWidget* parent, const QString& caption, const QString& name, int x, int y, int width) {
    auto* v = new QLabel(parent);
    // A screen reader reads the value with its caption ("体力 10"); ShowValues keeps the name current.
    v->setProperty("ValueCaption", caption);
    v->setAccessibleName(caption);
    Place(v, x, y, width, 17);
    v->setObjectName(name);
    v->setFont(GameFont(9));
    v->setTextFormat(Qt::PlainText);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // White box with a single black border.
    v->setStyleSheet("QLabel { background: white; color: black; border: 1px solid black; padding-right: 2px; }");
    return v;
}

}  // namespace

void StatusLabels::BuildStatusFrame(QGroupBox* frame) {
    struct Line {
        const char* caption;
        const char* name;
        QLabel** value;
        int y;
    };
    // clang-format off
    const std::array<Line, 6> lines{{{QT_TRANSLATE_NOOP("glimrow::ui::StatusLabels", "体力"),       "lbl_Str",   &lbl_Str,   24},
                                     {QT_TRANSLATE_NOOP("glimrow::ui::StatusLabels", "知力"),       "lbl_Int",   &lbl_Int,   40},
                                     {QT_TRANSLATE_NOOP("glimrow::ui::StatusLabels", "カッコよさ"), "lbl_Cool",  &lbl_Cool,  56},
                                     {QT_TRANSLATE_NOOP("glimrow::ui::StatusLabels", "清潔感"),     "lbl_Clear", &lbl_Clear, 72},
                                     {QT_TRANSLATE_NOOP("glimrow::ui::StatusLabels", "好感度"),     "lbl_Like",  &lbl_Like,  88},
                                     {QT_TRANSLATE_NOOP("glimrow::ui::StatusLabels", "ナンパ成功"), "lbl_Love",  &lbl_Love,  104}}};
    // clang-format on
    for (const Line& line : lines) {
        // Lines are 16 apart and each caption sits 2 px below its 17 px box's top, e.g. 体力's
        // caption at y 26 beside its box at y 24.
        const QString caption = QCoreApplication::translate(kContext, line.caption);
        CaptionLabel(frame, caption, 8, line.y + 2);
        *line.value = ValueLabel(frame, caption, line.name, 80, line.y, 33);
    }
    // Money's 113 px box goes on its own line below the caption, at y 144, instead of beside it.
    const QString money = QCoreApplication::translate("glimrow::ui::StatusLabels", "マネー");
    CaptionLabel(frame, money, 8, 128);
    lbl_Money = ValueLabel(frame, money, "lbl_Money", 8, 144, 113);
}

}  // namespace glimrow::ui
