// The raised-border frameless window.
#include "ui/frame_window.h"

#include <qdrawutil.h>

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>

#include "ui/context.h"

namespace glimrow::ui {

RaisedFrameWindow::RaisedFrameWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(UiPicture("icon")));
    setWindowTitle(kGameTitle);
    setFont(GameFont(9));
    client_ = new QWidget(this);
    client_->setObjectName("client");
}

void RaisedFrameWindow::SetClientSize(int width, int height) {
    setFixedSize(width + 2 * kBorder, height + 2 * kBorder);
    Place(client_, kBorder, kBorder, width, height);
}

void RaisedFrameWindow::CentreOnScreen() {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void RaisedFrameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false, &palette().brush(QPalette::Window));
}

}  // namespace glimrow::ui
