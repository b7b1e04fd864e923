// The windows' music check: it looks every interval while the time a piece has left is unknown, puts its
// next look off until shortly before the end of a piece that says how long it has left, still restarts a
// piece that has ended, and looks only once a second while no music plays.
#include <QObject>
#include <QTest>
#include <QTimer>

#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {
using Log = std::vector<std::string>;
}

class MusicCheckTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    std::unique_ptr<QTimer> timer_BGM;
    int ticks = 0;

    // The timer a window with music carries: its interval, and the check on every tick.
    void NewWindowTimer(int interval) {
        timer_BGM = std::make_unique<QTimer>();
        timer_BGM->setInterval(interval);
        ticks = 0;
        QObject::connect(timer_BGM.get(), &QTimer::timeout, [this] {
            BgmTick(*ctx);
            ++ticks;
        });
    }

    void StartMusic() {
        SetBgm(*ctx, *timer_BGM, "", false, 1);
        SetBgm(*ctx, *timer_BGM, "BGM0", true, 0);
    }

private slots:
    void init() {
        NewContext(rnd, false);
        sound->SetFolder("/game/sound/");
    }

    void cleanup() {
        timer_BGM.reset();
        ResetContext();
    }

    void unknownTimeLeftKeepsTheWindowsInterval() {
        NewWindowTimer(20);
        StartMusic();
        QTRY_VERIFY(ticks >= 3);
        QCOMPARE(timer_BGM->interval(), 20);
        QVERIFY(timer_BGM->isActive());
    }

    void lookIsPutOffUntilShortlyBeforeTheEnd() {
        NewWindowTimer(20);
        backend->SetMusicMillisLeft(60'000);
        StartMusic();
        QCOMPARE(timer_BGM->interval(), 20);
        QTRY_COMPARE(timer_BGM->interval(), 60'000 - 100);

        // Close to the end, it looks at the window's interval again and restarts the piece once it ended.
        backend->SetMusicMillisLeft(150);
        QMetaObject::invokeMethod(timer_BGM.get(), "timeout");
        QCOMPARE(timer_BGM->interval(), 20);
        backend->log.clear();
        backend->FinishMusic();
        QTRY_COMPARE(backend->log, (Log{"rewind", "play"}));
    }

    void nothingPlayingIsLookedAtOnceASecond() {
        NewWindowTimer(20);
        backend->SetMissingFiles(true);
        StartMusic();
        QVERIFY(!sound->BgmPlaying());
        QTRY_COMPARE(timer_BGM->interval(), 1000);
        QVERIFY(timer_BGM->isActive());

        // The next piece that starts is looked at the window's way again.
        backend->SetMissingFiles(false);
        StartMusic();
        QVERIFY(sound->BgmPlaying());
        QCOMPARE(timer_BGM->interval(), 20);
        ticks = 0;
        QTRY_VERIFY(ticks >= 3);
        QCOMPARE(timer_BGM->interval(), 20);
    }

    void newPieceStartsAtTheWindowsInterval() {
        NewWindowTimer(20);
        backend->SetMusicMillisLeft(60'000);
        StartMusic();
        QTRY_COMPARE(timer_BGM->interval(), 60'000 - 100);

        // Stopped, the piece has nothing left to tell; the next start looks at the window's interval first.
        backend->SetMusicMillisLeft(-1);
        StartMusic();
        QCOMPARE(timer_BGM->interval(), 20);
        QVERIFY(timer_BGM->isActive());
    }
};

QTEST_MAIN(MusicCheckTest)
#include "music_check_test.moc"
