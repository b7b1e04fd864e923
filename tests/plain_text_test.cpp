// Names as typed, everywhere the game shows them: a name that looks like markup ("<b>x</b>", an <img>
// that Qt would load, "A&B") reaches message boxes, labels, frame titles and lists exactly as written,
// and no label or message box of any window reads its text as markup.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "persist/hall_of_fame.h"
#include "persist/save_slots.h"
#include "ui/form_about.h"
#include "ui/form_item.h"
#include "ui/form_volume.h"
#include "ui/places.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// What a message box showed: its text as its label holds it, and how the label reads it.
struct ShownBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Answers every message box that opens while it lives (Yes or OK), writing down what its label showed.
class BoxReader {
public:
    BoxReader() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown.push_back(
                {label != nullptr ? label->text() : QString(), label != nullptr ? label->textFormat() : Qt::AutoText});
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
            } else {
                box->accept();
            }
        });
        timer_.start(5);
    }
    QList<ShownBox> shown;

private:
    QTimer timer_;
};

}  // namespace

class PlainTextTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    std::unique_ptr<ProgramFolder> folder;

    // Every label of every open window shows its text as written; the version window's links alone are
    // markup, and they hold no player's text.
    void CheckEveryLabel(const QString& name) {
        int labels = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (const QLabel* l : top->findChildren<QLabel*>()) {
                ++labels;
                const bool link =
                    qobject_cast<const form_About*>(l->window()) != nullptr && l->textFormat() == Qt::RichText;
                QVERIFY2(l->textFormat() == Qt::PlainText || (link && !l->text().contains(name)),
                         qPrintable(QString("%1 in %2: \"%3\"")
                                        .arg(l->objectName(), l->window()->metaObject()->className(), l->text())));
            }
            // Tooltips guess at markup as labels do: none may look like markup, but for one paragraph of
            // escaped text (a name shown whole).
            for (const QWidget* w : top->findChildren<QWidget*>()) {
                const QString tip = w->toolTip();
                QVERIFY2(!Qt::mightBeRichText(tip) ||
                             (tip.startsWith(QLatin1String("<p>")) && tip.endsWith(QLatin1String("</p>")) &&
                              tip.count(QLatin1Char('<')) == 2),
                         qPrintable(tip));
            }
        }
        QVERIFY(labels > 0);
    }

private slots:
    void initTestCase() {
        qputenv("GLIMROW_TIME_SCALE", "1000");  // no pause of the ceremony ends by itself
        InstallGameFont();
    }

    void init() {
        NewContext(rnd, true);
        folder = std::make_unique<ProgramFolder>();
        ctx->programDir = folder->Path();
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<form_About*>(w) || qobject_cast<form_Item*>(w) || qobject_cast<form_Volume*>(w)) {
                w->deleteLater();
            }
        }
        DeleteGameWindows();
        QTest::qWait(1);
        ResetContext();
        folder.reset();
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        // The picture does not exist: were the text read as markup, the box would try to load it.
        QTest::newRow("markup") << QString("<img src=/nonexistent/glimrow.png><b>x</b>");
        QTest::newRow("ampersand") << QString("A&B");
        QTest::newRow("entity and break") << QString("&lt;x<br>y");
    }

    // The shared message boxes show their text as written, whatever window asks.
    void messageBoxesShowTheTextAsWritten_data() { names_data(); }
    void messageBoxesShowTheTextAsWritten() {
        QFETCH(QString, name);
        const QString info = name + "さんを歴代Glimrowsに記録できませんでした。\n" + name;
        const QString question = name + "\nで再開しますか？";
        BoxReader reader;
        ShowInfo(nullptr, info);
        QVERIFY(AskYesNo(nullptr, question));
        QCOMPARE(reader.shown.size(), 2);
        QCOMPARE(reader.shown[0].text, info);
        QCOMPARE(reader.shown[1].text, question);
        for (const ShownBox& b : reader.shown) QCOMPARE(b.format, Qt::PlainText);
    }

    // The ceremony's box for a winner the hall of fame cannot keep names him as typed.
    void theCeremonysFailedRecordNamesTheWinnerAsTyped_data() { names_data(); }
    void theCeremonysFailedRecordNamesTheWinnerAsTyped() {
        QFETCH(QString, name);
        QVERIFY(QDir(folder->Path()).mkdir(persist::kFameFile));  // the file's name is taken by a folder
        m.Allno = 2;
        m.Monthno = 3;
        m.NewGame();
        m.Player[1].Name = name.toStdString();
        m.Player[1].Imgno = 1;
        m.Player[1].Money = 120000;
        m.Player[2].Name = "じろう";
        m.Player[2].Imgno = 2;
        BoxReader reader;
        QPointer<form_Main> main = new form_Main(*ctx);
        main->show();
        m.NowMonth = m.Monthno;
        m.NowWeek = 4;
        m.Chara = m.Allno;
        main->NextChara();
        QTRY_VERIFY(main.isNull());
        QPointer<form_Ending> ending = OpenWindow<form_Ending>();
        QVERIFY(ending != nullptr);
        for (int i = 0; i < 60 && !ending.isNull() && !ending->Finished() && reader.shown.isEmpty(); ++i) {
            CheckEveryLabel(name);
            if (QTest::currentTestFailed()) return;
            if (ending->timer_Wait.isActive()) ending->timer_Wait.setInterval(0);
            QTest::qWait(5);
        }
        QVERIFY(!reader.shown.isEmpty());
        QVERIFY2(reader.shown[0].text.startsWith(name + "さん"), qPrintable(reader.shown[0].text));
        QCOMPARE(reader.shown[0].format, Qt::PlainText);
    }

    // Every window a game can open, with the name in every seat, the hall of fame and a save slot.
    void everyWindowShowsTheNameAsTyped_data() { names_data(); }
    void everyWindowShowsTheNameAsTyped() {
        QFETCH(QString, name);
        m.Allno = 2;
        m.Monthno = 3;
        m.NewGame();
        for (int k = 1; k <= 2; ++k) {
            m.Player[k].Name = (name + QString::number(k)).toStdString();
            m.Player[k].Imgno = static_cast<int16_t>(k);
            m.Player[k].Item[1] = 1;
        }
        persist::FameRecord record = persist::FameRecord::Of(m.Player[1]);
        QVERIFY(persist::HallOfFame(QFile::encodeName(HallOfFameDir(*ctx)).toStdString()).Append(record));
        QVERIFY(persist::SaveData(*store, 1, m));

        QPointer<form_Main> main = new form_Main(*ctx);
        main->Initform();
        m.Chara = 1;
        main->show();
        main->Setform(1);
        // A name too long for the side panel is cut short there as typed, and whole in its tooltip.
        const QString title = main->frame_Chara->title().replace("&&", "&");
        QTextDocument tip;
        tip.setHtml(main->frame_Chara->toolTip());
        QVERIFY2(title == name + "1" || (title.endsWith(QChar(0x2026)) && (name + "1").startsWith(title.chopped(1)) &&
                                         tip.toPlainText() == name + "1"),
                 qPrintable(title));
        QVERIFY(Caption(main->lbl_Msg).startsWith(name + "1さんのターンです"));
        QCOMPARE(main->lbl_Msg->text().section('\n', 0, 0), name + "1さんのターンです");

        auto* item = new form_Item(*ctx, main);
        item->Setform(1);
        item->show();
        QCOMPARE(item->List1->item(0)->text(), name + "1");

        auto* loadSave = new form_LoadSave(*ctx, main);
        loadSave->Setform();
        loadSave->show();
        (new form_Volume(*ctx, main))->show();
        (new form_About(*ctx, main))->show();
        auto* settei = new form_Settei(*ctx);
        settei->show();
        auto* list = new form_List(*ctx);
        list->show();
        QVERIFY(list->List1->count() >= 1);
        QCOMPARE(list->List1->item(0)->text(), name + "1");
        list->List1->setCurrentRow(0);
        CheckEveryLabel(name);
    }
};

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
