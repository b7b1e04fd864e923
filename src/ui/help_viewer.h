// The game's help viewer: a window with a text browser that shows the help file from its contents page.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace glimrow::ui {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the main window) and closed with it.
    explicit HelpViewer(QWidget* owner);

    // Loads the help file (HTML), shows its contents page and brings the window to the front.
    void ShowContents(const QString& helpFile);

    QTextBrowser* browser = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace glimrow::ui
