// The windows at 2x (the test runs with Qt's scale at 2): controls where the design puts them, in twice as
// many screen pixels; the sharper picture files shown; and the 表示倍率 choice, kept and applied.
#include "ui/display_scale.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "ui/form_volume.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// What a window or control shows, in screen pixels.
QImage Shown(QWidget* w) {
    // grab() renders at the device pixel ratio, so at 2x the image is twice the widget's logical
    // size; converting to RGB32 puts every grab in one format, so the window/control comparisons
    // below compare like with like.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Writes a one-colour picture of a size, as a player's own or a shipped one would be.
void WritePicture(const QString& file, QSize size, QColor colour) {
    // The picture is opaque RGB32 filled with one colour; a failing QVERIFY here only returns from
    // this helper, marking the test failed while the caller carries on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(file, "PNG"));
}

}  // namespace

class DisplayScaleTest : public QObject, protected ContextFixture {
    Q_OBJECT
    QueueRandom rnd;
    // Used as XDG_CONFIG_HOME, so every QSettings file the tests write lands here and is removed
    // with the test object, not in the user's own configuration.
    QTemporaryDir configHome;

    form_Main* StartGame() {
        NewContext(rnd, true);
        return StartTwoPlayerGame();
    }

private slots:
    void initTestCase() {
        QVERIFY(configHome.isValid());
        // Set before any QSettings is made, since UserScope INI files on Unix are placed under
        // XDG_CONFIG_HOME.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        InstallGameFont();
        // Every expected size below is a design size doubled; at another ratio they would all
        // fail, so this fails first with the reason.
        QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0), "the test runs with QT_SCALE_FACTOR=2");
    }

    // Each test leaves game windows and a context behind; clearing both here lets the next test
    // build its own from scratch.
    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    void settingsWindowControlsSitAtTwiceTheirDesignPositions() {
        NewContext(rnd, true);
        auto* v = new form_Volume(*ctx, nullptr);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QImage window = Shown(v);
        // A 380 by 208 design window grabs as 760 by 416 screen pixels.
        QCOMPARE(window.size(), QSize(380, 208) * 2);
        struct Control {
            QWidget* widget;
            QRect design;
        };
        const Control controls[] = {
            {v->Label1, {12, 14, 56, 18}},
            {v->sld_Music, {72, 12, 150, 22}},
            {v->Label3, {12, 78, 64, 18}},
            {v->opt_Speed[2], {208, 78, 62, 18}},
            {v->Label4, {12, 110, 64, 18}},
            {v->opt_Scale[0], {80, 110, 56, 18}},
            {v->opt_Scale[4], {312, 110, 56, 18}},
            {v->Label5, {12, 142, 94, 18}},
            {v->opt_Language[2], {254, 142, 68, 18}},
            {v->Command1, {280, 174, 88, 25}},
        };
        for (const Control& c : controls) {
            // Laid out in design pixels; on the screen, every design pixel is two by two.
            QCOMPARE(c.widget->geometry(), c.design);
            const QImage alone = Shown(c.widget);
            QCOMPARE(alone.size(), c.design.size() * 2);
            // Command1, for example, at design (280, 174, 88, 25) is sought at (560, 348, 176, 50)
            // in the window's grab.
            const QRect onScreen(c.design.topLeft() * 2, c.design.size() * 2);
            // The control's own grab must equal that part of the window's grab, so it is drawn
            // exactly there with nothing drawn over it.
            QVERIFY2(window.copy(onScreen) == alone,
                     qPrintable(QString("control at %1, %2").arg(c.design.x()).arg(c.design.y())));
        }
        // Text is drawn at the scale: a caption has strokes one screen pixel wide, not doubled ones.
        const QImage caption = Shown(v->Label4);
        // Counts dark pixels whose left and right neighbours are both light, a stroke one screen
        // pixel wide; x runs from 1 to width minus 2 so both neighbours exist, and text drawn at
        // 1x then doubled gives runs of at least two, leaving the count at zero.
        int lone = 0;
        for (int y = 0; y < caption.height(); ++y) {
            for (int x = 1; x + 1 < caption.width(); ++x) {
                const auto dark = [&](int at) { return qGray(caption.pixel(at, y)) < 128; };
                lone += dark(x) && !dark(x - 1) && !dark(x + 1);
            }
        }
        QVERIFY2(lone > 0, "text drawn at design size and doubled has no stroke one pixel wide");
        delete v;
    }

    void mainWindowShowsTheSharperPictures() {
        form_Main* w = StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The portrait comes from the game's gif folder, the other pictures from the resources.
        const QString gif = dir + "/gif/";
        struct Picture {
            QLabel* slot;
            QString file;  // the design-size file the slot names
            QSize design;
        };
        const Picture pictures[] = {
            {w->pic_Map, ":/ui/map.png", {992, 608}},
            {w->pic_Koma[1], ":/ui/koma1.png", {32, 64}},
            {w->pic_Sai[3], ":/ui/sai3.png", {32, 32}},
            {w->pic_Chara[0], gif + "chara1a.gif", {110, 180}},
        };
        for (const Picture& p : pictures) {
            const QPixmap shown = p.slot->pixmap();
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            // A ratio of 2 with the design size as device-independent size means the map's pixmap
            // is 1984 by 1216 pixels.
            QCOMPARE(shown.deviceIndependentSize().toSize(), p.design);
            QString sharp = p.file;
            sharp.insert(sharp.lastIndexOf('.'), "@2x");
            QVERIFY2(SameImage(shown, sharp), qPrintable(sharp));
        }
        // On the screen: the player's portrait at twice its design place, pixel for pixel the 2x file.
        const QImage window = Shown(w);
        // The 625 by 473 design main window grabs as 1250 by 946.
        QCOMPARE(window.size(), QSize(625, 473) * 2);
        const QRect portrait = w->pic_Chara[0]->geometry();
        QCOMPARE(portrait.topLeft(), QPoint(368, 176));
        const QImage file(gif + "chara1a@2x.gif");
        // The region starts at twice the portrait's design corner and takes the 2x file's own
        // size, so file and screen pixels line up one for one.
        const QImage onScreen = window.copy(QRect(portrait.topLeft() * 2, file.size()));
        int compared = 0;
        // The message panel covers the portrait's feet.
        const int panel = 2 * (w->Picture2->y() - portrait.y());
        // Stepping by 3 in both directions samples one pixel in nine.
        for (int y = 0; y < std::min(file.height(), panel); y += 3) {
            for (int x = 0; x < file.width(); x += 3) {
                // Pixels that are not fully opaque show the background blended through them, so
                // only opaque ones can match the file exactly.
                if (qAlpha(file.pixel(x, y)) != 255) continue;
                // The screen grab is RGB32 with alpha always 0xFF; forcing the file's alpha byte
                // to 0xFF makes an opaque pixel comparable whatever format the file was read in.
                QCOMPARE(onScreen.pixel(x, y), file.pixel(x, y) | 0xFF000000u);
                ++compared;
            }
        }
        // Guards against a comparison that passed only because it sampled nothing, as with an
        // empty panel height or a file that failed to load.
        QVERIFY(compared > 500);
    }

    void messageBoxesShowTheGameIconsAtTheScale() {
        struct Box {
            std::function<void()> open;
            QMessageBox::Icon kind;
            QString picture;
        };
        const Box boxes[] = {
            {[] { ShowInfo(nullptr, "お知らせ"); }, QMessageBox::Information, ":/ui/notice_info@2x.png"},
            {[] { AskYesNo(nullptr, "よろしいですか？"); }, QMessageBox::Question, ":/ui/notice_question@2x.png"},
        };
        for (const Box& b : boxes) {
            QPixmap shown;
            // The icon label exists only while the box is open, so its pixmap is copied out inside
            // the callback, found through the active modal widget.
            BoxAnswerer answerer([&shown] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) return;
                if (auto* label = box->findChild<QLabel*>("qt_msgboxex_icon_label")) shown = label->pixmap();
            });
            b.open();
            // One call opens one box, so exactly one icon is recorded, and it must be the kind the
            // call asked for.
            QCOMPARE(answerer.icons.size(), 1);
            QCOMPARE(answerer.icons.front(), b.kind);
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            QVERIFY2(SameImage(shown, b.picture), qPrintable(b.picture));
        }
    }

    void sharpestFileIsChosenAndMissingOnesFallBack_data() {
        QTest::addColumn<QStringList>("present");  // besides the design-size file
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("pixmapRatio");
        // The pixmap's size in device pixels; the 1.5x row shows the 40 by 20 @2x file scaled to
        // 30 by 15 at ratio 1.5, and with no @3x file a 3x request falls back to the @2x one at
        // ratio 2.
        QTest::addColumn<QSize>("pixels");
        const QSize one(20, 10);
        QTest::newRow("1x") << QStringList{"@2x", "@3x"} << 1.0 << "" << 1.0 << one;
        QTest::newRow("2x") << QStringList{"@2x", "@3x"} << 2.0 << "@2x" << 2.0 << one * 2;
        QTest::newRow("3x") << QStringList{"@2x", "@3x"} << 3.0 << "@3x" << 3.0 << one * 3;
        QTest::newRow("1.5x shrinks the 2x") << QStringList{"@2x", "@3x"} << 1.5 << "@2x" << 1.5 << QSize(30, 15);
        QTest::newRow("3x without @3x") << QStringList{"@2x"} << 3.0 << "@2x" << 2.0 << one * 2;
        // A player's own picture has no sharper files, so it is used as it is at ratio 1, whatever
        // the screen's ratio.
        QTest::newRow("2x, a player's own") << QStringList{} << 2.0 << "" << 1.0 << one;
        QTest::newRow("3x, a player's own") << QStringList{} << 3.0 << "" << 1.0 << one;
    }

    void sharpestFileIsChosenAndMissingOnesFallBack() {
        QFETCH(QStringList, present);
        QFETCH(double, ratio);
        QFETCH(QString, chosen);
        QFETCH(double, pixmapRatio);
        QFETCH(QSize, pixels);
        QTemporaryDir folder;
        const QString file = folder.filePath("chara5.png");
        // Each file its own colour, so the picture shown tells which file was read.
        const std::map<QString, QColor> colours{{"", Qt::red}, {"@2x", Qt::green}, {"@3x", Qt::blue}};
        WritePicture(file, {20, 10}, colours.at(""));
        for (const QString& n : present) {
            // The digit after '@': "@3x" gives 3, so that file is written at 60 by 30.
            const int scale = n.mid(1, 1).toInt();
            WritePicture(folder.filePath("chara5" + n + ".png"), QSize(20, 10) * scale, colours.at(n));
        }
        // An empty chosen suffix expects the design-size path itself.
        QCOMPARE(SharpestFile(file, ratio), folder.filePath("chara5" + chosen + ".png"));
        const QPixmap p = SharpPixmap(file, ratio);
        QCOMPARE(p.devicePixelRatio(), pixmapRatio);
        QCOMPARE(p.size(), pixels);
        // The centre pixel's colour names the file that was actually read.
        QCOMPARE(p.toImage().pixelColor(p.width() / 2, p.height() / 2), colours.at(chosen));
        // Drawn, it covers its design size whatever file it came from.
        QCOMPARE(p.deviceIndependentSize(), QSizeF(20, 10));
    }

    void unreadablePictureGivesNothing() {
        QTemporaryDir folder;
        const QString file = folder.filePath("chara6.gif");
        QFile broken(folder.filePath("chara6@2x.gif"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        // A damaged sharper file falls back to the design-size one; with none readable, a null picture.
        QVERIFY(SharpPixmap(file, 2.0).isNull());
        WritePicture(file, {4, 4}, Qt::red);
        const QPixmap p = SharpPixmap(file, 2.0);
        // With a readable design-size file beside the damaged @2x one, the 4 by 4 picture is used
        // at ratio 1.
        QCOMPARE(p.devicePixelRatio(), 1.0);
        QCOMPARE(p.size(), QSize(4, 4));
    }

    void scaleIsKeptInTheSettingsFile() {
        // Builds the same path a QSettings with these format, scope and names would use, so the
        // test can read the raw value behind LoadScale.
        const QString settings = QSettings(QSettings::IniFormat, QSettings::UserScope, "Mirvo", "Mirvo").fileName();
        for (int k = 0; k < static_cast<int>(kScaleChoices.size()); ++k) {
            // An empty result means SaveScale reported no problem.
            QVERIFY(SaveScale(k).isEmpty());
            QCOMPARE(LoadScale(), k);
            QCOMPARE(QSettings(settings, QSettings::IniFormat).value("Settings/Scale").toString(),
                     QString(kScaleChoices[k].stored));
        }
        // What the game did not write reads as 自動.
        for (const char* damaged : {"", "2.5", "x2", "-1", "zwei"}) {
            {
                QSettings s(settings, QSettings::IniFormat);
                s.setValue("Settings/Scale", damaged);
            }
            // Each of these values, the empty one included, reads as the automatic choice.
            QCOMPARE(LoadScale(), kAutoScale);
        }
        QSettings(settings, QSettings::IniFormat).remove("Settings/Scale");
        QCOMPARE(LoadScale(), kAutoScale);
    }

    void scaleIsHandedToQtAndPutBackForARestart() {
        const QByteArray scaleBefore = qgetenv("QT_SCALE_FACTOR");
        // Whether the variable is set is kept apart from its value, since qgetenv returns an empty
        // array both for unset and for empty.
        const bool screenSet = qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING");
        const QByteArray screenBefore = qgetenv("QT_ENABLE_HIGHDPI_SCALING");
        // Choice 1 sets QT_SCALE_FACTOR to 1.5 and turns off following the screen with
        // QT_ENABLE_HIGHDPI_SCALING=0.
        ApplyScale(1);  // 1.5倍
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.5"));
        QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
        // A second ApplyScale with no restore between: RestoreScaleEnvironment must still bring
        // back the values from before the first call.
        ApplyScale(3);  // 3倍: the variables as found are still what a restart puts back
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("3"));
        RestoreScaleEnvironment();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), scaleBefore);
        QCOMPARE(qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"), screenSet);
        QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), screenBefore);
        // 自動 leaves Qt following the screen.
        ApplyScale(kAutoScale);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), scaleBefore);
        // Restores again so the rest of the run keeps the environment it started with.
        RestoreScaleEnvironment();
    }

    void choosingAScaleOffersARestart_data() {
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("restarts");
        QTest::newRow("2倍, accepted") << kAutoScale << 2 << true << 1 << 1;
        QTest::newRow("3倍, declined") << kAutoScale << 3 << false << 1 << 0;
        // Choosing the scale that is already running asks nothing and restarts nothing.
        QTest::newRow("back to the running scale") << 2 << 2 << true << 0 << 0;
    }

    void choosingAScaleOffersARestart() {
        QFETCH(int, running);
        QFETCH(int, choice);
        QFETCH(bool, yes);
        QFETCH(int, questions);
        QFETCH(int, restarts);
        // Saves an index other than the choice (1 when choosing 0, else 0), so the click is a real
        // change of the stored scale.
        SaveScale(choice == 0 ? 1 : 0);
        NewContext(rnd, true);
        ctx->scale = running;
        int restarted = 0;
        // The restart is replaced by a counter, so accepting the question does not really restart
        // the test.
        ctx->restart = [&restarted] { ++restarted; };
        QPointer<form_Volume> v = new form_Volume(*ctx, nullptr);
        v->show();
        QCOMPARE(v->opt_Scale[LoadScale()]->isChecked(), true);
        BoxAnswerer answerer([yes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Only accepted rows press Yes; declined rows press nothing here.
            if (yes && box != nullptr) box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(v->opt_Scale[choice], Qt::LeftButton);
        // The new choice is saved whether or not the restart was accepted.
        QCOMPARE(LoadScale(), choice);
        QVERIFY(v->opt_Scale[choice]->isChecked());
        // The speed row keeps its own choice.
        QVERIFY(v->opt_Speed[static_cast<int>(ctx->speed)]->isChecked());
        QCOMPARE(answerer.texts.size(), questions);
        if (questions > 0) {
            QCOMPARE(answerer.titles.front(), QString("Glimrow Street"));
            QVERIFY(answerer.texts.front().contains("再起動"));
        }
        QCOMPARE(restarted, restarts);
        // Choosing it again asks nothing more.
        QTest::mouseClick(v->opt_Scale[choice], Qt::LeftButton);
        QCOMPARE(answerer.texts.size(), questions);
        delete v;
    }
};

QTEST_MAIN(DisplayScaleTest)
#include "display_scale_test.moc"
