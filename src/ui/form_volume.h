// The game's own settings window: one slider for the music and one for the effects, heard at once, the
// game speed, which the next pause already follows, and the display scale and the language, which take a
// restart that the window offers; all kept in the settings file between runs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "media/sound.h"
#include "persist/preferences.h"
#include "ui/context.h"
#include "ui/display_scale.h"
#include "ui/language.h"
#include "ui/qsettings_store.h"

namespace glimrow::ui {

class form_Volume : public QDialog {
    Q_OBJECT
public:
    // Not modal; the main window owns it.
    form_Volume(Context& ctx, QWidget* parent);

    QLabel* Label1 = nullptr;  // "BGM"
    QSlider* sld_Music = nullptr;
    QLabel* lbl_Music = nullptr;  // the music's level as a number
    QLabel* Label2 = nullptr;     // "効果音"
    QSlider* sld_Effects = nullptr;
    QLabel* lbl_Effects = nullptr;
    QLabel* Label3 = nullptr;                                           // "ゲーム速度"
    std::array<QRadioButton*, kGameSpeedCount> opt_Speed{};             // 普通, 速い, 最速
    QLabel* Label4 = nullptr;                                           // "表示倍率"
    std::array<QRadioButton*, kScaleChoices.size()> opt_Scale{};        // 1倍, 1.5倍, 2倍, 3倍, 自動
    QLabel* Label5 = nullptr;                                           // "言語 / Language"
    std::array<QRadioButton*, kLanguageChoices.size()> opt_Language{};  // 自動, 日本語, English
    QPushButton* Command1 = nullptr;                                    // 閉じる

    void Command1_Click();

protected:
    // Arrows in the display scale and language rows move the focus only; Space or Return chooses.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A slider moved: the sound follows at once; the level is kept once the slider is let go.
    void Slider_Change(QSlider* slider);
    void Slider_Release(QSlider* slider);
    void ShowLevels();
    // A speed chosen: the game waits that long from its next pause, die or step on.
    void opt_Speed_Click(GameSpeed speed);
    // A scale chosen: kept for the next start, and a restart offered that applies it now.
    void opt_Scale_Click(int choice);
    // A language chosen: kept for the next start, and a restart offered when it changes what is shown.
    void opt_Language_Click(int choice);
    // Restarts the program when the player says yes; the game goes on from the autosave of this turn.
    void OfferRestart(const QString& question, const QString& yes = {}, const QString& no = {});
    // Returns the settings file's name when it could not be written, else an empty text.
    QString SavePreferences();
    // Whether a failure was reported.
    bool ReportSaveFailure(const QString& failed);

    Context& ctx_;
    // The choices are kept in the user's settings file, whichever store the context's games use.
    QSettingsStore store_;
    persist::Preferences preferences_{store_};
    int chosenScale_ = kAutoScale;
    int chosenLanguage_ = kAutoLanguage;
    bool closing_ = false;
    bool saveFailureShown_ = false;
};

}  // namespace glimrow::ui
