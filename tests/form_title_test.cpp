// The title window offscreen: what its load handler prepares, the title music, and its four buttons.
#include "ui/form_title.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>

#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class FormTitleTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;

    std::string Sound(const char* file) const { return (dir + "/sound/" + file).toStdString(); }

    static int VisibleWindows() {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) n += t->isVisible() ? 1 : 0;
        return n;
    }

private slots:
    void init() { NewContext(rnd, false); }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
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

    void rekidaiOpensTheHallOfFameAboveTheTitle() {
        const ProgramFolder folder;
        ctx->programDir = folder.Path();
        QPointer<form_Title> t = new form_Title(*ctx);
        backend->log.clear();
        QTest::mouseClick(t->Command4, Qt::LeftButton);
        QCOMPARE(backend->log, (std::vector<std::string>{"effect-wait " + sound->Folder() + "click.wav"}));
        QVERIFY(t->isVisible());
        form_List* list = OpenWindow<form_List>();
        QVERIFY(list != nullptr);
        QVERIFY(!list->isModal());
        DeleteGameWindows();
    }
};

QTEST_MAIN(FormTitleTest)
#include "form_title_test.moc"
