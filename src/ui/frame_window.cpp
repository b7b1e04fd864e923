// The raised-border frameless window.
#include "ui/frame_window.h"

#include <qdrawutil.h>

#include <QIcon>
#include <QPainter>

#include "ui/context.h"

namespace glimrow::ui {

// Closing deletes the window, so each close() from the flow functions also frees it.
RaisedFrameWindow::RaisedFrameWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(UiPicture("icon")));
    setWindowTitle(kGameTitle);
    setFont(GameFont(9));
    client_ = new QWidget(this);
    client_->setObjectName("client");
}

void RaisedFrameWindow::SetClientSize(int width, int height) {
    // The border is added on every side, so the title's 418×172 client area makes a 424×178
    // window.
    setFixedSize(width + 2 * kBorder, height + 2 * kBorder);
    Place(client_, kBorder, kBorder, width, height);
}

void RaisedFrameWindow::CentreOnScreen() {
    PlaceOnScreen(this);
}

void RaisedFrameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The raised panel is drawn and its inside filled with the window brush on every paint; the
    // client child covers the middle.
    qDrawWinPanel(&p, rect(), palette(), false, &palette().brush(QPalette::Window));
}

}  // namespace glimrow::ui
