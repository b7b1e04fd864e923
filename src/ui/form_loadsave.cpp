// The load/save window. Loading checks the slot before anything changes: a damaged slot is refused with a
// message and the window stays open. Loading into a running game first ends the turn in progress, so
// nothing of it (a die, a step, an outcome waiting behind this window) reaches the loaded game.
#include "ui/form_loadsave.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include "persist/save_slots.h"
#include "ui/form_kiroku.h"
#include "ui/form_main.h"
#include "ui/game_flow.h"
#include "ui/qsettings_store.h"
#include "ui/widgets.h"

namespace glimrow::ui {

namespace {
constexpr int kClientWidth = 313;
constexpr int kClientHeight = 104;
constexpr int kLineHeight = 12;
constexpr int kHoldsGame = Qt::UserRole;

QPushButton* Button(const QString& caption, QWidget* parent, int x, int y) {
    auto* b = new QPushButton(caption, parent);
    Place(b, x, y, 81, 25);
    b->setAutoDefault(true);  // Return presses the focused button, as Space does
    return b;
}

// A slot's line in the player's language. The file keeps the line's parts, and the slots store builds it in
// Japanese; only its leading month and week are words, the names after them are shown as typed.
QString ShownLine(const std::string& line) {
    const QString text = QString::fromStdString(line);
    // An empty slot's line is "NoData" as the file keeps it, shown in the player's language.
    if (text == "NoData") return QCoreApplication::translate("glimrow::ui::form_LoadSave", "NoData");
    static const QRegularExpression date(QStringLiteral("^(\\d+)ヶ月(\\d+)週目"));
    const QRegularExpressionMatch found = date.match(text);
    if (!found.hasMatch()) return text;
    return QCoreApplication::translate("glimrow::ui::form_LoadSave", "%1ヶ月%2週目")
               .arg(found.captured(1), found.captured(2)) +
           text.mid(found.capturedLength());
}
}  // namespace

form_LoadSave::form_LoadSave(Context& ctx, form_Main* main)
    : QWidget(main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ctx_(ctx), main_(main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("LOAD・SAVE"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(GameFont(9));

    List1 = new QListWidget(this);
    List1->setAccessibleName(tr("セーブデータ"));
    Place(List1, 0, 0, 313, 64);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideRight);
    btn_Load = Button("LOAD", this, 8, 72);
    btn_Save = Button("SAVE", this, 96, 72);
    Command1 = Button(tr("閉じる"), this, 224, 72);
    btn_Load->setEnabled(false);
    btn_Save->setEnabled(false);

    // A line counts as clicked when the mouse clicks it (also again) or the keys select it.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = List1->selectedItems();
        if (!selected.isEmpty()) List1_Click(List1->row(selected.first()));
    });
    connect(btn_Load, &QPushButton::clicked, this, &form_LoadSave::btn_Load_Click);
    connect(btn_Save, &QPushButton::clicked, this, &form_LoadSave::btn_Save_Click);
    connect(Command1, &QPushButton::clicked, this, &form_LoadSave::Command1_Click);
    FinishControls(this);
    List1->setFocus();
}

form_LoadSave::~form_LoadSave() = default;

persist::SettingsStore& form_LoadSave::Store() {
    return StoreOf(ctx_, ownStore_);
}

void form_LoadSave::Setform() {
    List1->clear();
    for (int s = 0; s < persist::kSlotCount; ++s) {
        auto* line = new QListWidgetItem(ShownLine(persist::SlotLine(Store(), s)), List1);
        line->setData(kHoldsGame, persist::SlotHoldsGame(Store(), s) ? 1 : 0);
        line->setSizeHint(QSize(0, kLineHeight));
    }
    // No line is current until one is chosen, so the first Down key chooses the first line
    // (otherwise the list makes the first line current unchosen when it takes the focus).
    List1->setCurrentIndex(QModelIndex());
}

void form_LoadSave::List1_Click(int index) {
    if (unloaded_ || index < 0 || index >= List1->count()) return;
    btn_Save->setEnabled(true);
    Slotno = static_cast<int16_t>(index);
    btn_Load->setEnabled(List1->item(index)->data(kHoldsGame).toInt() == 1);
}

// LOAD
void form_LoadSave::btn_Load_Click() {
    if (unloaded_ || !btn_Load->isEnabled()) return;
    ctx_.sound.PlayWaveWait("click");
    const std::optional<persist::SavedGame> game = persist::ReadSlot(Store(), Slotno);
    if (!game) {
        ShowInfo(this, tr("このデータは壊れているため、ロードできません。"));
        return;
    }
    // Closing now opens no title: the game goes on in the main window.
    unloaded_ = true;
    flow::PlaySaved(ctx_, *game, Store(), persist::SlotSection(Slotno), this, main_);
}

// SAVE
void form_LoadSave::btn_Save_Click() {
    if (unloaded_ || !btn_Save->isEnabled() || btn_Save->isHidden()) return;
    ctx_.sound.PlayWaveWait("click");
    if (!persist::SaveData(Store(), Slotno, ctx_.m, HistoryToKeep(ctx_))) {
        QString text = tr("セーブできませんでした。\n保存先に書き込めません。");
        if (const std::string where = Store().Where(); !where.empty()) text += "\n" + QString::fromStdString(where);
        ShowInfo(this, text);
        return;
    }
    QListWidgetItem* line = List1->item(Slotno);
    line->setText(ShownLine(persist::SlotLine(Store(), Slotno)));
    line->setData(kHoldsGame, 1);
    // The slot now holds a game: it can be loaded back at once.
    btn_Load->setEnabled(true);
}

// 閉じる
void form_LoadSave::Command1_Click() {
    if (unloaded_) return;
    ctx_.sound.PlayWaveWait("click");
    close();
}

void form_LoadSave::closeEvent(QCloseEvent* e) {
    // 閉じる, Escape and the window's own close button all end here; loading has already left.
    if (!unloaded_) {
        unloaded_ = true;
        if (Tag(Command1).toInt() == 0) flow::ShowTitle(ctx_);
    }
    e->accept();
}

void form_LoadSave::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Command1_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void form_LoadSave::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (property("centred").toBool()) return;
    setProperty("centred", true);
    PlaceOnScreen(this, parentWidget());
}

}  // namespace glimrow::ui
