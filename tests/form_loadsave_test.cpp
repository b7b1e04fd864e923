// The load/save window offscreen: its lines and buttons, the two openers, loading from the title window and
// in the middle of a turn, damaged slots refused, unwritable stores reported, and a game resumed from the
// INI file as the next run of the program would find it.
#include "ui/form_loadsave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>

#include "core/board.h"
#include "persist/save_slots.h"
#include "ui/qsettings_store.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// A three-player game in its fifth month at player 3's turn, away from the start.
GameState SavedGame() {
    // Starts from a fresh game so every field the helper leaves alone keeps its new-game value;
    // the overrides then make the turn counter read 5ヶ月2週目 and put the turn on player 3.
    GameState g;
    g.NewGame();
    g.Allno = 3;
    g.Monthno = 8;
    g.Weekno = 6;
    g.NowMonth = 5;
    g.NowWeek = 2;
    g.Chara = 3;
    // The names carry markup, an ampersand, double quotes and a comma, so the slot line and the
    // stored file must keep them as plain text. Index 0 is never read, since players are numbered
    // from 1.
    const char* names[] = {"", "はなこ", "<b>ケン</b> & \"J\"", "さぶ, ろう"};
    // Each player gets values tied to k: for player 3, Str is -3 * 3 = -9 and Money is 2500000 + 3
    // = 2500003, which are the labels ExpectSavedTurn looks for.
    for (int k = 1; k <= 3; ++k) {
        PlayerRecord& p = g.Player[k];
        p.Name = names[k];
        p.Imgno = static_cast<int16_t>(5 - k);
        p.Str = static_cast<int16_t>(-3 * k);
        p.Money = 2500000 + k;
        p.Love = static_cast<int16_t>(k);
        p.Love2 = static_cast<int16_t>(4 * k);
        p.Item[static_cast<size_t>(k)] = 1;
    }
    // Only player 3, whose turn it is, is moved off the start, so the map picture's position shows
    // whether the loaded turn really belongs to that player.
    g.Player[3].Mapx = MapxOf(8);  // row 8, column 8
    g.Player[3].Mapy = MapyOf(8);
    return g;
}

// Compares the turn counters and every player record up to kMaxPlayers, and nothing else. Fields
// such as GifPath may therefore differ between two games that still count as the same.
bool SameGame(const GameState& a, const GameState& b) {
    if (a.Allno != b.Allno || a.Monthno != b.Monthno || a.Weekno != b.Weekno || a.NowMonth != b.NowMonth ||
        a.NowWeek != b.NowWeek || a.Chara != b.Chara) {
        return false;
    }
    for (int k = 1; k <= kMaxPlayers; ++k) {
        if (a.Player[k] != b.Player[k]) return false;
    }
    return true;
}

// Collects the visible text of the five slot lines, in row order.
QStringList Lines(const form_LoadSave* f) {
    QStringList lines;
    for (int i = 0; i < f->List1->count(); ++i) lines << f->List1->item(i)->text();
    return lines;
}

// Reads each line's Qt::UserRole mark. In these tests a slot holding a game reads 1 and a NoData
// slot reads 0.
QList<int> Marks(const form_LoadSave* f) {
    QList<int> marks;
    for (int i = 0; i < f->List1->count(); ++i) marks << f->List1->item(i)->data(Qt::UserRole).toInt();
    return marks;
}

// Clicks the centre of the row inside the viewport, so the selection goes through the same mouse
// path a player uses rather than through setCurrentRow.
void ClickLine(form_LoadSave* f, int row) {
    QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {}, f->List1->visualItemRect(f->List1->item(row)).center());
}

}  // namespace

class FormLoadSaveTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;
    // A QPointer, so a main window that has been deleted reads as null instead of dangling.
    QPointer<form_Main> w;

    // Builds the log entry the sound backend writes when the game plays an effect and waits on it.
    std::string Effect(const char* name) const { return "effect-wait " + (dir + "/sound/" + name).toStdString(); }

    // A new two-player game, the main window open at player 1's turn.
    void StartGame() {
        // The window is shown and made active before Setform, so key presses and modal checks
        // later in the test reach a live, focused window.
        TwoPlayers();
        w = new form_Main(*ctx);
        w->Initform();
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Setform(1);
    }

    // Writes through ctx->store, whichever store the test has installed at the moment of the call.
    void Save(int slot, const GameState& g) { QVERIFY(persist::SaveData(*ctx->store, slot, g)); }

    form_LoadSave* OpenFromMain() {
        QTest::mouseClick(w->btn_LoadSave, Qt::LeftButton);
        return OpenWindow<form_LoadSave>();
    }

    form_LoadSave* OpenFromTitle() {
        // A new title window each time; opening the load window from it deletes the title, as
        // fromTheTitleOnlyLoads checks.
        auto* title = new form_Title(*ctx);
        QTest::mouseClick(title->Command2, Qt::LeftButton);
        return OpenWindow<form_LoadSave>();
    }

    void Roll(int face) {
        // Queues the single draw the die will take, then lets one timer tick spin the die and
        // stops it with a click, so the rolled face is the one asked for.
        rnd.values = {PickU(face, 6)};
        w->timer_Sai_Timer();
        w->pic_Sai_Click(0);
    }

    void Step(int dir) {
        w->btn_Move_Click(dir);
        // Three ticks of the move timer carry the piece over one square; the job-square test
        // relies on the step being finished afterwards.
        for (int t = 0; t < 3; ++t) w->timer_Move_Timer();
    }

    // The main window at the start of the saved game's turn, with nothing of an earlier turn left.
    void ExpectSavedTurn(form_Main* main, const GameState& saved) {
        // Besides the game values, checks that every trace of the old turn is gone: the die spins
        // and is shown, nothing moves, the move buttons are disabled, the work buttons are hidden,
        // the result labels are empty and no busy cursor is left.
        QVERIFY(SameGame(m, saved));
        QCOMPARE(main->frame_Chara->title(), QString::fromStdString(saved.Player[3].Name));
        QCOMPARE(main->lbl_Month->text(), QString("5"));
        QCOMPARE(main->lbl_Week->text(), QString("2"));
        QCOMPARE(main->lbl_Money->text(), QString("2500003"));
        QCOMPARE(main->lbl_Str->text(), QString("-9"));
        QCOMPARE(main->pic_Map->pos(), QPoint(MapxOf(8), MapyOf(8)));
        // The prompt joins its two lines with CRLF, so the caption must hold those two characters
        // exactly.
        QCOMPARE(Caption(main->lbl_Msg),
                 QString::fromStdString(saved.Player[3].Name) +
                     "さんのターンです\r\nサイコロをクリックまたはリターンキーを押してください");
        QVERIFY(main->timer_Sai.isActive());
        QVERIFY(main->pic_Sai[0]->isVisible());
        QVERIFY(!main->timer_Move.isActive());
        QVERIFY(!main->Player().Running());
        QVERIFY(std::none_of(main->btn_Move.begin(), main->btn_Move.end(), [](auto* b) { return b->isEnabled(); }));
        QVERIFY(!main->btn_Work[0]->isVisible() && !main->btn_Work[1]->isVisible());
        QVERIFY(!main->pic_Chara[4]->isVisible());
        for (QLabel* l : {main->lbl_State, main->lbl_Syunyu, main->lbl_Sisyutu}) QCOMPARE(Caption(l), QString());
        QCOMPARE(main->SquareSession().kind, int16_t(0));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

private slots:
    void initTestCase() {
        // Pauses of 150 and 300 ms.
        qputenv("GLIMROW_TIME_SCALE", "0.1");
        // The font is installed once for the whole run, because the layout and geometry checks
        // depend on it.
        InstallGameFont();
    }

    // Every test gets a fresh context, so no store contents or windows carry over from one test to
    // the next.
    void init() { NewContext(rnd, true); }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
        // Clears any draws a test queued but never used, so they cannot feed the next test's die
        // or outcome.
        rnd.values.clear();
    }

    void windowFromTheMainWindow() {
        StartGame();
        GameState two = SavedGame();
        two.Allno = 2;
        two.Chara = 1;
        Save(1, two);
        // Slot 1 holds a two-player copy and slot 4 the full three-player game, so the lines show
        // how a game with fewer players is listed.
        Save(4, SavedGame());
        backend->log.clear();
        form_LoadSave* f = OpenFromMain();
        QVERIFY(f != nullptr);
        QCOMPARE(backend->log, std::vector<std::string>{Effect("click.wav")});
        QCOMPARE(QApplication::activeModalWidget(), f);
        QCOMPARE(f->windowTitle(), QString("LOAD・SAVE"));
        // The tag set by the main window is "1"; when the title window opens the load window it is
        // "0", as the later test shows.
        QCOMPARE(Tag(f->Command1), QString("1"));
        const std::pair<QWidget*, QRect> places[] = {{f->List1, {0, 0, 313, 64}},
                                                     {f->btn_Load, {8, 72, 81, 25}},
                                                     {f->btn_Save, {96, 72, 81, 25}},
                                                     {f->Command1, {224, 72, 81, 25}}};
        for (auto [widget, rect] : places) QCOMPARE(widget->geometry(), rect);
        QCOMPARE(f->btn_Load->text(), QString("LOAD"));
        QCOMPARE(f->btn_Save->text(), QString("SAVE"));
        QCOMPARE(f->Command1->text(), QString("閉じる"));
        // A two-player game shows its two names and the two stored names of the absent players.
        QCOMPARE(Lines(f), (QStringList{"NoData", "5ヶ月2週目 はなこ <b>ケン</b> & \"J\" さぶ, ろう ", "NoData",
                                        "NoData", "5ヶ月2週目 はなこ <b>ケン</b> & \"J\" さぶ, ろう "}));
        // The marks follow which slots hold a game: 1 and 4 here.
        QCOMPARE(Marks(f), (QList<int>{0, 1, 0, 0, 1}));
        // All five lines are in view.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f->List1->viewport()->rect().contains(f->List1->visualItemRect(f->List1->item(i))));
        }
        QVERIFY(f->btn_Save->isVisible());
        QVERIFY(!f->btn_Load->isEnabled());
        QVERIFY(!f->btn_Save->isEnabled());
        // With the keys alone: the first Down chooses the first line.
        QApplication::setActiveWindow(f);
        f->List1->setFocus();
        QVERIFY(!f->btn_Save->isEnabled());
        // No line is selected at first, so a single Down selects row 0. Slot 0 is NoData, so SAVE
        // turns on and LOAD stays off.
        QTest::keyClick(f->List1, Qt::Key_Down);
        QCOMPARE(f->Slotno, int16_t(0));
        QVERIFY(f->btn_Save->isEnabled());
        QVERIFY(!f->btn_Load->isEnabled());
        // The main window stays behind it and takes no commands meanwhile.
        QVERIFY(w->isVisible());
        // A second call while the window is open must not add another one; the count of load
        // windows stays at 1.
        w->btn_LoadSave_Click();
        int open = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) open += qobject_cast<form_LoadSave*>(t) != nullptr;
        QCOMPARE(open, 1);
    }

    void buttonsFollowTheClickedLine() {
        StartGame();
        Save(2, SavedGame());
        form_LoadSave* f = OpenFromMain();
        QVERIFY(f != nullptr);

        ClickLine(f, 0);  // NoData
        QCOMPARE(f->Slotno, int16_t(0));
        QVERIFY(f->btn_Save->isEnabled());
        QVERIFY(!f->btn_Load->isEnabled());
        ClickLine(f, 2);  // a game
        QCOMPARE(f->Slotno, int16_t(2));
        QVERIFY(f->btn_Save->isEnabled());
        QVERIFY(f->btn_Load->isEnabled());

        // Saving into a NoData line: its text changes at once, and the game saved there can be loaded back.
        ClickLine(f, 3);
        QVERIFY(!f->btn_Load->isEnabled());
        backend->log.clear();
        QTest::mouseClick(f->btn_Save, Qt::LeftButton);
        QCOMPARE(backend->log, std::vector<std::string>{Effect("click.wav")});
        // The line lists three stored names, each followed by a space. The new two-player game has
        // no third name, so the line ends in two spaces.
        QCOMPARE(f->List1->item(3)->text(), QString("1ヶ月1週目 たろう じろう  "));
        QCOMPARE(Marks(f), (QList<int>{0, 0, 1, 1, 0}));
        QVERIFY(f->btn_Load->isEnabled());
        QCOMPARE(f->Slotno, int16_t(3));
        QVERIFY(f->isVisible());
        QVERIFY(persist::ReadSlot(*store, 3).has_value());

        // The keys choose lines too.
        QTest::keyClick(f->List1, Qt::Key_Up);
        QCOMPARE(f->Slotno, int16_t(2));
        QTest::keyClick(f->List1, Qt::Key_Up);
        QCOMPARE(f->Slotno, int16_t(1));
        QVERIFY(!f->btn_Load->isEnabled());

        // Closing keeps the game and the main window.
        QPointer<form_LoadSave> gone = f;
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QTRY_VERIFY(gone.isNull());
        QVERIFY(w->isVisible());
        QVERIFY(OpenWindow<form_Title>() == nullptr);
        // Closing the window does nothing to the game, so the turn still belongs to player 1.
        QCOMPARE(m.Chara, int16_t(1));
    }

    void fromTheTitleOnlyLoads_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("閉じる") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("the window's close button") << 2;
        // Presses 閉じる twice in a row, to check that the title window comes back only once.
        QTest::newRow("閉じる twice") << 3;
    }

    void fromTheTitleOnlyLoads() {
        QFETCH(int, how);
        Save(3, SavedGame());
        QPointer<form_Title> title = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(title->Command2, Qt::LeftButton);
        QCOMPARE(backend->log, std::vector<std::string>{Effect("click.wav")});
        // Opening the load window from the title deletes the title window right away.
        QTRY_VERIFY(title.isNull());
        QPointer<form_LoadSave> f = OpenWindow<form_LoadSave>();
        QVERIFY(f != nullptr);
        QCOMPARE(QApplication::activeModalWidget(), f.data());
        QCOMPARE(Tag(f->Command1), QString("0"));
        QVERIFY(f->btn_Save->isHidden());
        ClickLine(f, 1);
        QVERIFY(!f->btn_Load->isEnabled());
        ClickLine(f, 3);
        QVERIFY(f->btn_Load->isEnabled());
        // A hidden SAVE saves nothing, whoever calls it.
        f->btn_Save_Click();
        QVERIFY(!persist::SlotHoldsGame(*store, 1) && !persist::SlotHoldsGame(*store, 0));

        backend->log.clear();
        if (how == 0) QTest::mouseClick(f->Command1, Qt::LeftButton);
        if (how == 1) QTest::keyClick(f->List1, Qt::Key_Escape);
        if (how == 2) f->close();
        if (how == 3) {
            f->Command1_Click();
            f->Command1_Click();
        }
        QTRY_VERIFY(f.isNull());
        // The title window comes back, once, with its music from the start.
        int titles = 0;
        // Only visible title windows are counted, so exactly one must have been brought back by
        // whichever way the window was closed.
        for (QWidget* t : QApplication::topLevelWidgets()) titles += qobject_cast<form_Title*>(t) && t->isVisible();
        QCOMPARE(titles, 1);
        QVERIFY(std::find(backend->log.begin(), backend->log.end(), "open " + sound->Folder() + "BGM0.mid") !=
                backend->log.end());
        QVERIFY(OpenWindow<form_Main>() == nullptr);
    }

    void loadFromTheTitleStartsTheSavedTurn() {
        const GameState saved = SavedGame();
        Save(0, saved);
        QPointer<form_LoadSave> f = OpenFromTitle();
        QVERIFY(f != nullptr);
        ClickLine(f, 0);
        QTest::mouseClick(f->btn_Load, Qt::LeftButton);
        // The window is already on its way out when this call comes, and it must not load the game
        // a second time or open a second main window.
        f->btn_Load_Click();  // a second press does nothing more
        QTRY_VERIFY(f.isNull());
        form_Main* main = OpenWindow<form_Main>();
        QVERIFY(main != nullptr);
        int mains = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) mains += qobject_cast<form_Main*>(t) != nullptr;
        QCOMPARE(mains, 1);
        QVERIFY(OpenWindow<form_Title>() == nullptr);
        // Loading from the title window creates the main window, and it must already be at the
        // saved turn: player 3, month 5, week 2.
        ExpectSavedTurn(main, saved);
        QVERIFY(std::find(backend->log.begin(), backend->log.end(), "open " + sound->Folder() + "BGM1.mid") !=
                backend->log.end());
    }

    // Loading ends whatever the turn was doing: the die, a step, or an outcome waiting in its pause behind
    // the load window, which then changes nothing of the loaded game.
    void loadingMidTurnStartsTheSavedTurnClean_data() {
        QTest::addColumn<int>("moment");
        QTest::newRow("die spinning") << 0;
        QTest::newRow("in a step") << 1;
        QTest::newRow("outcome's pause") << 2;
    }

    void loadingMidTurnStartsTheSavedTurnClean() {
        QFETCH(int, moment);
        const GameState saved = SavedGame();
        Save(4, saved);
        StartGame();
        // Moment 0 needs no setup: StartGame alone leaves the die spinning.
        if (moment == 1) {
            Roll(3);
            w->btn_Move_Click(kUp);
            QVERIFY(w->timer_Move.isActive());
        }
        if (moment == 2) {
            Roll(1);
            // Two draws for the job square's outcome; they are queued before the step because the
            // work buttons appear as soon as the piece lands.
            rnd.values = {PickU(1, 10), PickU(1, 10)};
            Step(kUp);  // a job square
            QVERIFY(w->btn_Work[0]->isVisible());
            w->btn_Work_Click(0);  // 牛乳配達: the first pause begins
            QVERIFY(w->Player().Running());
        }
        const PlayerRecord before = m.Player[1];
        form_LoadSave* f = OpenFromMain();
        QVERIFY(f != nullptr);
        if (moment == 2) {
            // The outcome holds behind the window, however long it stays open.
            QTest::qWait(600);
            QCOMPARE(m.Player[1].Money, before.Money);
            QCOMPARE(Caption(w->lbl_State), QString());
        }
        ClickLine(f, 4);
        QTest::mouseClick(f->btn_Load, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // The load reuses the main window that is already open instead of creating a new one.
        QCOMPARE(OpenWindow<form_Main>(), w.data());
        ExpectSavedTurn(w, saved);

        // Nothing of the old turn follows: no outcome, no step, no turn passing; only the new die spins.
        const size_t logged = backend->log.size();
        // The wait is longer than both scaled pauses together, so any outcome or step left over
        // from the old turn would have shown by then. After it, the only new log entries allowed
        // are die sounds.
        QTest::qWait(1000);
        QVERIFY(SameGame(m, saved));
        QVERIFY(w->timer_Sai.isActive());
        QCOMPARE(w->pic_Map->pos(), QPoint(MapxOf(8), MapyOf(8)));
        QCOMPARE(Caption(w->lbl_State), QString());
        QVERIFY(Caption(w->lbl_Msg).endsWith("リターンキーを押してください"));
        for (size_t i = logged; i < backend->log.size(); ++i) {
            QCOMPARE(backend->log[i], "effect " + sound->Folder() + "sai.wav");
        }
    }

    void damagedSlotIsRefusedAndNothingChanges_data() {
        QTest::addColumn<bool>("fromTitle");
        QTest::newRow("from the title window") << true;
        QTest::newRow("from the main window") << false;
    }

    void damagedSlotIsRefusedAndNothingChanges() {
        QFETCH(bool, fromTitle);
        Save(1, SavedGame());
        // Overwrites one stored key of slot 1 after the save, so the slot line still reads as a
        // game while loading it is refused.
        store->Put("data1", "pt_CImgno2", "9");
        form_LoadSave* f = nullptr;
        if (fromTitle) {
            f = OpenFromTitle();
        } else {
            StartGame();
            f = OpenFromMain();
        }
        QVERIFY(f != nullptr);
        // Copies the game before the refused load, to show afterwards that the failed attempt
        // changed nothing.
        const GameState before = m;
        ClickLine(f, 1);
        QVERIFY(f->btn_Load->isEnabled());  // the slot's line still shows a game

        BoxAnswerer answerer;
        QTest::mouseClick(f->btn_Load, Qt::LeftButton);
        QCOMPARE(answerer.texts, QStringList{"このデータは壊れているため、ロードできません。"});
        QCOMPARE(answerer.titles, QStringList{"Glimrow Street"});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(f->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), f);
        QVERIFY(SameGame(m, before));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        if (fromTitle) {
            QVERIFY(OpenWindow<form_Main>() == nullptr);
        } else {
            QCOMPARE(w->frame_Chara->title(), QString("たろう"));
            QVERIFY(w->timer_Sai.isActive());
        }
    }

    void unwritableStoreIsReportedAndTheLineStays_data() {
        QTest::addColumn<bool>("iniFile");
        QTest::newRow("store that cannot be written") << false;
        QTest::newRow("INI file whose name a folder takes") << true;
    }

    void unwritableStoreIsReportedAndTheLineStays() {
        QFETCH(bool, iniFile);
        QTemporaryDir temp;
        const QString path = temp.filePath("Mirvo/Mirvo.ini");
        std::unique_ptr<QSettingsStore> ini;
        // Saved into the fixture's store while it can still be written, so in the first case row 2
        // has a game whose line and LOAD state must survive the failed save.
        Save(2, SavedGame());
        if (iniFile) {
            // A folder created at the INI path keeps the settings file from being written there.
            QVERIFY(QDir().mkpath(path));
            ini = std::make_unique<QSettingsStore>(path);
            ctx->store = ini.get();
        } else {
            store->writable = false;
        }
        // The game's start already finds that its autosave cannot be written, and says so once.
        BoxAnswerer answerer;
        StartGame();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].startsWith("自動保存できませんでした。"));
        form_LoadSave* f = OpenFromMain();
        QVERIFY(f != nullptr);
        const QStringList lines = Lines(f);
        const QList<int> marks = Marks(f);

        // Row 0 is NoData and row 2 may hold a game, so a failed save is checked against both
        // kinds of line.
        for (int row : {0, 2}) {
            ClickLine(f, row);
            const bool loadable = f->btn_Load->isEnabled();
            QTest::mouseClick(f->btn_Save, Qt::LeftButton);
            QCOMPARE(Lines(f), lines);
            QCOMPARE(Marks(f), marks);
            QCOMPARE(f->btn_Load->isEnabled(), loadable);
            QVERIFY(f->isVisible());
        }
        // One message for the autosave and one for each of the two failed saves.
        QCOMPARE(answerer.texts.size(), 3);
        QVERIFY(answerer.texts[1].startsWith("セーブできませんでした。"));
        if (iniFile) QVERIFY(answerer.texts[0].contains(path) && answerer.texts[1].contains(path));
        QCOMPARE(answerer.titles, (QStringList{"Glimrow Street", "Glimrow Street", "Glimrow Street"}));
        QCOMPARE(answerer.icons, (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Information,
                                                           QMessageBox::Information}));
        QCOMPARE(persist::SlotLine(*ctx->store, 0), std::string("NoData"));
        // Points the context back at the fixture's store before the local INI store is destroyed
        // at the end of the test.
        ctx->store = store.get();
    }

    // What a save writes is what the next run of the program finds in the INI file and resumes.
    void savedGameResumesFromTheFileInTheNextRun() {
        QTemporaryDir temp;
        const QString path = temp.filePath("Mirvo/Mirvo.ini");
        const GameState saved = SavedGame();
        {
            QSettingsStore ini(path);
            ctx->store = &ini;
            StartGame();
            // Replaces the started game with the saved one, and Setform redraws the window for
            // player 3. GifPath is set so the pictures still resolve; SameGame ignores it.
            m = saved;
            m.GifPath = (dir + "/gif/").toStdString();
            w->Setform(m.Chara);
            form_LoadSave* f = OpenFromMain();
            QVERIFY(f != nullptr);
            ClickLine(f, 1);
            QTest::mouseClick(f->btn_Save, Qt::LeftButton);
            // The line shown right after the save must match what the INI store now holds for slot
            // 1.
            QCOMPARE(f->List1->item(1)->text(), QString::fromStdString(persist::SlotLine(ini, 1)));
            // Restored before the block ends, because the INI store lives only inside this block.
            ctx->store = store.get();
        }
        DeleteGameWindows();
        ResetContext();

        // The next run: a new game state, and a file this process has never read.
        const QString next = temp.filePath("next/Mirvo.ini");
        QVERIFY(QDir().mkpath(temp.filePath("next")));
        // The copy gives the next run a file under a new path, so the store it opens has nothing
        // from this run but the file itself.
        QVERIFY(QFile::copy(path, next));
        NewContext(rnd, true);
        QSettingsStore ini(next);
        ctx->store = &ini;
        QPointer<form_LoadSave> f = OpenFromTitle();
        QVERIFY(f != nullptr);
        QCOMPARE(f->List1->item(1)->text(), QString("5ヶ月2週目 はなこ <b>ケン</b> & \"J\" さぶ, ろう "));
        ClickLine(f, 1);
        QTest::mouseClick(f->btn_Load, Qt::LeftButton);
        form_Main* main = OpenWindow<form_Main>();
        QVERIFY(main != nullptr);
        // The game read back from the copied file must start at exactly the turn that was saved.
        ExpectSavedTurn(main, saved);
        DeleteGameWindows();
        // Points the context back at the fixture's store before the local INI store goes out of
        // scope.
        ctx->store = store.get();
    }
};

// Creates the application object and runs every private slot of the class as a test, with init and
// cleanup around each one.
QTEST_MAIN(FormLoadSaveTest)
#include "form_loadsave_test.moc"
