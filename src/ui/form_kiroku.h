// The "記録" window: the game's story so far. A chart of each measure week by week, one line per player in
// the player's colour; the standings side by side with the awards each would win if the game ended now;
// and the log of every turn, newest at the bottom, for everyone or one player. Opened from the main
// window's side panel at any moment of a turn, and after the ceremony as the game's results.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "play/history.h"
#include "ui/context.h"

namespace glimrow::ui {

struct ChartSpec;

class form_Kiroku : public QWidget {
    Q_OBJECT
public:
    // The game as it stands (Play), or as it ended, the awards beside the chart (Results): the results
    // are the game's as the window opened, whatever is played after.
    enum class View { Play, Results };
    form_Kiroku(Context& ctx, QWidget* parent, View view = View::Play);
    ~form_Kiroku() override;

    // Reads the story and the game again: the chart of the chosen measure, the standings, the log.
    void Refresh();
    // The chart of the chosen measure as a picture (its title naming the measure and the game, its axes
    // named), to a PNG file; false when the file could not be written.
    bool SaveChart(const QString& file);
    // The chart of `measure` (play::Measure), for the window or, with its title and axis names, a picture.
    ChartSpec MakeChart(int measure, bool picture);

    // One line of the log in the player's language.
    static QString LogLine(const play::History& h, const play::LogEntry& e, const GameState& m);
    // The awards (1..9) each player 1..Allno would win if the game ended now, by the ceremony's rule.
    static std::array<std::vector<int>, kMaxPlayers + 1> AwardsNow(const GameState& m);
    // An award's name as the ceremony announces it.
    static QString AwardName(int award);
    // What an award is for, short ("体力", "持ち物"); Glimrow No.1 by its name.
    static QString AwardFor(int award);
    // The colour player cno's line is drawn in.
    static QColor PlayerColour(int cno);
    // A week of the story as a player reads it ("3ヶ月2週目", or the game's end).
    static QString WeekName(const play::WeekMark& w, const GameState& m);

    QTabWidget* tabs = nullptr;
    QComboBox* cmb_Measure = nullptr;
    QPushButton* btn_SavePng = nullptr;
    QWidget* chartView = nullptr;   // the chart module's view (a QChartView)
    QLabel* lbl_Results = nullptr;  // the awards beside the chart, in the results view
    QTableWidget* tbl_Standings = nullptr;
    QComboBox* cmb_Player = nullptr;
    QListWidget* lst_Log = nullptr;
    QPushButton* btn_Close = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ShowChart();
    void ShowStandings();
    void ShowLog();
    void ShowResults();
    // 画像で保存: asks where, then writes the chart; says so when it cannot.
    void btn_SavePng_Click();

    const GameState& M() const { return view_ == View::Results ? ownState_ : ctx_.m; }
    const play::History& H() const { return view_ == View::Results ? ownHistory_ : ctx_.history; }

    Context& ctx_;
    View view_;
    GameState ownState_;
    play::History ownHistory_;
};

// The story kept beside the saved game in `section` (a slot's or the autosave's) becomes the context's,
// when it leads up to the game now in ctx.m; otherwise the story begins afresh with that game, so a game
// saved without one, or with a damaged one, still loads.
void TakeHistory(Context& ctx, const persist::SettingsStore& store, std::string_view section, const GameState& game);
// What to keep with the game in ctx.m: the context's story when it leads up to it, else nothing.
std::string HistoryToKeep(const Context& ctx);

}  // namespace glimrow::ui
