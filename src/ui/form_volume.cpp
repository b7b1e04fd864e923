// The volume window and the volume kept in the settings file.
#include "ui/form_volume.h"

#include <QSettings>
#include <algorithm>

namespace glimrow::ui {

namespace {

constexpr const char* kMusicKey = "Volume/Music";
constexpr const char* kEffectsKey = "Volume/Effects";

// The per-user settings store of the game: application "Mirvo", as the save slots.
constexpr auto kSettingsFormat = QSettings::IniFormat;
constexpr auto kSettingsScope = QSettings::UserScope;
constexpr const char* kSettingsApplication = "Mirvo";

int ReadLevel(const QSettings& s, const char* key) {
    bool ok = false;
    const int v = s.value(key).toString().trimmed().toInt(&ok);
    return ok ? std::clamp(v, 0, 100) : 100;
}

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

}  // namespace

Volume LoadVolume() {
    const QSettings s(kSettingsFormat, kSettingsScope, kSettingsApplication, kSettingsApplication);
    return {ReadLevel(s, kMusicKey), ReadLevel(s, kEffectsKey)};
}

QString SaveVolume(const Volume& v) {
    QSettings s(kSettingsFormat, kSettingsScope, kSettingsApplication, kSettingsApplication);
    s.setValue(kMusicKey, std::clamp(v.music, 0, 100));
    s.setValue(kEffectsKey, std::clamp(v.effects, 0, 100));
    s.sync();
    return s.status() == QSettings::NoError ? QString() : s.fileName();
}

void ApplyStoredVolume(media::Sound& sound) {
    const Volume v = LoadVolume();
    sound.SetVolume(v.music, v.effects);
}

form_Volume::form_Volume(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("音量の調節");
    setFont(GameFont(9));
    setFixedSize(280, 112);

    Label1 = new QLabel("BGM", this);
    Label1->setGeometry(12, 14, 56, 18);
    sld_Music = LevelSlider(this, 72, 12);
    lbl_Music = new QLabel(this);
    lbl_Music->setGeometry(228, 14, 40, 18);
    lbl_Music->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label2 = new QLabel("効果音", this);
    Label2->setGeometry(12, 46, 56, 18);
    sld_Effects = LevelSlider(this, 72, 44);
    lbl_Effects = new QLabel(this);
    lbl_Effects->setGeometry(228, 46, 40, 18);
    lbl_Effects->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1->setBuddy(sld_Music);
    Label2->setBuddy(sld_Effects);

    Command1 = new QPushButton("閉じる", this);
    Command1->setGeometry(180, 78, 88, 25);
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
    sld_Music->setFocus();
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
    const QString failed = SaveVolume({ctx_.sound.MusicVolume(), ctx_.sound.EffectsVolume()});
    if (!failed.isEmpty() && !saveFailureShown_) {
        // Said once per window: the sound still follows the sliders for this run.
        saveFailureShown_ = true;
        ShowInfo(this, "音量の設定を保存できませんでした\n" + failed);
    }
    // The effects' new level is heard on a sample.
    if (slider == sld_Effects) ctx_.sound.PlayWave("click");
}

// 閉じる
void form_Volume::Command1_Click() {
    if (closing_) return;
    closing_ = true;
    ctx_.sound.PlayWaveWait("click");
    close();
}

}  // namespace glimrow::ui
