// Small widgets the windows are built from: a picture that can be clicked, and a button's Tag text.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>

namespace glimrow::ui {

// A picture control that reports a left click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) emit clicked();
        QLabel::mousePressEvent(e);
    }
};

// The Tag text of a control, where a square keeps the choice number of a button.
inline QString Tag(const QWidget* w) {
    return w->property("Tag").toString();
}
inline void SetTag(QWidget* w, const QString& tag) {
    w->setProperty("Tag", tag);
}

}  // namespace glimrow::ui
