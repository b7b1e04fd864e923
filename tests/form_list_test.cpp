// The hall-of-fame window offscreen: opened from the title window, the names in file order, one winner's
// values on a click or a key, damaged lines left alone, and erasing and closing.
#include "ui/form_list.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class FormListTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    std::unique_ptr<ProgramFolder> folder;

    std::string FamePath() const { return folder->File("mirvo.txt").toStdString(); }
    std::string FameBytes() const {
        std::ifstream in(FamePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteFame(const std::string& bytes) const {
        std::ofstream out(FamePath(), std::ios::binary);
        out << bytes;
    }
    bool FameExists() const { return QFileInfo::exists(folder->File("mirvo.txt")); }

    int Clicks() const {
        const std::string click = "effect-wait " + sound->Folder() + "click.wav";
        return static_cast<int>(std::count(backend->log.begin(), backend->log.end(), click));
    }

    // The title window's 歴代Glimrows, clicked.
    QPointer<form_List> OpenFromTitle() {
        form_Title* title = OpenWindow<form_Title>();
        if (title == nullptr) title = new form_Title(*ctx);
        QTest::mouseClick(title->Command4, Qt::LeftButton);
        return OpenWindow<form_List>();
    }

    QStringList Names(const form_List* l) const {
        QStringList names;
        for (int i = 0; i < l->List1->count(); ++i) names << l->List1->item(i)->text();
        return names;
    }

    QStringList Values(const form_List* l) const {
        QStringList v;
        for (const QLabel* x :
             {l->lbl_Str, l->lbl_Int, l->lbl_Cool, l->lbl_Clear, l->lbl_Like, l->lbl_Money, l->lbl_Love}) {
            v << x->text();
        }
        return v;
    }

private slots:
    void initTestCase() { InstallGameFont(); }

    void init() {
        NewContext(rnd, true);
        folder = std::make_unique<ProgramFolder>();
        ctx->programDir = folder->Path();
    }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
        folder.reset();
    }

    // The widest values a record can hold show whole in their boxes, and a name no one could have typed
    // is a damaged line: not listed, left in the file, and the window answers at once.
    void widestValuesShowWholeAndOverlongNamesAreNotListed() {
        const std::string bytes = "\"" + std::string(kNameMaxLength + 1, 'x') + "\",1,2,3,4,5,6,7\r\n" + "\"" +
                                  std::string(5'000'000, 'y') + "\",1,2,3,4,5,6,7\r" +
                                  "\"Low\",-32768,-32768,-32768,-32768,-32768,-2147483648,-32768\r\n";
        WriteFame(bytes);
        QPointer<form_List> l = OpenFromTitle();
        QVERIFY(l != nullptr);
        QCOMPARE(Names(l), QStringList{"Low"});
        l->List1->setCurrentRow(0);
        QCOMPARE(Values(l), (QStringList{"-32768", "-32768", "-32768", "-32768", "-32768", "-2147483648", "-32768"}));
        for (const QLabel* x :
             {l->lbl_Str, l->lbl_Int, l->lbl_Cool, l->lbl_Clear, l->lbl_Like, l->lbl_Money, l->lbl_Love}) {
            // The box's border and padding take 1 + 2 pixels on the right, 1 on the left.
            const int room = x->width() - 4;
            QVERIFY2(x->fontMetrics().horizontalAdvance(x->text()) <= room, qPrintable(x->objectName()));
        }
        QCOMPARE(FameBytes(), bytes);
    }

    void listsTheWinnersAndShowsTheOneClicked() {
        const std::string bytes =
            "\"\x82\xBD\x82\xEB\x82\xA4\",120,45,300,80,95,1500000,7\r\n"  // たろう
            "\"A&B <b>x</b>, jr.\",-1,2,3,4,5,-6,0\r\n"
            "damaged line\r\n"
            "\"\x82\xBD\x82\xEB\x82\xA4\",1,1,1,1,1,1,1\r\n";  // a second たろう
        WriteFame(bytes);
        backend->log.clear();
        QPointer<form_List> l = OpenFromTitle();
        QVERIFY(l != nullptr);
        QCOMPARE(Clicks(), 1);
        QCOMPARE(l->windowTitle(), QString("歴代Glimrows"));
        QVERIFY(l->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(Names(l), (QStringList{"たろう", "A&B <b>x</b>, jr.", "たろう"}));
        QCOMPARE(Values(l), QStringList(7, QString()));
        QCOMPARE(l->frame_Chara->title(), QString());

        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {},
                          l->List1->visualItemRect(l->List1->item(1)).center());
        QCOMPARE(l->frame_Chara->title(), QString("A&&B <b>x</b>, jr."));  // & shown, not a shortcut
        QCOMPARE(Values(l), (QStringList{"-1", "2", "3", "4", "5", "-6", "0"}));

        // Two winners of one name each show their own values; the keys move through the list too.
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {},
                          l->List1->visualItemRect(l->List1->item(0)).center());
        QCOMPARE(Values(l), (QStringList{"120", "45", "300", "80", "95", "1500000", "7"}));
        QTest::keyClick(l->List1, Qt::Key_Down);
        QTest::keyClick(l->List1, Qt::Key_Down);
        QCOMPARE(l->List1->currentRow(), 2);
        QCOMPARE(l->frame_Chara->title(), QString("たろう"));
        QCOMPARE(Values(l), (QStringList{"1", "1", "1", "1", "1", "1", "1"}));

        // Reading leaves the file, damaged line and all, as it was.
        QCOMPARE(FameBytes(), bytes);
    }

    void aMissingFileIsCreatedEmpty() {
        QVERIFY(!FameExists());
        QPointer<form_List> l = OpenFromTitle();
        QVERIFY(l != nullptr);
        QCOMPARE(l->List1->count(), 0);
        QCOMPARE(Values(l), QStringList(7, QString()));
        QVERIFY(FameExists());
        QCOMPARE(FameBytes(), std::string());
    }

    void eraseDeletesTheFileWithoutAskingAndKeepsItAsTheBackup() {
        WriteFame("\"A\",1,2,3,4,5,6,7\r\n");
        QPointer<form_List> l = OpenFromTitle();
        QVERIFY(l != nullptr);
        backend->log.clear();
        QTest::mouseClick(l->Command2, Qt::LeftButton);
        QCOMPARE(Clicks(), 1);
        QVERIFY(!FameExists());
        QFile backup(folder->File("mirvo.txt.bak"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), QByteArray("\"A\",1,2,3,4,5,6,7\r\n"));
        QTRY_VERIFY(l.isNull());
        QVERIFY(OpenWindow<form_Title>() != nullptr);  // the title stays beneath

        l = OpenFromTitle();
        QVERIFY(l != nullptr);
        QCOMPARE(l->List1->count(), 0);
        QVERIFY(FameExists());
    }

    void closeByButtonOrEscapeOnceAndKeepTheFile() {
        WriteFame("\"A\",1,2,3,4,5,6,7\r\n");
        for (const bool byKey : {false, true}) {
            QPointer<form_List> l = OpenFromTitle();
            QVERIFY(l != nullptr);
            backend->log.clear();
            if (byKey) {
                QTest::keyClick(l->List1, Qt::Key_Escape);
            } else {
                l->Command1_Click();
            }
            // A second press on the way out does nothing more.
            if (!l.isNull()) l->Command1_Click();
            if (!l.isNull()) l->Command2_Click();
            QCOMPARE(Clicks(), 1);
            QTRY_VERIFY(l.isNull());
            QCOMPARE(FameBytes(), std::string("\"A\",1,2,3,4,5,6,7\r\n"));
        }
    }

    // From the list the keys reach 閉じる before リスト消去: Tab and Space close the window and keep the list.
    void theFirstTabStopAfterTheListCloses() {
        WriteFame("\"A\",1,2,3,4,5,6,7\r\n");
        QPointer<form_List> l = OpenFromTitle();
        QVERIFY(l != nullptr);
        l->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l));
        QCOMPARE(QApplication::focusWidget(), l->List1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), l->Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), l->Command2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(l.isNull());
        QCOMPARE(FameBytes(), std::string("\"A\",1,2,3,4,5,6,7\r\n"));
        QVERIFY(!QFileInfo::exists(folder->File("mirvo.txt.bak")));
    }

    void openingTwiceKeepsOneWindow() {
        QPointer<form_List> first = OpenFromTitle();
        QPointer<form_List> second = OpenFromTitle();
        QVERIFY(first != nullptr);
        QCOMPARE(second.data(), first.data());
        int lists = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) lists += qobject_cast<form_List*>(w) != nullptr;
        QCOMPARE(lists, 1);
    }

    void aFileThatCannotBeErasedIsReported() {
        // A folder in the file's place, with something in it, cannot be deleted as the file.
        QVERIFY(QDir(folder->Path()).mkpath("mirvo.txt/keep"));
        QPointer<form_List> l = OpenFromTitle();
        QVERIFY(l != nullptr);
        QCOMPARE(l->List1->count(), 0);
        BoxAnswerer answerer;
        QTest::mouseClick(l->Command2, Qt::LeftButton);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].startsWith("歴代Glimrowsのリストを消去できませんでした。"));
        QCOMPARE(answerer.titles[0], QString("Glimrow Street"));
        QCOMPARE(answerer.icons[0], QMessageBox::Information);
        QTRY_VERIFY(l.isNull());
    }
};

QTEST_MAIN(FormListTest)
#include "form_list_test.moc"
