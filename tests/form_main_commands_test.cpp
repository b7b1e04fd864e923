// The main window's side-panel commands offscreen: help (button and F1) with its exact file name, the
// version window with its links, the volume window and the volume kept between runs, the play-period
// change through to the game's end, "終了", the commands' Ctrl keys and full screen (F11).
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <set>

#include "core/board.h"
#include "persist/preferences.h"
#include "ui/form_about.h"
#include "ui/form_kiroku.h"
#include "ui/form_volume.h"
#include "ui/help_viewer.h"
#include "ui/qsettings_store.h"
#include "ui/support.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// Music and effect loudness, 0 to 100 each.
struct Volume {
    int music = 100;
    int effects = 100;
};

// What the player's settings file holds now, read as the next run would read it.
Volume LoadVolume() {
    QSettingsStore store;
    const persist::Preferences preferences(store);
    return {preferences.Get(persist::kMusicVolume), preferences.Get(persist::kEffectsVolume)};
}

void ApplyStoredVolume(media::Sound& sound) {
    const Volume v = LoadVolume();
    sound.SetVolume(v.music, v.effects);
}

GameSpeed LoadSpeed() {
    QSettingsStore store;
    return persist::Preferences(store).Get(persist::kGameSpeed);
}

// Writes down the addresses the program asks the desktop to open, instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

void WriteFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Every internal link of a document and every anchor it names.
void Anchors(const QTextDocument& doc, std::set<QString>& links, std::set<QString>& names) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor()) {
                if (f.anchorHref().startsWith('#')) links.insert(f.anchorHref().mid(1));
                for (const QString& n : f.anchorNames()) names.insert(n);
            }
        }
    }
}

}  // namespace

class FormMainCommandsTest : public QObject, protected ContextFixture {
    Q_OBJECT

    QueueRandom rnd;
    QPointer<form_Main> w;
    QTemporaryDir configHome;

    // A new game of `players` for `months`, the main window open at player 1's turn, with
    // `programDir` as the program's folder (the pictures and sounds still come from the build).
    void StartGame(const QString& programDir = QString(), int players = 2, int months = 3) {
        NewContext(rnd, true);
        if (!programDir.isNull()) ctx->programDir = programDir;
        m.Allno = static_cast<int16_t>(players);
        m.Monthno = static_cast<int16_t>(months);
        for (int k = 1; k <= players; ++k) {
            m.Player[k].Name = "P" + std::to_string(k);
            m.Player[k].Imgno = static_cast<int16_t>(k);
        }
        w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Setform(1);
        backend->log.clear();
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(backend->log.begin(), backend->log.end(), entry));
    }
    int Clicks() const { return Count("effect-wait " + sound->Folder() + "click.wav"); }
    // What the backend was asked, apart from the die's rattle while it spins.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const std::string& e : backend->log) {
            if (e.find("sai.wav") == std::string::npos) heard.push_back(e);
        }
        return heard;
    }

    HelpViewer* Viewer() const { return w->findChild<HelpViewer*>(); }

    // A game whose program folder `dir` holds a help file, at player 1's job offer one step up.
    void StartAtAJobOffer(const QTemporaryDir& dir) {
        WriteFile(dir.filePath("mirvo.hlp"), "<html><body>help</body></html>");
        StartGame(dir.path());
        rnd.values = {PickU(1, 6)};
        w->timer_Sai_Timer();
        w->pic_Sai_Click(0);
        rnd.values = {PickU(2, 10), PickU(7, 10)};
        w->btn_Move_Click(kUp);
        for (int t = 0; t < 3; ++t) w->timer_Move_Timer();
        QVERIFY(w->btn_Work[0]->isVisible());
    }

private slots:
    void initTestCase() {
        qputenv("GLIMROW_TIME_SCALE", "0.1");
        // The volume is kept in a settings file of this test's own.
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        InstallGameFont();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    // ---- help ----

    void helpOpensOnlyTheFileNamedExactly_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no help file") << QStringList{} << false;
        QTest::newRow("upper case") << QStringList{"MIRVO.HLP"} << false;
        QTest::newRow("capitalised") << QStringList{"Mirvo.hlp"} << false;
        QTest::newRow("exact") << QStringList{"mirvo.hlp"} << true;
        QTest::newRow("exact beside upper case") << QStringList{"MIRVO.HLP", "mirvo.hlp"} << true;
    }

    void helpOpensOnlyTheFileNamedExactly() {
        QFETCH(QStringList, files);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        for (const QString& f : files) {
            WriteFile(dir.filePath(f),
                      "<html><head><meta charset=\"utf-8\"></head><body><h1><a name=\"contents\"></a>"
                      "目次 " +
                          f.toUtf8() + "</h1></body></html>");
        }
        StartGame(dir.path());
        const QWidget* focus = QApplication::focusWidget();

        // The button, then F1 in the window; neither plays a sound or says anything.
        for (int way = 0; way < 2; ++way) {
            BoxAnswerer boxes;
            if (way == 0) {
                QTest::mouseClick(w->Command3, Qt::LeftButton);
            } else {
                QTest::keyClick(w, Qt::Key_F1);
            }
            QTest::qWait(20);
            QVERIFY(boxes.texts.isEmpty());
            QCOMPARE(Heard(), std::vector<std::string>{});
            HelpViewer* viewer = Viewer();
            QCOMPARE(viewer != nullptr, opens);
            if (!opens) {
                QCOMPARE(QApplication::focusWidget(), focus);
                continue;
            }
            QVERIFY(viewer->isVisible());
            QVERIFY(viewer->isWindow());
            QCOMPARE(viewer->parentWidget(), w.data());
            QVERIFY(viewer->screen()->availableGeometry().contains(viewer->geometry()));
            QCOMPARE(viewer->browser->source(), QUrl::fromLocalFile(dir.filePath("mirvo.hlp")));
            QCOMPARE(viewer->browser->toPlainText().trimmed(), QString("目次 mirvo.hlp"));
            // F1 again shows the same viewer, not a second one.
            QTest::keyClick(w, Qt::Key_F1);
            QCOMPARE(w->findChildren<HelpViewer*>().size(), 1);
            viewer->close();
            QTRY_VERIFY(Viewer() == nullptr);
        }
    }

    void shippedHelpCoversTheGameAndItsLinksLead() {
        StartGame(qEnvironmentVariable("GLIMROW_ASSET_DIR"));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        HelpViewer* viewer = Viewer();
        QVERIFY(viewer != nullptr);
        const QString text = viewer->browser->toPlainText();
        for (const char* topic : {"目次", "ゲームの始め方", "1ターンの流れ", "4種類のマス", "アルバイト", "イベント",
                                  "ナンパ", "ショップ", "エンディングと賞", "セーブとロード", "キー操作",
                                  "メイン画面のボタン", "音量の調節", "プレイ期間の変更", "バージョン情報", "終了"}) {
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        }
        // The contents page is what shows first.
        QCOMPARE(viewer->browser->verticalScrollBar()->value(), 0);
        std::set<QString> links;
        std::set<QString> names;
        Anchors(*viewer->browser->document(), links, names);
        QVERIFY(links.size() >= 8);
        for (const QString& link : links) QVERIFY2(names.count(link) == 1, qPrintable("#" + link));
    }

    // ---- version window ----

    void versionWindowShowsItsLinksAndClosesOnce() {
        StartGame();
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("mailto", &recorder, "open");
        QDesktopServices::setUrlHandler("https", &recorder, "open");

        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QPointer<form_About> about = w->findChild<form_About*>();
        QVERIFY(about != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(Heard(), std::vector<std::string>{});  // no sound on opening
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        QVERIFY(about->isWindow());
        QCOMPARE(about->height(), 223);
        QCOMPARE(about->Label2->text(), QString("Ver.1.02"));
        QVERIFY(!about->Image1->pixmap().isNull());
        QCOMPARE(about->Command1->text(), QString("閉じる"));
        QCOMPARE(about->Label1[1]->text(), QString("HP："));
        QCOMPARE(about->Label1[3]->text(), QString("サポートBBS："));
        const std::array<const char*, 4> shown{support::kMail, support::kHomePage, nullptr, support::kBoard};
        for (int i : {0, 1, 3}) {
            QVERIFY2(about->Label4[i]->text().contains(QString(shown[i]).toHtmlEscaped()), shown[i]);
            // A click on the address itself, as the player makes it.
            QTest::mouseClick(about->Label4[i], Qt::LeftButton, {}, QPoint(6, about->Label4[i]->height() / 2));
        }
        QCOMPARE(recorder.opened, (QList<QUrl>{QUrl(QString("mailto:") + support::kMail), QUrl(support::kHomePage),
                                               QUrl(support::kHomePage)}));
        QCOMPARE(Heard(), std::vector<std::string>{});

        // 閉じる clicks once and closes; a second press before the window is gone does nothing more.
        about->Command1_Click();
        about->Command1_Click();
        QCOMPARE(Clicks(), 1);
        QTRY_VERIFY(about.isNull());
        QVERIFY(w->isVisible());

        // Escape closes it as well; a second opening starts afresh.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        about = w->findChild<form_About*>();
        QVERIFY(about != nullptr);
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(about.isNull());
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("https");
    }

    // ---- volume ----

    void volumeIsHeardAtOnceAndKeptForTheNextRun() {
        StartGame();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(Clicks(), 1);
        QPointer<form_Volume> v = w->findChild<form_Volume*>();
        QVERIFY(v != nullptr);
        QVERIFY(v->isVisible());
        QCOMPARE(v->sld_Music->value(), 100);
        QCOMPARE(v->sld_Effects->value(), 100);

        // The keyboard moves the music down; the backend has it before anything else happens.
        v->sld_Music->setFocus();
        QTest::keyClick(v->sld_Music, Qt::Key_PageDown);
        QTest::keyClick(v->sld_Music, Qt::Key_PageDown);
        QTest::keyClick(v->sld_Music, Qt::Key_PageDown);
        QCOMPARE(backend->musicVolume, 40);
        QCOMPARE(v->lbl_Music->text(), QString("40"));
        // The effects go silent; the sample click says how loud they are now.
        backend->log.clear();
        QTest::keyClick(v->sld_Effects, Qt::Key_Home);
        QCOMPARE(backend->effectsVolume, 0);
        QCOMPARE(backend->musicVolume, 40);
        QCOMPARE(Count("effect " + sound->Folder() + "click.wav"), 1);

        // A second click on the command brings the same window forward.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(w->findChildren<form_Volume*>().size(), 1);

        QTest::mouseClick(v->Command1, Qt::LeftButton);
        QTRY_VERIFY(v.isNull());

        // The next run: a fresh sound takes the kept levels, and the window shows them.
        const Volume kept = LoadVolume();
        QCOMPARE(kept.music, 40);
        QCOMPARE(kept.effects, 0);
        media::Sound fresh(std::make_unique<media::SilentBackend>());
        ApplyStoredVolume(fresh);
        QCOMPARE(fresh.MusicVolume(), 40);
        QCOMPARE(fresh.EffectsVolume(), 0);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        v = w->findChild<form_Volume*>();
        QVERIFY(v != nullptr);
        QCOMPARE(v->sld_Music->value(), 40);
        QCOMPARE(v->sld_Effects->value(), 0);

        // Closing the main window takes the volume window with it.
        w->close();
        QTRY_VERIFY(v.isNull());
    }

    void damagedVolumeSettingsReadAsSensibleLevels_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("level");
        QTest::newRow("missing") << QString() << 100;
        QTest::newRow("plain") << "55" << 55;
        QTest::newRow("spaces") << " 70 " << 70;
        QTest::newRow("words") << "loud" << 100;
        QTest::newRow("too high") << "150" << 100;
        QTest::newRow("negative") << "-5" << 0;
    }

    void damagedVolumeSettingsReadAsSensibleLevels() {
        QFETCH(QString, stored);
        QFETCH(int, level);
        {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, "Mirvo", "Mirvo");
            s.remove("Volume");
            if (!stored.isNull()) {
                s.setValue("Volume/Music", stored);
                s.setValue("Volume/Effects", stored);
            }
        }
        const Volume v = LoadVolume();
        QCOMPARE(v.music, level);
        QCOMPARE(v.effects, level);
    }

    // ---- game speed ----

    void speedIsChosenInTheSettingsWindowAndKeptForTheNextRun() {
        StartGame();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QPointer<form_Volume> v = w->findChild<form_Volume*>();
        QVERIFY(v != nullptr);
        QCOMPARE(v->Label3->text(), QString("ゲーム速度"));
        QStringList names;
        for (QRadioButton* o : v->opt_Speed) names << o->text();
        QCOMPARE(names, QStringList({"普通", "速い", "最速"}));
        QVERIFY(v->opt_Speed[0]->isChecked());
        const Volume volume = LoadVolume();

        // A choice holds at once and is kept; choosing it again changes nothing.
        for (int pass = 0; pass < 2; ++pass) {
            QTest::mouseClick(v->opt_Speed[2], Qt::LeftButton);
            QCOMPARE(ctx->speed, GameSpeed::Fastest);
            QCOMPARE(LoadSpeed(), GameSpeed::Fastest);
        }
        QVERIFY(!v->opt_Speed[0]->isChecked());
        QCOMPARE(Heard(), std::vector<std::string>{"effect-wait " + sound->Folder() + "click.wav"});
        QTest::mouseClick(v->Command1, Qt::LeftButton);
        QTRY_VERIFY(v.isNull());

        // The next run starts at the kept speed, and the window shows it.
        ctx->speed = LoadSpeed();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        v = w->findChild<form_Volume*>();
        QVERIFY(v != nullptr);
        QVERIFY(v->opt_Speed[2]->isChecked());
        QTest::mouseClick(v->opt_Speed[1], Qt::LeftButton);
        QCOMPARE(ctx->speed, GameSpeed::Fast);
        QCOMPARE(LoadSpeed(), GameSpeed::Fast);
        // The volume kept beside it is untouched.
        QCOMPARE(LoadVolume().music, volume.music);
        QCOMPARE(LoadVolume().effects, volume.effects);
        w->close();
        QTRY_VERIFY(v.isNull());
    }

    void damagedSpeedSettingReadsAsNormal_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("speed");
        QTest::newRow("missing") << QString() << 0;
        QTest::newRow("普通") << "0" << 0;
        QTest::newRow("速い") << "1" << 1;
        QTest::newRow("最速 with spaces") << " 2 " << 2;
        QTest::newRow("beyond") << "3" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("words") << "fast" << 0;
    }

    void damagedSpeedSettingReadsAsNormal() {
        QFETCH(QString, stored);
        QFETCH(int, speed);
        {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, "Mirvo", "Mirvo");
            s.remove("Settings/Speed");
            if (!stored.isNull()) s.setValue("Settings/Speed", stored);
        }
        QCOMPARE(static_cast<int>(LoadSpeed()), speed);
    }

    // ---- play period ----

    void playPeriodShortenedBelowTheMonthEndsTheGameAfterIt() {
        StartGame(QString(), 2, 5);
        m.NowMonth = 4;
        m.NowWeek = 1;
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(Clicks(), 1);
        QPointer<form_Settei> s = OpenWindow<form_Settei>();
        QVERIFY(s != nullptr);
        QCOMPARE(s->Tag, QString("1"));
        QCOMPARE(s->Frame1->y(), -64);
        QCOMPARE(s->Text2->text(), QString("5"));
        QCOMPARE(s->VScroll1->value(), 5);

        // A second click prepares the same window again.
        s->Text2->setText("7");
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(s->Text2->text(), QString("5"));
        int open = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) open += qobject_cast<form_Settei*>(t) != nullptr;
        QCOMPARE(open, 1);

        {
            // The scroll bar does not go below the month being played.
            BoxAnswerer boxes;
            s->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
            s->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(boxes.texts, QStringList{"現在までのプレイ期間より小さな値は設定できません"});
            QCOMPARE(s->Text2->text(), QString("4"));
        }
        // Typed, 3 is taken.
        s->Text2->selectAll();
        QTest::keyClicks(s->Text2, "3");
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        QCOMPARE(m.Monthno, int16_t(3));
        QTRY_VERIFY(s.isNull());
        QVERIFY(w->isVisible());

        // Month 4 is still played to its end.
        m.NowWeek = 3;
        m.Chara = 2;
        w->NextChara();
        QVERIFY(!w.isNull() && w->isVisible());
        QCOMPARE(m.NowWeek, int16_t(4));
        QCOMPARE(w->lbl_Month->text(), QString("4"));
        m.Chara = 2;
        w->NextChara();
        QTRY_VERIFY(w.isNull());
        QCOMPARE(m.NowMonth, int16_t(5));
    }

    void playPeriodWindowGoesWithTheMainWindow() {
        StartGame();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QPointer<form_Settei> s = OpenWindow<form_Settei>();
        QVERIFY(s != nullptr);
        w->close();
        QTRY_VERIFY(s.isNull());
    }

    void gameEndingUnderTheRefusalLeavesTheSettingsWindowWhole() {
        StartGame(QString(), 2, 5);
        m.NowMonth = 4;
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QPointer<form_Settei> s = OpenWindow<form_Settei>();
        QVERIFY(s != nullptr);
        // The main window closes (the game's end) while the settings window shows its refusal.
        {
            const BoxAnswerer answerer([this] {
                if (w != nullptr) w->close();
                QTest::qWait(10);
            });
            s->VScroll1->setValue(3);
        }
        QTRY_VERIFY(w.isNull());
        QVERIFY(s != nullptr);
        QCOMPARE(s->Text2->text(), QString("5"));
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        QTRY_VERIFY(s.isNull());
    }

    // ---- keyboard focus and 終了 ----

    void returnNeverPressesACommandAgain() {
        QTemporaryDir dir;
        StartAtAJobOffer(dir);
        if (QTest::currentTestFailed()) return;

        // A click does not leave the keyboard on the command, so Return does not open the help again.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY(Viewer() != nullptr);
        Viewer()->close();
        QTRY_VERIFY(Viewer() == nullptr);
        QApplication::setActiveWindow(w);
        QVERIFY(QApplication::focusWidget() != w->Command3);
        QTest::keyClick(w, Qt::Key_Return);
        QTest::qWait(20);
        QVERIFY(Viewer() == nullptr);
        QVERIFY(w->btn_Work[0]->isVisible());
        // Tab still reaches every command.
        for (QPushButton* b :
             {w->Command1, w->btn_LoadSave, w->Command2, w->Command3, w->Command4, w->Command5, w->Command6}) {
            QCOMPARE(b->focusPolicy(), Qt::TabFocus);
        }
    }

    // ---- the commands' keys and full screen ----

    void commandKeysOpenTheirWindowsOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Ctrl+I 所有物リスト") << int(Qt::Key_I) << "Command1"
                                             << "glimrow::ui::form_Item";
        QTest::newRow("Ctrl+S LOAD・SAVE") << int(Qt::Key_S) << "btn_LoadSave"
                                           << "glimrow::ui::form_LoadSave";
        QTest::newRow("Ctrl+P プレイ期間の変更") << int(Qt::Key_P) << "Command6"
                                                 << "glimrow::ui::form_Settei";
        QTest::newRow("Ctrl+O 音量の調節") << int(Qt::Key_O) << "Command2"
                                           << "glimrow::ui::form_Volume";
        QTest::newRow("Ctrl+L 記録") << int(Qt::Key_L) << "btn_Kiroku"
                                     << "glimrow::ui::form_Kiroku";
        QTest::newRow("Ctrl+V バージョン情報") << int(Qt::Key_V) << "Command4"
                                               << "glimrow::ui::form_About";
    }

    void commandKeysOpenTheirWindowsOnce() {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(QString, window);
        StartGame();
        const auto* command = w->findChild<QPushButton*>(button);
        QVERIFY(command != nullptr);
        auto shown = [&] {
            int n = 0;
            for (QWidget* x : QApplication::allWidgets()) n += x->inherits(qPrintable(window)) && x->isVisible();
            return n;
        };
        // The second press comes while the first window is up (inside it, for a modal one); then the window
        // is closed so the key press returns.
        int seen = -1;
        QTimer::singleShot(0, w, [&] {
            QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
            seen = shown();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(seen, 1);
        // The tooltip tells the key.
        QVERIFY2(command->toolTip().contains(QKeySequence(Qt::CTRL | key).toString()), qPrintable(command->toolTip()));
    }

    // Return answers only the turn: a burst of it with the keyboard's focus on any command presses none.
    void returnBurstsPressNoCommand() {
        StartGame();
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        // From the die through the walk, with the keyboard's focus left on each command in turn.
        for (QPushButton* b : {w->Command1, w->btn_LoadSave, w->Command6, w->Command2, w->Command3, w->Command4,
                               w->Command5, w->btn_Kiroku}) {
            b->setFocus();
            for (int k = 0; k < 10; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTest::qWait(20);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        for (QWidget* t : QApplication::topLevelWidgets()) QVERIFY(before.contains(t) || !t->isVisible());
        QVERIFY(w->timer_BGM.isActive());  // 終了 stops the music first
    }

    // Tab reaches the commands, the one with the focus is drawn so, and Space presses it (its window once,
    // however often); Space on the die still stops it.
    void spacePressesTheCommandTheKeyboardIsOn() {
        StartGame();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(w->timer_Sai.isActive());
        const QImage plain = w->btn_Kiroku->grab().toImage();
        while (QApplication::focusWidget() != w->btn_Kiroku) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w->btn_Kiroku->grab().toImage() != plain);
        for (int k = 0; k < 3; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        int open = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            open += qobject_cast<form_Kiroku*>(t) != nullptr && t->isVisible();
        }
        QCOMPARE(open, 1);
        QVERIFY(w->timer_Sai.isActive());  // the die spins on
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (qobject_cast<form_Kiroku*>(t) != nullptr) t->close();
        }
        QApplication::setActiveWindow(w);
        w->Picture1->setFocus();
        QTest::keyClick(w->Picture1, Qt::Key_Space);
        QVERIFY(!w->timer_Sai.isActive());
    }

    void f11TogglesFullScreenAndBack() {
        StartGame();
        w->move(w->pos() + QPoint(7, 5));  // somewhere the player put it
        const QRect normal = w->geometry();
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        QTRY_COMPARE(w->size(), w->screen()->size());
        // The game keeps its design layout, centred; around it only black, none of the map under the panels.
        QCOMPARE(w->Picture1->geometry(), QRect(480, 0, 145, 473));
        QCOMPARE(w->Stage->size(), QSize(625, 473));
        QCOMPARE(w->Stage->geometry().center(), w->rect().center());
        QVERIFY(w->Stage->x() > 0);
        const QImage shown = w->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const auto at = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * ratio); };
        const QRect stage = w->Stage->geometry();
        for (const QPoint p :
             {QPoint(stage.right() + 4, stage.top() + 10), QPoint(stage.right() + 4, stage.center().y()),
              QPoint(stage.left() - 4, stage.top() + 10), QPoint(stage.center().x(), stage.bottom() + 4)}) {
            if (!w->rect().contains(p)) continue;
            QCOMPARE(at(p.x(), p.y()), QColor(Qt::black));
        }
        // The board itself still shows its map.
        QVERIFY(at(stage.left() + 240, stage.top() + 20) != QColor(Qt::black));
        QTest::keyClick(w, Qt::Key_F11);
        QTRY_VERIFY(!w->isFullScreen());
        QTRY_COMPARE(w->geometry(), normal);
        QCOMPARE(w->maximumSize(), QSize(625, 473));
        QCOMPARE(w->Stage->pos(), QPoint(0, 0));
    }

    void ctrlQEndsTheProgramOnce() {
        StartGame();
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10000);
        QTimer::singleShot(0, w, [this] {
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        });
        QCOMPARE(QApplication::exec(), 0);
        guard.stop();
        // The music stopped once.
        QCOMPARE(std::count(backend->log.begin(), backend->log.end(), std::string("stop")), 1);
    }

    void owariStopsTheMusicAndEndsTheProgramDuringATurn() {
        StartGame();
        rnd.values = {PickU(1, 6)};
        w->timer_Sai_Timer();
        w->pic_Sai_Click(0);
        rnd.values = {PickU(1, 10), PickU(1, 10)};
        w->btn_Move_Click(kUp);
        for (int t = 0; t < 3; ++t) w->timer_Move_Timer();
        w->btn_Work_Click(0);  // a job is under way, in its first pause
        QVERIFY(w->Player().Running());
        backend->log.clear();

        // The program's event loop ends with status 0; the guard would end it with 7.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10000);
        QTimer::singleShot(0, w, [this] { QTest::mouseClick(w->Command5, Qt::LeftButton); });
        const QPointer<QTimer> bgm = &w->timer_BGM;
        QCOMPARE(QApplication::exec(), 0);
        guard.stop();
        // The music stopped once, and nothing sounded after it; the windows went with the program.
        const auto stop = std::find(backend->log.begin(), backend->log.end(), "stop");
        QCOMPARE(std::vector<std::string>(stop, backend->log.end()), (std::vector<std::string>{"stop", "close"}));
        QVERIFY(bgm.isNull() || !bgm->isActive());
    }
};

QTEST_MAIN(FormMainCommandsTest)
#include "form_main_commands_test.moc"
