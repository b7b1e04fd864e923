// The possessions window.
#include "ui/form_item.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

#include "squares/items.h"

namespace glimrow::ui {

namespace {

constexpr int kClientWidth = 585;
constexpr int kClientHeight = 345;
// Pictures are set 56 apart but are 57 wide, so each one overlaps the next by one pixel.
constexpr int kPictureSize = 57;

// One group box of the window; QT_TRANSLATE_NOOP only marks the caption, so it is translated
// through tr() when the box is built.
struct FrameDesign {
    const char* caption;
    QRect rect;
    ItemGroup group;  // its pictures are the goods of this group, in item order
};
// clang-format off
const std::array<FrameDesign, 4> kFrames = {{
    {QT_TRANSLATE_NOOP("glimrow::ui::form_Item", "洋服"),         {0,   0, 577, 81}, ItemGroup::Clothes},
    {QT_TRANSLATE_NOOP("glimrow::ui::form_Item", "小物"),         {0,  88, 577, 81}, ItemGroup::SmallGoods},
    {QT_TRANSLATE_NOOP("glimrow::ui::form_Item", "アクセサリー"), {0, 176, 521, 81}, ItemGroup::Accessories},
    {QT_TRANSLATE_NOOP("glimrow::ui::form_Item", "車"),           {0, 264, 297, 81}, ItemGroup::Cars},
}};
// clang-format on

}  // namespace

form_Item::form_Item(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("form_Item");
    setWindowTitle(tr("所有物リスト"));
    setWindowIcon(QIcon(":/ui/icon.png"));
    setFont(GameFont(9));
    setFixedSize(kClientWidth, kClientHeight);

    // Within each box the goods of its group go left to right in item order: the third good of a
    // group is at column 2, x = 8 + 56 × 2 = 120. Image1 is indexed by item number minus one,
    // whatever box the picture sits in.
    for (std::size_t f = 0; f < kFrames.size(); ++f) {
        const FrameDesign& d = kFrames[f];
        QGroupBox* frame = new QGroupBox(tr(d.caption), this);
        frame->setObjectName(QString("Frame%1").arg(f + 1));
        frame->setGeometry(d.rect);
        Frame[f] = frame;
        int column = 0;
        for (int n = 1; n <= kItemCount; ++n) {
            if (GoodOf(n).group != d.group) continue;
            auto* picture = new QLabel(frame);
            picture->setObjectName(QString("Image1_%1").arg(n - 1));
            Place(picture, 8 + 56 * column, 16, kPictureSize, kPictureSize);
            picture->setScaledContents(true);
            picture->setPixmap(UiPicture(QString("possession%1").arg(n)));
            // Every picture starts hidden; Setform shows only the ones the chosen player owns.
            picture->hide();
            Image1[static_cast<std::size_t>(n - 1)] = picture;
            ++column;
        }
    }

    Label1 = new QLabel(tr("プレイヤー"), this);
    Place(Label1, 304, 264, 81, 16);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setAccessibleName(tr("プレイヤー"));
    Place(List1, 304, 280, 161, 64);

    lbl_Itemno = new QLabel(this);
    lbl_Itemno->setObjectName("lbl_Itemno");
    Place(lbl_Itemno, 480, 272, 27, 24);
    lbl_Itemno->setFont(GameFont(18, true));
    lbl_Itemno->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbl_Itemno->setTextFormat(Qt::PlainText);
    QPalette pink = lbl_Itemno->palette();
    pink.setColor(QPalette::WindowText, QColor(255, 15, 123));
    lbl_Itemno->setPalette(pink);
    Label4 = new QLabel(tr("アイテム"), this);
    Place(Label4, 512, 280, 64, 16);
    Label4->setFont(GameFont(12));

    Command1 = new QPushButton(tr("閉じる"), this);
    Command1->setObjectName("Command1");
    Place(Command1, 472, 312, 97, 25);

    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &form_Item::Command1_Click);

    FinishControls(this);
    // The list is filled before any Setform, so the row it selects already exists.
    Form_Load();
}

// Row r is player r + 1, for players 1 to Allno but never beyond kMaxPlayers.
void form_Item::Form_Load() {
    // Names go in as plain list text, exactly as typed.
    for (int k = 1; k <= ctx_.m.Allno && k <= kMaxPlayers; ++k) {
        List1->addItem(QString::fromStdString(ctx_.m.Player.at(static_cast<std::size_t>(k)).Name));
    }
}

// Runs the window modally for the current character. The wait cursor covers the building of the
// window and is put back before exec, so it never shows while the window is open.
void form_Item::Open(Context& ctx, QWidget* mainWindow) {
    ctx.sound.PlayWaveWait("click");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<form_Item> window = new form_Item(ctx, mainWindow);
    window->Setform(ctx.m.Chara);
    QApplication::restoreOverrideCursor();
    window->exec();
}

// A player number outside the list is ignored. Otherwise every picture is hidden and given its
// tooltip, then shown again if owned, and the shown ones are counted for lbl_Itemno.
void form_Item::Setform(int16_t cno) {
    if (cno < 1 || cno > ctx_.m.Allno || cno > kMaxPlayers) return;
    int count = 0;
    for (int i = 1; i <= kItemCount; ++i) {
        QLabel* picture = Image1[static_cast<std::size_t>(i - 1)];
        picture->hide();
        picture->setToolTip(QString::fromStdString(NameAndPrice(i)));
        if (Owns(ctx_.m, cno, i)) {
            picture->show();
            ++count;
        }
    }
    lbl_Itemno->setText(QString::number(count));
    shown_ = cno;
    // Selecting a different row fires currentRowChanged, which reaches List1_Click and calls
    // Setform again with this same player. That second call selects the row already current, so no
    // further signal follows.
    List1->setCurrentRow(cno - 1);
}

void form_Item::List1_Click() {
    // The row is -1 when nothing is selected, and then the pictures stay as they are.
    const int row = List1->currentRow();
    if (row != -1) Setform(static_cast<int16_t>(row + 1));
}

void form_Item::Command1_Click() {
    ctx_.sound.PlayWaveWait("click");
    close();
}

}  // namespace glimrow::ui
