// The hall-of-fame window.
#include "ui/form_list.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <array>

#include "ui/places.h"
#include "ui/status_frame.h"

namespace glimrow::ui {

namespace {

constexpr int kClientWidth = 297;
constexpr int kClientHeight = 209;

QPushButton* Button(QWidget* parent, const QString& text, int x, int y) {
    auto* b = new QPushButton(text, parent);
    Place(b, x, y, 97, 25);
    b->setAutoDefault(true);  // Return presses the focused button, as Space does
    return b;
}

}  // namespace

form_List::form_List(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("歴代Glimrows"));
    setWindowIcon(QIcon(":/ui/icon.png"));
    setFont(GameFont(9));
    setFixedSize(kClientWidth, kClientHeight);

    List1 = new QListWidget(this);
    List1->setAccessibleName(tr("歴代Glimrows"));
    Place(List1, 0, 0, 153, 172);

    frame_Chara = new QGroupBox(this);
    Place(frame_Chara, 160, 0, 129, 169);
    frame_Chara->setFont(GameFont(12, true));
    BuildStatusFrame(frame_Chara);
    // A hand-written file may hold any value that fits, "-32768" too: here the boxes reach left into the
    // space the captions leave, wide enough for six characters.
    for (QLabel* v : {lbl_Str, lbl_Int, lbl_Cool, lbl_Clear, lbl_Like, lbl_Love}) Place(v, 70, v->y(), 51, v->height());

    Command2 = Button(this, tr("リスト消去"), 88, 176);
    Command1 = Button(this, tr("閉じる"), 192, 176);
    // The keys reach 閉じる first: a Tab and a Space from the list never erase it.
    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);
    connect(List1, &QListWidget::currentRowChanged, this, &form_List::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &form_List::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &form_List::Command2_Click);
    FinishControls(this);

    PlaceOnScreen(this);
    Form_Load();
    List1->setFocus();
}

form_List* form_List::Open(Context& ctx) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<form_List*>(w); open != nullptr && open->isVisible() && !open->done_) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    auto* list = new form_List(ctx);
    list->show();
    return list;
}

persist::HallOfFame form_List::File() const {
    return persist::HallOfFame(QFile::encodeName(HallOfFameDir(ctx_)).toStdString());
}

void form_List::Form_Load() {
    List1->clear();
    records_.clear();
    const persist::HallOfFame file = File();
    // A folder that cannot take the file shows an empty list; there is nothing to lose.
    file.EnsureExists();
    // A line that cannot be read is left in the file as it is and not listed.
    for (const auto& r : file.Read()) {
        if (!r) continue;
        records_.push_back(*r);
        List1->addItem(QString::fromStdString(r->Name));
    }
    SetTopmost(this, true);
}

void form_List::List1_Click() {
    const int row = List1->currentRow();
    if (row < 0 || row >= static_cast<int>(records_.size())) return;
    const persist::FameRecord& r = records_[static_cast<size_t>(row)];
    QString title = QString::fromStdString(r.Name);
    frame_Chara->setTitle(title.replace('&', "&&"));
    ShowValues(r);
}

// 閉じる
void form_List::Command1_Click() {
    if (done_) return;
    done_ = true;
    ctx_.sound.PlayWaveWait("click");
    close();
}

// リスト消去: no question asked; the next opening or the next winner starts the file again. The erased list
// stays beside it as mirvo.txt.bak until the next erase.
void form_List::Command2_Click() {
    if (done_) return;
    done_ = true;
    ctx_.sound.PlayWaveWait("click");
    if (!File().Erase()) {
        SetTopmost(this, false);
        ShowInfo(this, tr("歴代Glimrowsのリストを消去できませんでした。\n%1 を削除できません。")
                           .arg(QString::fromStdString(File().Path().string())));
    }
    close();
}

void form_List::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Command1_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace glimrow::ui
