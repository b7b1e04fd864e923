// The version window, opened from the main window's "バージョン情報".
#include "ui/form_about.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPixmap>
#include <QUrl>

#include "ui/support.h"

namespace glimrow::ui {

namespace {
constexpr int kClientWidth = 352;
constexpr int kClientHeight = 223 - 2 * RaisedFrameWindow::kBorder;

QLabel* Link(QWidget* parent, const QString& address, int y) {
    auto* l = new QLabel(parent);
    Place(l, 96, y, 233, 16);
    // Blue and underlined, as a link looks; the address itself is the text.
    l->setText(QString("<a href=\"#\" style=\"color:#0000ff; text-decoration:underline;\">%1</a>")
                   .arg(address.toHtmlEscaped()));
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setOpenExternalLinks(false);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QLabel* Heading(QWidget* parent, const QString& text, int y) {
    auto* l = new QLabel(text, parent);
    Place(l, 8, y, 88, 16);
    return l;
}
}  // namespace

form_About::form_About(Context& ctx, QWidget* parent) : RaisedFrameWindow(parent), ctx_(ctx) {
    setWindowTitle(tr("バージョン情報"));
    setWindowModality(Qt::ApplicationModal);
    SetClientSize(kClientWidth, kClientHeight);
    QWidget* client = Client();

    Image1 = new QLabel(client);
    Place(Image1, 0, 0, 352, 144);
    Image1->setScaledContents(true);
    Image1->setPixmap(UiPicture("title"));

    Label2 = new QLabel("Ver.1.02", client);
    Place(Label2, 248, 64, 76, 19);
    Label2->setFont(GameFont(14.25, true));
    QPalette white = Label2->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label2->setPalette(white);

    Frame1 = new QGroupBox(client);
    Place(Frame1, 8, 144, 337, 65);
    Label4[0] = Link(Frame1, support::kMail, 16);
    Label1[1] = Heading(Frame1, tr("HP："), 32);
    Label4[1] = Link(Frame1, support::kHomePage, 32);
    Label1[3] = Heading(Frame1, tr("サポートBBS："), 48);
    Label4[3] = Link(Frame1, support::kBoard, 48);
    for (int i : {0, 1, 3}) {
        connect(Label4[i], &QLabel::linkActivated, this, [this, i] { Label4_Click(i); });
    }

    Command1 = new QPushButton(tr("閉じる"), client);
    Place(Command1, 248, 104, 97, 25);
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &form_About::Command1_Click);
    Command1->setFocus();
    FinishControls(this);

    CentreOnScreen();
}

void form_About::Label4_Click(int index) {
    // The shell opens the address; nothing waits for it or looks at what it did.
    if (index == 0) {
        QDesktopServices::openUrl(QUrl(QString("mailto:") + support::kMail));
    } else {
        // The support board is reached from the home page.
        QDesktopServices::openUrl(QUrl(support::kHomePage));
    }
}

// 閉じる
void form_About::Command1_Click() {
    if (closing_) return;
    closing_ = true;
    ctx_.sound.PlayWaveWait("click");
    close();
}

void form_About::keyPressEvent(QKeyEvent* e) {
    // The window has no title bar to close it by; Escape does what 閉じる does.
    if (e->key() == Qt::Key_Escape) {
        Command1_Click();
        return;
    }
    RaisedFrameWindow::keyPressEvent(e);
}

}  // namespace glimrow::ui
