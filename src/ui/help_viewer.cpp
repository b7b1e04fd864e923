// The help viewer window.
#include "ui/help_viewer.h"

#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/context.h"

namespace glimrow::ui {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 ヘルプ").arg(kGameTitle));
    setWindowIcon(QIcon(":/ui/icon.png"));
    resize(620, 520);

    browser = new QTextBrowser(this);
    browser->setAccessibleName(tr("ヘルプ"));
    browser->setFont(GameFont(10));
    // Links inside the help move within it; any address outside goes to the web browser.
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
}

void HelpViewer::ShowContents(const QString& helpFile) {
    // The file's name does not say HTML, so the type is given.
    browser->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    browser->verticalScrollBar()->setValue(0);
    if (!isVisible()) {
        // First shown over the game, and wholly on the screen.
        QRect r(QPoint(0, 0), size());
        r.moveCenter(parentWidget()->window()->geometry().center());
        if (const QScreen* s = parentWidget()->screen()) {
            const QRect avail = s->availableGeometry();
            r.moveLeft(std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() - r.width())));
            r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() - r.height())));
        }
        move(r.topLeft());
    }
    show();
    raise();
    activateWindow();
    browser->setFocus();
}

void HelpViewer::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace glimrow::ui
