// The display scale on a screen too small for the kept one: the program, started with 3倍 kept on an
// offscreen screen of 1600 × 1200, shows at the largest scale that fits; the settings window offers only
// the scales that fit; and every window opens wholly on the screen.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "ui/display_scale.h"
#include "ui/form_volume.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

constexpr int kOneTimes = 0;
constexpr int kTwice = 2;
constexpr int kThrice = 3;
const QSize kScreen(1600, 1200);

// The screen pixels the largest window and its frame allowance take at a factor.
QSize Needed(double factor) {
    return {
        static_cast<int>(std::ceil(kLargestWindow.width() * factor)) + kFrameAllowance.left() + kFrameAllowance.right(),
        static_cast<int>(std::ceil(kLargestWindow.height() * factor)) + kFrameAllowance.top() +
            kFrameAllowance.bottom()};
}

bool Inside(const QWidget* w) {
    return w->screen()->availableGeometry().contains(w->frameGeometry());
}

QString Where(const QWidget* w) {
    const QRect f = w->frameGeometry();
    const QRect a = w->screen()->availableGeometry();
    return QString("%1 at %2,%3 %4×%5 on %6×%7")
        .arg(w->metaObject()->className())
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(a.width())
        .arg(a.height());
}

}  // namespace

class ScreenFitTest : public QObject, protected ContextFixture {
    Q_OBJECT
    QueueRandom rnd;
    const int shown_;

public:
    explicit ScreenFitTest(int shown) : shown_(shown) {}

private:
    form_Main* StartGame() {
        NewContext(rnd, true);
        ctx->scale = shown_;
        return StartTwoPlayerGame();
    }

private slots:
    void initTestCase() { InstallGameFont(); }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    void keptScaleTooLargeGivesWayToTheLargestThatFits() {
        QCOMPARE(AvailablePixels(*QGuiApplication::primaryScreen()), kScreen);
        QCOMPARE(shown_, kTwice);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        // The choice stays kept for the monitor it was made on.
        QCOMPARE(LoadScale(), kThrice);
    }

    void fittingScale_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("screenFactor");
        QTest::addColumn<int>("shown");
        QTest::newRow("3倍 on 1600×1200") << kThrice << kScreen << 3.0 << kTwice;
        QTest::newRow("3倍 on 3840×2160") << kThrice << QSize(3840, 2160) << 3.0 << kThrice;
        QTest::newRow("3倍 on 1920×1050") << kThrice << QSize(1920, 1050) << 3.0 << kTwice;
        QTest::newRow("2倍 on 1366×740") << kTwice << QSize(1366, 740) << 2.0 << kOneTimes;
        QTest::newRow("1.5倍 on 1366×768") << 1 << QSize(1366, 768) << 1.5 << 1;
        QTest::newRow("2倍, just room") << kTwice << Needed(2.0) << 2.0 << kTwice;
        QTest::newRow("2倍, a pixel short in width") << kTwice << Needed(2.0) - QSize(1, 0) << 2.0 << 1;
        QTest::newRow("2倍, a pixel short in height") << kTwice << Needed(2.0) - QSize(0, 1) << 2.0 << 1;
        QTest::newRow("自動 at 1 fits") << kAutoScale << kScreen << 1.0 << kAutoScale;
        QTest::newRow("自動 at 2 fits") << kAutoScale << QSize(2560, 1600) << 2.0 << kAutoScale;
        QTest::newRow("自動 at 3 on 1600×1200") << kAutoScale << kScreen << 3.0 << kTwice;
        QTest::newRow("自動 at 1.25 on 800×600") << kAutoScale << QSize(800, 600) << 1.25 << kOneTimes;
        QTest::newRow("nothing fits, 2倍") << kTwice << QSize(640, 480) << 2.0 << kOneTimes;
        QTest::newRow("nothing fits, 自動") << kAutoScale << QSize(640, 480) << 1.0 << kOneTimes;
        QTest::newRow("nothing fits, 1倍") << kOneTimes << QSize(640, 480) << 1.0 << kOneTimes;
    }

    void fittingScale() {
        QFETCH(int, choice);
        QFETCH(QSize, available);
        QFETCH(double, screenFactor);
        QFETCH(int, shown);
        QCOMPARE(FittingScale(choice, available, screenFactor), shown);
        // A scale is shown at only when the settings window would offer it.
        QVERIFY(ScaleOffered(shown, available));
    }

    void wholeWithin_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        const QRect area(0, 30, 800, 570);  // a panel along the top
        QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QPoint(100, 100);
        QTest::newRow("off the left") << QRect(-50, 100, 300, 200) << QPoint(0, 100);
        QTest::newRow("under the panel") << QRect(100, 10, 300, 200) << QPoint(100, 30);
        QTest::newRow("off the bottom right") << QRect(700, 500, 300, 200) << QPoint(500, 400);
        QTest::newRow("exactly the area") << area << area.topLeft();
        QTest::newRow("wider than the area") << QRect(-138, 100, 900, 200) << QPoint(0, 100);
        QTest::newRow("larger than the area") << QRect(-138, -111, 1875, 1419) << QPoint(0, 30);
    }

    void wholeWithin() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(WhollyWithin(frame, QRect(0, 30, 800, 570)), placed);
    }

    void settingsWindowOffersOnlyTheScalesThatFit() {
        NewContext(rnd, true);
        ctx->scale = shown_;
        int restarts = 0;
        ctx->restart = [&restarts] { ++restarts; };
        QPointer<form_Volume> v = new form_Volume(*ctx, nullptr);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        for (int k = 0; k < static_cast<int>(kScaleChoices.size()); ++k) {
            const bool fits = k == kAutoScale || ScaleFits(kScaleChoices[k].factor, kScreen);
            QCOMPARE(v->opt_Scale[k]->isEnabled(), fits);
            QCOMPARE(v->opt_Scale[k]->toolTip().isEmpty(), fits);
        }
        const QSize thrice = kLargestWindow * 3;
        QCOMPARE(v->opt_Scale[kThrice]->toolTip(),
                 QString("この画面には大きすぎるため選べません\n(3倍のゲーム画面は %1×%2 ドットです)")
                     .arg(thrice.width())
                     .arg(thrice.height()));
        // The kept 3倍 is not what the game shows at; the scale it shows at is marked.
        QVERIFY(v->opt_Scale[kTwice]->isChecked());
        QVERIFY(!v->opt_Scale[kThrice]->isChecked());
        QTest::mouseClick(v->opt_Scale[kThrice], Qt::LeftButton);
        QVERIFY(v->opt_Scale[kTwice]->isChecked());
        QCOMPARE(LoadScale(), kThrice);
        // Choosing the scale it shows at keeps the larger choice for the larger monitor.
        QTest::mouseClick(v->opt_Scale[kTwice], Qt::LeftButton);
        QCOMPARE(LoadScale(), kThrice);
        QCOMPARE(restarts, 0);
        delete v;
    }

    void windowsOpenWhollyOnTheScreen() {
        NewContext(rnd, true);
        auto* title = new form_Title(*ctx);
        title->show();
        QVERIFY(QTest::qWaitForWindowExposed(title));
        QVERIFY2(Inside(title), qPrintable(Where(title)));
        delete title;

        form_Main* w = StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY2(Inside(w), qPrintable(Where(w)));
        // Dragged half off the screen, the main window still opens its windows wholly on it.
        const QRect available = w->screen()->availableGeometry();
        w->move(available.right() - w->frameGeometry().width() / 3,
                available.bottom() - w->frameGeometry().height() / 3);
        QTest::mouseClick(w->btn_LoadSave, Qt::LeftButton);
        auto* loadSave = OpenWindow<form_LoadSave>();
        QVERIFY(loadSave != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(loadSave));
        QVERIFY2(Inside(loadSave), qPrintable(Where(loadSave)));
    }
};

// The program's own start: the application made by the same call at the scale kept in the settings file.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const QString screens = folder.filePath("screens.json");
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(QString(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(kScreen.width())
                     .arg(kScreen.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    // 3倍, chosen on a larger monitor.
    if (!SaveScale(kThrice).isEmpty()) return 1;
    int shown = -1;
    const auto app = MakeApplication(argc, argv, LoadScale(), shown);
    app->setAttribute(Qt::AA_Use96Dpi, true);
    ScreenFitTest test(shown);
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
