// The title window offscreen: what its load handler prepares, the title music, and its four buttons.
#include "ui/form_title.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>

#include "ui/form_main.h"
#include "ui/form_settei.h"

using namespace glimrow;
using namespace glimrow::ui;

class FormTitleTest : public QObject {
    Q_OBJECT

    GameState m;
    media::SilentBackend* backend = nullptr;
    std::unique_ptr<media::Sound> sound;
    ClockRandom rnd;
    std::unique_ptr<Context> ctx;
    QString dir;

    std::string Sound(const char* file) const { return (dir + "/sound/" + file).toStdString(); }

    static int VisibleWindows() {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) n += t->isVisible() ? 1 : 0;
        return n;
    }

private slots:
    void init() {
        dir = qEnvironmentVariable("GLIMROW_ASSET_DIR");
        m = GameState{};
        auto b = std::make_unique<media::SilentBackend>();
        backend = b.get();
        sound = std::make_unique<media::Sound>(std::move(b));
        ctx = std::make_unique<Context>(Context{m, *sound, rnd, dir});
    }

    void cleanup() {
        QList<QPointer<QWidget>> windows;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (qobject_cast<form_Settei*>(t) || qobject_cast<form_Title*>(t) || qobject_cast<form_Main*>(t)) {
                windows.append(t);
            }
        }
        for (const QPointer<QWidget>& t : windows) delete t.data();
        ctx.reset();
        sound.reset();
    }

    void loadSetsTheFoldersAndStartsTheTitleMusic() {
        auto* t = new form_Title(*ctx);
        QCOMPARE(QString::fromStdString(m.GifPath), dir + "/gif/");
        QCOMPARE(QString::fromStdString(m.SoundPath), dir + "/sound/");
        QCOMPARE(QString::fromStdString(sound->Folder()), dir + "/sound/");
        QCOMPARE(backend->log, (std::vector<std::string>{"open " + Sound("BGM0.mid"), "play"}));
        QVERIFY(t->timer_BGM.isActive());
        QCOMPARE(t->timer_BGM.interval(), Interval(100));
        QVERIFY(t->isVisible());
        QVERIFY(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(t->windowFlags().testFlag(Qt::FramelessWindowHint));

        // The music timer restarts the piece once it has ended.
        backend->log.clear();
        backend->FinishMusic();
        QTRY_COMPARE(backend->log, (std::vector<std::string>{"rewind", "play"}));
    }

    void reopeningStopsTheStillPlayingMusicAndStartsItAgain() {
        auto* first = new form_Title(*ctx);
        first->close();
        m.GifPath.clear();
        backend->log.clear();
        new form_Title(*ctx);
        QCOMPARE(backend->log, (std::vector<std::string>{"stop", "close", "open " + Sound("BGM0.mid"), "play"}));
        QCOMPARE(QString::fromStdString(m.GifPath), dir + "/gif/");
    }

    void owariStopsTheMusicAndCloses() {
        QPointer<form_Title> t = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(t->Command3, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + Sound("cancel.wav"), "stop", "close"}));
        QVERIFY(!sound->BgmPlaying());
        QTRY_VERIFY(t.isNull());
    }

    void saisyokaraOpensTheSettingsWindow() {
        QPointer<form_Title> t = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(t->Command1, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + Sound("click.wav")}));
        QTRY_VERIFY(t.isNull());
        form_Settei* s = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<form_Settei*>(w); f != nullptr && f->isVisible()) s = f;
        }
        QVERIFY(s != nullptr);
        QCOMPARE(s->Frame1->y(), 0);
        QVERIFY(!s->isModal());
        // The title music plays on until the main window replaces it.
        QVERIFY(sound->BgmPlaying());
    }

    void buttonsWithoutTheirWindowsYetOnlyClick_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("続きから") << 2;
        QTest::newRow("歴代Glimrows") << 4;
    }

    void buttonsWithoutTheirWindowsYetOnlyClick() {
        QFETCH(int, button);
        auto* t = new form_Title(*ctx);
        const int before = VisibleWindows();
        backend->log.clear();
        QTest::mouseClick(button == 2 ? t->Command2 : t->Command4, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + Sound("click.wav")}));
        QVERIFY(t->isVisible());
        QCOMPARE(VisibleWindows(), before);
    }
};

QTEST_MAIN(FormTitleTest)
#include "form_title_test.moc"
