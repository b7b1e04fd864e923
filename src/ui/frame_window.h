// A top-level window without a title bar, drawn with a raised 3-pixel border around its client area.
// The title, settings, load/save, hall-of-fame and similar small windows are built on it.
#pragma once

#include <QWidget>

namespace glimrow::ui {

class RaisedFrameWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 3;

    explicit RaisedFrameWindow(QWidget* parent = nullptr);

    // The client area: controls are placed in its coordinates.
    QWidget* Client() const { return client_; }
    // Sets the client area's size; the window is that plus the border on every side.
    void SetClientSize(int width, int height);
    // Centres the window on the primary screen's available area.
    void CentreOnScreen();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QWidget* client_ = nullptr;
};

}  // namespace glimrow::ui
