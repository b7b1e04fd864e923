// The game's own volume window: one slider for the music and one for the effects, heard at once and
// kept in the settings file between runs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "media/sound.h"
#include "ui/context.h"

namespace glimrow::ui {

// Music and effect loudness, 0 to 100 each; 100 is the level the game was mixed at.
struct Volume {
    int music = 100;
    int effects = 100;
};

// The volume kept in the per-user settings file ($XDG_CONFIG_HOME/Mirvo/Mirvo.ini, section "Volume").
// A missing or damaged value reads as 100; values outside 0 to 100 are clamped.
Volume LoadVolume();
// Returns the settings file's name when it could not be written, else an empty text.
QString SaveVolume(const Volume& v);
// Start-up: gives the sound the volume kept from the last run.
void ApplyStoredVolume(media::Sound& sound);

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
    QPushButton* Command1 = nullptr;  // 閉じる

    void Command1_Click();

private:
    // A slider moved: the sound follows at once; the level is kept once the slider is let go.
    void Slider_Change(QSlider* slider);
    void Slider_Release(QSlider* slider);
    void ShowLevels();

    Context& ctx_;
    bool closing_ = false;
    bool saveFailureShown_ = false;
};

}  // namespace glimrow::ui
