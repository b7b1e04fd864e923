// Small widgets the windows are built from: a picture that can be clicked, a button's Tag text, and the
// waiting pointer.
#pragma once

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QString>

namespace glimrow::ui {

// A picture control that reports a left click. With a focus frame it can be chosen from the keyboard
// and shows a frame while it has the focus.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void SetFocusFrame(bool on) {
        focusFrame_ = on;
        setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) emit clicked();
        QLabel::mousePressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!focusFrame_ || !hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(QColor(0x2f, 0x7d, 0xe1), 3));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }

private:
    bool focusFrame_ = false;
};

// The Tag text of a control, where a square keeps the choice number of a button.
inline QString Tag(const QWidget* w) {
    return w->property("Tag").toString();
}
inline void SetTag(QWidget* w, const QString& tag) {
    w->setProperty("Tag", tag);
}

// The waiting pointer while a block runs; the normal one comes back however the block is left.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace glimrow::ui
