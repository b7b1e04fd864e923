// The settings window, and the volume and game speed kept in the settings file.
#include "ui/form_volume.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "ui/qsettings_store.h"

namespace glimrow::ui {

namespace {

QSlider* LevelSlider(QWidget* parent, int x, int y) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 150, 22);
    s->setRange(0, 100);
    s->setSingleStep(5);
    s->setPageStep(20);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(25);
    return s;
}

// The speeds' names as the pacing rules give them, for the translation tools; the window asks for each by
// its name.
[[maybe_unused]] constexpr std::array<const char*, kGameSpeedCount> kSpeedNames{
    QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "普通"), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "速い"),
    QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "最速")};

// Why a scale is not offered on the screen, for its tooltip.
QString TooLarge(int choice) {
    const double factor = kScaleChoices[choice].factor;
    const QSize shown(static_cast<int>(std::ceil(kLargestWindow.width() * factor)),
                      static_cast<int>(std::ceil(kLargestWindow.height() * factor)));
    return QCoreApplication::translate("glimrow::ui::form_Volume",
                                       "この画面には大きすぎるため選べません\n(%1のゲーム画面は %2×%3 ドットです)")
        .arg(QCoreApplication::translate("glimrow::ui::form_Volume", kScaleChoices[choice].label))
        .arg(shown.width())
        .arg(shown.height());
}

}  // namespace

form_Volume::form_Volume(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("設定"));
    setFont(GameFont(9));
    setFixedSize(380, 208);

    Label1 = new QLabel(tr("BGM"), this);
    Label1->setGeometry(12, 14, 56, 18);
    sld_Music = LevelSlider(this, 72, 12);
    sld_Music->setAccessibleName(tr("BGMの音量"));
    lbl_Music = new QLabel(this);
    lbl_Music->setGeometry(228, 14, 40, 18);
    lbl_Music->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label2 = new QLabel(tr("効果音"), this);
    Label2->setGeometry(12, 46, 56, 18);
    sld_Effects = LevelSlider(this, 72, 44);
    sld_Effects->setAccessibleName(tr("効果音の音量"));
    lbl_Effects = new QLabel(this);
    lbl_Effects->setGeometry(228, 46, 40, 18);
    lbl_Effects->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1->setBuddy(sld_Music);
    Label2->setBuddy(sld_Effects);

    // Each row of choices is a group of its own; radio buttons of one parent would otherwise all be one.
    auto* speeds = new QButtonGroup(this);
    auto* scales = new QButtonGroup(this);

    Label3 = new QLabel(tr("ゲーム速度"), this);
    Label3->setGeometry(12, 78, 64, 18);
    for (int k = 0; k < kGameSpeedCount; ++k) {
        const auto speed = static_cast<GameSpeed>(k);
        opt_Speed[k] = new QRadioButton(tr(SpeedName(speed)), this);
        opt_Speed[k]->setGeometry(80 + 64 * k, 78, 62, 18);  // "Normal" needs the width
        speeds->addButton(opt_Speed[k]);
        opt_Speed[k]->setChecked(speed == ctx_.speed);
        connect(opt_Speed[k], &QRadioButton::clicked, this, [this, speed] { opt_Speed_Click(speed); });
    }
    Label3->setBuddy(opt_Speed[static_cast<int>(ctx_.speed)]);

    Label4 = new QLabel(tr("表示倍率"), this);
    Label4->setGeometry(12, 110, 64, 18);
    // The screen the game shows on; a scale whose windows it cannot hold is shown but not offered.
    const QScreen* shownOn = parent != nullptr ? parent->screen() : screen();
    const QSize available = shownOn != nullptr ? AvailablePixels(*shownOn) : QSize();
    chosenScale_ = LoadScale();
    // A kept scale too large for this screen is not the one shown at; the one shown at is marked.
    if (!available.isEmpty() && !ScaleOffered(chosenScale_, available)) chosenScale_ = ctx_.scale;
    for (int k = 0; k < static_cast<int>(kScaleChoices.size()); ++k) {
        opt_Scale[k] = new QRadioButton(tr(kScaleChoices[k].label), this);
        opt_Scale[k]->setGeometry(80 + 58 * k, 110, 56, 18);
        scales->addButton(opt_Scale[k]);
        opt_Scale[k]->setChecked(k == chosenScale_);
        if (!available.isEmpty() && !ScaleOffered(k, available)) {
            opt_Scale[k]->setEnabled(false);
            opt_Scale[k]->setToolTip(TooLarge(k));
        }
        connect(opt_Scale[k], &QRadioButton::clicked, this, [this, k] { opt_Scale_Click(k); });
    }
    Label4->setBuddy(opt_Scale[chosenScale_]);

    // The row's caption and the languages' names read the same in either language, so a player who reads
    // only one of them finds the way back.
    Label5 = new QLabel("言語 / Language", this);
    Label5->setGeometry(12, 142, 94, 18);
    auto* languages = new QButtonGroup(this);
    chosenLanguage_ = preferences_.Get(persist::kLanguage);
    for (int k = 0; k < static_cast<int>(kLanguageChoices.size()); ++k) {
        const char* label = kLanguageChoices[k].label;
        opt_Language[k] = new QRadioButton(k == kAutoLanguage ? tr(label) : QString(label), this);
        opt_Language[k]->setGeometry(110 + 72 * k, 142, 68, 18);
        languages->addButton(opt_Language[k]);
        opt_Language[k]->setChecked(k == chosenLanguage_);
        connect(opt_Language[k], &QRadioButton::clicked, this, [this, k] { opt_Language_Click(k); });
    }
    Label5->setBuddy(opt_Language[chosenLanguage_]);

    Command1 = new QPushButton(tr("閉じる"), this);
    Command1->setGeometry(280, 174, 88, 25);
    Command1->setAutoDefault(true);
    Command1->setDefault(true);

    sld_Music->setValue(ctx_.sound.MusicVolume());
    sld_Effects->setValue(ctx_.sound.EffectsVolume());
    ShowLevels();

    for (QSlider* s : {sld_Music, sld_Effects}) {
        connect(s, &QSlider::valueChanged, this, [this, s] { Slider_Change(s); });
        connect(s, &QSlider::sliderReleased, this, [this, s] { Slider_Release(s); });
    }
    connect(Command1, &QPushButton::clicked, this, &form_Volume::Command1_Click);
    for (QRadioButton* b : opt_Scale) b->installEventFilter(this);
    for (QRadioButton* b : opt_Language) b->installEventFilter(this);
    FinishControls(this);
    sld_Music->setFocus();
}

bool form_Volume::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The rows whose choice restarts the game: an arrow only moves along the row, so passing over a language
    // or a scale never chooses it; Space or Return chooses the one with the focus.
    for (const auto& row : {std::span<QRadioButton* const>(opt_Scale), std::span<QRadioButton* const>(opt_Language)}) {
        const auto at = std::find(row.begin(), row.end(), watched);
        if (at == row.end()) continue;
        int step = 0;
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                step = -1;
                break;
            case Qt::Key_Right:
            case Qt::Key_Down:
                step = 1;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!key->isAutoRepeat()) (*at)->click();
                return true;
            default:
                return QDialog::eventFilter(watched, event);
        }
        // The next one that can be chosen; at the row's end the focus stays.
        for (auto i = std::distance(row.begin(), at) + step; i >= 0 && i < std::ssize(row); i += step) {
            if (row[static_cast<std::size_t>(i)]->isEnabled()) {
                row[static_cast<std::size_t>(i)]->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void form_Volume::ShowLevels() {
    lbl_Music->setText(QString::number(sld_Music->value()));
    lbl_Effects->setText(QString::number(sld_Effects->value()));
}

void form_Volume::Slider_Change(QSlider* slider) {
    ctx_.sound.SetVolume(sld_Music->value(), sld_Effects->value());
    ShowLevels();
    // Keys and clicks on the groove move the slider in one go; a drag is kept when it ends.
    if (!slider->isSliderDown()) Slider_Release(slider);
}

void form_Volume::Slider_Release(QSlider* slider) {
    preferences_.Set(persist::kMusicVolume, ctx_.sound.MusicVolume());
    preferences_.Set(persist::kEffectsVolume, ctx_.sound.EffectsVolume());
    ReportSaveFailure(SavePreferences());
    // The effects' new level is heard on a sample.
    if (slider == sld_Effects) ctx_.sound.PlayWave("click");
}

void form_Volume::opt_Speed_Click(GameSpeed speed) {
    if (speed == ctx_.speed) return;
    ctx_.speed = speed;
    preferences_.Set(persist::kGameSpeed, speed);
    ReportSaveFailure(SavePreferences());
}

void form_Volume::opt_Scale_Click(int choice) {
    if (choice == chosenScale_) return;
    chosenScale_ = choice;
    // A scale that could not be kept would not survive the restart either.
    preferences_.Set(persist::kDisplayScale, choice);
    if (ReportSaveFailure(SavePreferences())) return;
    if (choice == ctx_.scale) return;
    // Before a game (from the title) there is no turn to go on with.
    OfferRestart(ctx_.match != nullptr ? tr("表示倍率は再起動すると変わります。\n今すぐ再起動しますか？\n"
                                            "(ゲームはいまの番のはじめから続きます)")
                                       : tr("表示倍率は再起動すると変わります。\n今すぐ再起動しますか？"));
}

void form_Volume::opt_Language_Click(int choice) {
    if (choice == chosenLanguage_) return;
    chosenLanguage_ = choice;
    preferences_.Set(persist::kLanguage, choice);
    if (ReportSaveFailure(SavePreferences())) return;
    if (ResolveLanguage(choice, QLocale::system().uiLanguages()) == ctx_.language) return;
    // Asked in both languages: the player may read only the one chosen.
    OfferRestart(
        ctx_.match != nullptr
            ? "言語は再起動すると変わります。今すぐ再起動しますか？\n(ゲームはいまの番のはじめから続きます)\n\n"
              "The language changes when the game restarts. Restart now?\n(The game goes on from the start "
              "of this turn.)"
            : "言語は再起動すると変わります。今すぐ再起動しますか？\n\n"
              "The language changes when the game restarts. Restart now?",
        "はい / Yes", "いいえ / No");
}

void form_Volume::OfferRestart(const QString& question, const QString& yes, const QString& no) {
    if (!ctx_.restart || !AskYesNo(this, question, yes, no)) return;
    ctx_.restart();
}

QString form_Volume::SavePreferences() {
    return preferences_.Save() ? QString() : store_.FileName();
}

bool form_Volume::ReportSaveFailure(const QString& failed) {
    if (failed.isEmpty()) return false;
    // Said once per window: the game still follows the settings for this run.
    if (!saveFailureShown_) ShowInfo(this, tr("設定を保存できませんでした\n%1").arg(failed));
    saveFailureShown_ = true;
    return true;
}

// 閉じる
void form_Volume::Command1_Click() {
    if (closing_) return;
    closing_ = true;
    ctx_.sound.PlayWaveWait("click");
    close();
}

}  // namespace glimrow::ui
