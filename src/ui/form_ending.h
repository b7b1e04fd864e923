// The ending window: the "Glimrow No.1コンテスト" on four stages, played from the ceremony's steps with
// a pause between them; it records the overall winners and returns to the title window by itself.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/ceremony.h"
#include "ui/context.h"

namespace glimrow::ui {

class form_Ending : public QWidget {
    Q_OBJECT
public:
    explicit form_Ending(Context& ctx, QWidget* parent = nullptr);

    // Runs the ceremony for the game as it ended; returns at once, the pauses run on timer_Wait.
    // A second call does nothing.
    void Ending();
    // The picture of player k with face 0 "a", 1 "b", 2 "c" at stage position p, shown.
    void SetChara(int p, int16_t k, int face);

    // Whether the ceremony has ended (the title window is open again).
    bool Finished() const { return finished_; }

    // The stage pictures, unlit and lit, and the players in front of them; position p for player p + 1.
    std::array<QLabel*, ceremony::kPositions> pic_Dark{};
    std::array<QLabel*, ceremony::kPositions> pic_Light{};
    std::array<QLabel*, ceremony::kPositions> pic_Chara{};
    QLabel* lbl_Msg = nullptr;

    QTimer timer_Wait;
    QTimer timer_BGM;

    // The two stage pictures, built into the program.
    static QPixmap StagePicture(bool lit);

protected:
    // Closing the window before the ceremony is over skips the rest of it: the winners are still
    // recorded, the music stops and the title window opens.
    void closeEvent(QCloseEvent* e) override;

private:
    void Run();
    void PlayStep(const ceremony::Step& s);
    void SetMessage(const QString& text);
    void Record(int16_t cno);
    void Finish();
    // The ceremony is over: timers off, the title window open.
    void OpenTitle();

    Context& ctx_;
    ceremony::Scene scene_;
    size_t next_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool inStep_ = false;  // a step is running (a message box may be open over the window)
};

}  // namespace glimrow::ui
