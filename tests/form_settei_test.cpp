// The settings window offscreen: the new-game wizard through to the first turn, the months box and its
// scroll bar, the play-period mode with its refusal, and keyboard use.
#include "ui/form_settei.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

class FormSetteiTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    QPointer<form_Settei> w;

    form_Settei* Open() {
        w = new form_Settei(*ctx);
        return w;
    }

    int Clicks() const {
        const std::string click = "effect-wait " + (dir + "/sound/click.wav").toStdString();
        return static_cast<int>(std::count(backend->log.begin(), backend->log.end(), click));
    }

    std::vector<int> VisibleFaces() const {
        std::vector<int> v;
        for (int i = 0; i < 4; ++i) {
            if (!w->Image1[i]->isHidden()) v.push_back(i);
        }
        return v;
    }

    // From the players question to the first player's name, with the months given.
    void AnswerPlayersAndMonths(QRadioButton* option, const QString& months) {
        if (option != nullptr) QTest::mouseClick(option, Qt::LeftButton);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        w->Text2->clear();
        QTest::keyClicks(w->Text2, months);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    }

private slots:
    void init() { NewContext(rnd, true); }

    void cleanup() {
        DeleteGameWindows();
        ResetContext();
    }

    void twoPlayersSetUpByKeyboardAndMouseReachTheFirstTurn() {
        Open();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->height(), 67);
        QCOMPARE(w->Label2->text(), QString("１Pの名前を決めてください"));
        QCOMPARE(w->Label4->text(), QString("1Pの顔を選んでください(クリック)"));

        QTest::mouseClick(w->Option1[0], Qt::LeftButton);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(m.Allno, int16_t(2));
        QCOMPARE(w->Frame1->y(), -64);

        // A Return straight after the players' 決定 (a burst carried over) confirms nothing; once the months
        // have been in view a moment, Return in the box presses 決定, and the later questions of the strip
        // were never shown.
        QTest::keyClick(w->Text2, Qt::Key_Return);
        QCOMPARE(m.Monthno, int16_t(0));
        QCOMPARE(w->Frame1->y(), -64);
        w->Text2->selectAll();
        QTest::keyClicks(w->Text2, "12");
        QCOMPARE(w->Text2->text(), QString("12"));
        QVERIFY(!w->Text1->isVisible());
        QVERIFY(!w->Option1[0]->isVisible());
        QVERIFY(w->Command2->isVisible());
        QTest::qWait(450);
        QTest::keyClick(w->Text2, Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(m.Monthno, int16_t(12));
        QCOMPARE(w->EntryNo, int16_t(1));
        QCOMPARE(w->Frame1->y(), -128);
        QCOMPARE(w->focusWidget(), w->Text1);

        QVERIFY(!w->Command1->isEnabled());
        QTest::keyClicks(w->Text1, "Taro");
        QVERIFY(w->Command1->isEnabled());
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(m.Player[1].Name), QString("Taro"));
        QCOMPARE(w->Frame1->y(), -192);
        QCOMPARE(w->height(), 233);
        QVERIFY(w->Text1->text().isEmpty());
        QVERIFY(!w->Command1->isEnabled());

        QTest::mouseClick(w->Image1[2], Qt::LeftButton);
        QCOMPARE(m.Player[1].Imgno, int16_t(3));
        QVERIFY(w->Image1[2]->isHidden());
        QCOMPARE(w->EntryNo, int16_t(2));
        QCOMPARE(w->Frame1->y(), -128);
        QCOMPARE(w->height(), 67);
        QCOMPARE(w->Label2->text(), QString("2Pの名前を決めてください"));
        QCOMPARE(w->Label4->text(), QString("2Pの顔を選んでください(クリック)"));
        QCOMPARE(w->focusWidget(), w->Text1);

        w->Text1->setText("花子");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // The face question opens with no face focused; a stray Return picks nothing, an arrow
        // reaches the first face left and the next one moves on.
        QVERIFY(std::none_of(w->Image1.begin(), w->Image1.end(), [](ClickLabel* f) { return f->hasFocus(); }));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->EntryNo, int16_t(2));
        QTest::keyClick(w->focusWidget(), Qt::Key_Right);
        QCOMPARE(w->focusWidget(), w->Image1[0]);
        QTest::keyClick(w->Image1[0], Qt::Key_Right);
        QCOMPARE(w->focusWidget(), w->Image1[1]);
        QTest::keyClick(w->Image1[1], Qt::Key_Return);

        QTRY_VERIFY(w.isNull());
        form_Main* main = OpenWindow<form_Main>();
        QVERIFY(main != nullptr);
        QCOMPARE(QString::fromStdString(m.Player[2].Name), QString("花子"));
        QCOMPARE(m.Player[2].Imgno, int16_t(2));
        QCOMPARE(m.Allno, int16_t(2));
        QCOMPARE(m.Monthno, int16_t(12));
        QCOMPARE(m.Chara, int16_t(1));
        QCOMPARE(m.NowMonth, int16_t(1));
        QCOMPARE(main->lbl_Msg->property("Caption").toString(),
                 QString("Taroさんのターンです\r\nサイコロをクリックまたはリターンキーを押してください"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // Players, months, two names, two faces: each said "click" first.
        QCOMPARE(Clicks(), 6);
    }

    // Keys pressed faster than the windows change: a burst of Return on the last face starts one game,
    // and a double Return on a name's 決定 never picks a face the player did not choose.
    void returnBurstsStartOneGameAndPickNoFace() {
        Open();
        AnswerPlayersAndMonths(w->Option1[0], "3");
        QTest::keyClicks(w->Text1, "A");
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->EntryNo, int16_t(1));
        QCOMPARE(m.Player[1].Imgno, int16_t(0));
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->EntryNo, int16_t(2));

        QTest::keyClicks(w->Text1, "B");
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QPointer<QWidget> face = w->focusWidget();
        QVERIFY(qobject_cast<ClickLabel*>(face.data()) != nullptr);
        QPointer<form_Settei> settei = w.data();
        for (int k = 0; k < 10 && !face.isNull(); ++k) {
            QTest::keyClick(face.data(), Qt::Key_Return);
            QTest::qWait(1);
        }
        if (!settei.isNull()) settei->Image1_Click(3);  // a late click on the closing window
        QTRY_VERIFY(settei.isNull());
        int mains = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) mains += qobject_cast<form_Main*>(t) != nullptr ? 1 : 0;
        QCOMPARE(mains, 1);
        QCOMPARE(m.Chara, int16_t(1));
    }

    void noOptionMeansFourPlayersWhoMayShareAName() {
        Open();
        AnswerPlayersAndMonths(nullptr, "5");
        QCOMPARE(m.Allno, int16_t(4));
        QCOMPARE(m.Monthno, int16_t(5));
        for (int k = 1; k <= 4; ++k) {
            if (k > 1) QCOMPARE(w->Label2->text(), QString("%1Pの名前を決めてください").arg(k));
            w->Text1->setText("同じ名前");
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            if (k > 1) QCOMPARE(w->Label4->text(), QString("%1Pの顔を選んでください(クリック)").arg(k));
            const std::vector<int> left = VisibleFaces();
            QCOMPARE(left.size(), size_t(5 - k));
            QTest::mouseClick(w->Image1[left.back()], Qt::LeftButton);
        }
        QTRY_VERIFY(w.isNull());
        QVERIFY(OpenWindow<form_Main>() != nullptr);
        std::vector<int> faces;
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(QString::fromStdString(m.Player[k].Name), QString("同じ名前"));
            faces.push_back(m.Player[k].Imgno);
        }
        std::sort(faces.begin(), faces.end());
        QCOMPARE(faces, (std::vector<int>{1, 2, 3, 4}));
    }

    // Each seat is a person's unless its コンピュータ box is ticked; a ticked seat with no name yet gets one
    // suggested, a typed name stays, and the box reaches the keyboard only while its question is in view.
    void computerBoxMarksItsSeatAndSuggestsANameOnlyWhenThereIsNone() {
        Open();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        AnswerPlayersAndMonths(w->Option1[1], "4");
        QCOMPARE(w->Check1->text(), QString("コンピュータ"));
        struct Seat {
            const char* typed;  // nullptr: nothing typed
            bool tick;
        };
        const Seat seats[] = {{nullptr, true}, {"けんじ", false}, {"まさる", true}};
        QStringList expectedNames;
        for (const Seat& seat : seats) {
            QVERIFY(!w->Check1->isChecked());
            if (seat.typed != nullptr) w->Text1->setText(QString::fromUtf8(seat.typed));
            if (seat.tick) {
                // By keyboard: Tab from the name box reaches the box in view; Space ticks it.
                w->Text1->setFocus(Qt::TabFocusReason);
                while (QApplication::focusWidget() != w->Check1) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QVERIFY(QApplication::focusWidget() != w->Text1);
                }
                QTest::keyClick(w->Check1, Qt::Key_Space);
                QVERIFY(w->Check1->isChecked());
            }
            QVERIFY(!w->Text1->text().isEmpty());
            if (seat.typed != nullptr) QCOMPARE(w->Text1->text(), QString::fromUtf8(seat.typed));
            expectedNames << w->Text1->text();
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QTest::mouseClick(w->Image1[VisibleFaces().front()], Qt::LeftButton);
        }
        QTRY_VERIFY(w.isNull());
        QVERIFY(OpenWindow<form_Main>() != nullptr);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(QString::fromStdString(m.Player[k].Name), expectedNames[k - 1]);
            QCOMPARE(m.Player[k].Computer, seats[k - 1].tick);
        }
    }

    void monthsBoxTakesDigitsAndEnablesOnly3To99_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("3") << "3"
                           << "3" << true;
        QTest::newRow("99") << "99"
                            << "99" << true;
        QTest::newRow("leading zero") << "05"
                                      << "05" << true;
        QTest::newRow("2") << "2"
                           << "2" << false;
        QTest::newRow("100") << "100"
                             << "100" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("zero") << "0"
                              << "0" << false;
        QTest::newRow("letters dropped") << "a1b2"
                                         << "12" << true;
        QTest::newRow("only letters") << "ab"
                                      << "" << false;
        QTest::newRow("signs and spaces") << "-4 +"
                                          << "4" << true;
    }

    void monthsBoxTakesDigitsAndEnablesOnly3To99() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        Open();
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY(w->Command2->isEnabled());  // "5" at first
        w->Text2->clear();
        QTest::keyClicks(w->Text2, typed);
        QCOMPARE(w->Text2->text(), shown);
        QCOMPARE(w->Command2->isEnabled(), enabled);
        if (enabled) {
            QTest::mouseClick(w->Command2, Qt::LeftButton);
            QCOMPARE(m.Monthno, int16_t(shown.toInt()));
        }
    }

    // A screen reader finds only the question in view: the controls of the others, and the faces players
    // before took, are not reported as shown.
    void onlyTheQuestionInViewIsShown() {
        Open();
        w->show();
        const auto shown = [this] {
            QStringList names;
            for (QWidget* c : w->Frame1->findChildren<QWidget*>()) {
                if (c->isVisible() && !c->accessibleName().isEmpty()) names << c->accessibleName();
            }
            return names;
        };
        QCOMPARE(shown(), (QStringList{"２人", "３人", "４人", "決定", "戻る"}));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(shown(), (QStringList{"何ヶ月間遊びますか？", "月数", "決定"}));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(shown(), (QStringList{"名前", "決定", "コンピュータ", "ネット"}));
        w->Text1->setText("A");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(shown(), (QStringList{"顔1", "顔2", "顔3", "顔4"}));
        QTest::mouseClick(w->Image1[1], Qt::LeftButton);
        w->Text1->setText("B");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(shown(), (QStringList{"顔1", "顔3", "顔4"}));
    }

    // Which option the keyboard is on shows from the first question: the focused player-count option and
    // face are drawn otherwise than the others.
    void theFocusedOptionShows() {
        Open();
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->focusWidget(), w->Option1[0]);
        const QImage focused = w->Option1[0]->grab().toImage();
        w->Option1[1]->setFocus();
        QVERIFY(w->Option1[0]->grab().toImage() != focused);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        w->Text1->setText("A");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QImage plain = w->Image1[0]->grab().toImage();
        QTest::keyClick(w->focusWidget(), Qt::Key_Right);
        QCOMPARE(w->focusWidget(), w->Image1[0]);
        QVERIFY(w->Image1[0]->grab().toImage() != plain);
    }

    // プレイ期間の変更 by keyboard: Return in the box sets the months, Esc closes it with nothing changed.
    void playPeriodByReturnAndEscape() {
        m.Monthno = 6;
        m.NowMonth = 2;
        for (const bool escape : {true, false}) {
            Open();
            w->OpenPlayPeriod();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(w->focusWidget(), w->Text2);
            QTest::keyClicks(w->Text2, "9");
            QTest::qWait(450);
            QTest::keyClick(w->Text2, escape ? Qt::Key_Escape : Qt::Key_Return);
            QTRY_VERIFY(w.isNull());
            QCOMPARE(m.Monthno, int16_t(escape ? 6 : 9));
        }
    }

    void backspaceAndReturnNeverEditTheMonths() {
        Open();
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        w->Text2->setText("2");
        w->Text2->end(false);
        QTest::keyClick(w->Text2, Qt::Key_Backspace);
        QCOMPARE(w->Text2->text(), QString("2"));
        // Return with 決定 disabled does nothing at all.
        QTest::keyClick(w->Text2, Qt::Key_Return);
        QCOMPARE(w->Text2->text(), QString("2"));
        QCOMPARE(w->Frame1->y(), -64);
        QCOMPARE(m.Monthno, int16_t(0));
    }

    void scrollBarWritesTheBoxInANewGame() {
        Open();
        QCOMPARE(w->VScroll1->value(), 5);
        QCOMPARE(w->VScroll1->maximum(), 99);
        QVERIFY(w->VScroll1->minimum() >= 3);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w->Text2->text(), QString("6"));
        w->VScroll1->setValue(99);
        QCOMPARE(w->Text2->text(), QString("99"));
        QVERIFY(w->Command2->isEnabled());
    }

    void playPeriodRefusesLessThanPlayedButTypingIsAccepted() {
        m.Allno = 2;
        m.Monthno = 5;
        m.NowMonth = 4;
        Open()->OpenPlayPeriod();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->Tag, QString("1"));
        QCOMPARE(w->Frame1->y(), -64);
        QCOMPARE(w->Text2->text(), QString("5"));
        QCOMPARE(w->VScroll1->value(), 5);

        BoxAnswerer answerer({}, w);
        w->VScroll1->setValue(3);
        QCOMPARE(answerer.texts, QStringList{"現在までのプレイ期間より小さな値は設定できません"});
        QCOMPARE(answerer.titles, QStringList{"Glimrow Street"});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Information});
        QCOMPARE(answerer.watchedTopmostWhileShown, QList<bool>{false});
        QCOMPARE(w->Text2->text(), QString("5"));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w->isVisible());

        // The month being played is allowed.
        w->VScroll1->setValue(4);
        QCOMPARE(w->Text2->text(), QString("4"));
        QCOMPARE(answerer.texts.size(), 1);

        w->Text2->selectAll();
        QTest::keyClicks(w->Text2, "3");
        QVERIFY(w->Command2->isEnabled());
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(m.Monthno, int16_t(3));
        QTRY_VERIFY(w.isNull());
        // Only the length changes: no name question, no new game.
        QCOMPARE(m.NowMonth, int16_t(4));
        QVERIFY(OpenWindow<form_Main>() == nullptr);
    }

    void playPeriodOpensQuietlyWhenTheLengthIsAlreadyShort() {
        // "3" typed in month 4 was accepted; opening the window again only shows that length.
        m.Allno = 2;
        m.Monthno = 3;
        m.NowMonth = 4;
        BoxAnswerer answerer;
        Open()->OpenPlayPeriod();
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(w->Text2->text(), QString("3"));
        QCOMPARE(w->VScroll1->value(), 3);
    }

    void backReturnsToTheTitleWindow() {
        Open();
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        QCOMPARE(Clicks(), 1);
    }

    void tabStaysOnTheQuestionInView() {
        Open();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QRect view(QPoint(0, 0), w->size());
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f != nullptr);
            QVERIFY2(view.contains(QRect(f->mapTo(w, QPoint(0, 0)), f->size()).center()),
                     qPrintable(f->metaObject()->className()));
        }
        // Space on an option and on 決定 answers the question without a mouse.
        w->Option1[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Option1[1], Qt::Key_Space);
        w->Command3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Command3, Qt::Key_Space);
        QCOMPARE(m.Allno, int16_t(3));
        QCOMPARE(QApplication::focusWidget(), w->Text2);
    }

    // The help says the number of players is chosen with the arrow keys: the option an arrow reaches is
    // the one 決定 takes (by Tab and Return, or Return on the option), and 決定 with none chosen means four.
    void arrowsChooseTheNumberOfPlayers_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("returnOnOption");
        QTest::addColumn<int>("players");
        QTest::newRow("right to ３人") << QList<int>{Qt::Key_Right} << false << 3;
        QTest::newRow("down to ３人, Return there") << QList<int>{Qt::Key_Down} << true << 3;
        QTest::newRow("right twice to ４人") << QList<int>{Qt::Key_Right, Qt::Key_Right} << false << 4;
        QTest::newRow("past the end and back")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << false << 3;
        QTest::newRow("right, then left to ２人") << QList<int>{Qt::Key_Right, Qt::Key_Up} << true << 2;
        QTest::newRow("no arrow") << QList<int>{} << false << 4;
    }

    void arrowsChooseTheNumberOfPlayers() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, returnOnOption);
        QFETCH(int, players);
        Open();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->Option1[0]);
        for (const int key : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (!keys.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), w->Option1[static_cast<std::size_t>(players - 2)]);
            QVERIFY(w->Option1[static_cast<std::size_t>(players - 2)]->isChecked());
        }
        if (!returnOnOption) {
            for (int guard = 0; guard < 8 && QApplication::focusWidget() != w->Command3; ++guard) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), w->Command3);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->Frame1->y(), -64);
        QCOMPARE(m.Allno, int16_t(players));
    }

    // A Return that reaches the options before any is chosen (a burst from the title window) settles nothing.
    void returnOnTheOptionsBeforeAnyIsChosenDoesNothing() {
        Open();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->Frame1->y(), 0);
        QCOMPARE(QApplication::focusWidget(), w->Option1[0]);
    }

    // A name must come back out of the hall-of-fame file (Shift-JIS, the name in double quotes) as typed.
    void nameBoxRefusesWhatTheHallOfFameCannotKeep() {
        Open();
        AnswerPlayersAndMonths(w->Option1[0], "3");
        QTest::keyClicks(w->Text1, "Ta\"ro");
        QCOMPARE(w->Text1->text(), QString("Taro"));
        w->Text1->insert(QString::fromUtf8("😀"));  // as a paste or an input method would put it
        w->Text1->insert(QString::fromUtf8("〜、<b>&,"));
        QCOMPARE(w->Text1->text(), QString::fromUtf8("Taro〜、<b>&,"));
        QVERIFY(w->Command1->isEnabled());

        // Text that arrives around the filter never becomes a name.
        for (const char* unfit : {"A\"B", "ab😀", "한국"}) {
            w->Text1->setText(QString::fromUtf8(unfit));
            QVERIFY2(!w->Command1->isEnabled(), unfit);
            w->Command1_Click();
            QCOMPARE(w->Frame1->y(), -128);
            QVERIFY(m.Player[1].Name.empty());
        }
        // A name stops at the length every file's reader holds names to, pasted or typed.
        w->Text1->setText(QString(static_cast<int>(kNameMaxLength) + 10, QChar(u'あ')));
        QCOMPARE(w->Text1->text().size(), static_cast<qsizetype>(kNameMaxLength));
        w->Text1->setText(QString::fromUtf8("Taro〜、<b>&,"));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(m.Player[1].Name), QString::fromUtf8("Taro〜、<b>&,"));
    }
};

QTEST_MAIN(FormSetteiTest)
#include "form_settei_test.moc"
