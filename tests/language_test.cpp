// The windows in English: the language a choice resolves to, the translations built into the program
// (every window text changed, placeholders kept), every English text measured in the game's font against
// the control that shows it, and the settings window's language row with its restart, after which the game
// goes on in the other language. Run at design size and again at 2x.
#include "ui/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <map>

#include "core/random.h"
#include "core/translate.h"
#include "ui/display_scale.h"
#include "ui/form_about.h"
#include "ui/form_item.h"
#include "ui/form_kiroku.h"
#include "ui/form_room.h"
#include "ui/form_title.h"
#include "ui/form_volume.h"
#include "ui/help_viewer.h"
#include "ui/qsettings_store.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// Whether a text still holds Japanese (kana or kanji, or full-width forms). The language row reads the same
// in either language, so a player who reads only one of them finds it.
bool HoldsJapanese(const QString& text) {
    if (text == "言語 / Language" || text == "日本語") return false;
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

// The texts a window shows on its controls, measured where they are shown; each overflow is one line of
// `overflow`, each text left in Japanese one line of `japanese`.
struct Fit {
    QStringList overflow;
    QStringList japanese;

    void Check(QWidget* window) {
        const QString where = window->metaObject()->className();
        if (HoldsJapanese(window->windowTitle())) japanese << where + ": title " + window->windowTitle();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->accessibleName().isEmpty() && HoldsJapanese(w->accessibleName())) {
                japanese << where + ": " + w->accessibleName();
            }
            if (!w->toolTip().isEmpty() && HoldsJapanese(w->toolTip())) japanese << where + ": " + w->toolTip();
            if (auto* l = qobject_cast<QLabel*>(w)) Label(where, l);
            if (auto* b = qobject_cast<QPushButton*>(w)) PushButton(where, b);
            if (qobject_cast<QRadioButton*>(w) != nullptr || qobject_cast<QCheckBox*>(w) != nullptr) {
                Indicator(where, static_cast<QAbstractButton*>(w));
            }
            if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && !g->title().isEmpty()) {
                Shown(where, g->title());
                const QFontMetrics fm(g->font());
                if (fm.horizontalAdvance(g->title()) + 16 > g->width()) Over(where, g->title(), g->width());
            }
        }
    }

    void Shown(const QString& where, const QString& text) {
        if (HoldsJapanese(text)) japanese << where + ": " + text;
    }
    void Over(const QString& where, const QString& text, int room) {
        overflow << QString("%1: %2 (in %3 px)").arg(where, text).arg(room);
    }
    // Wholly inside the window part that holds it.
    void Inside(const QString& where, QWidget* w, const QString& text) {
        const QWidget* parent = w->parentWidget();
        if (parent != nullptr && (w->geometry().right() >= parent->width() || w->x() < 0)) {
            Over(where, text + " beyond its frame", parent->width() - w->x());
        }
    }
    void Label(const QString& where, QLabel* l) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) return;
        Shown(where, l->text());
        const QFontMetrics fm(l->font());
        const QRect room = l->contentsRect();
        const QRect need =
            fm.boundingRect(QRect(0, 0, room.width(), 10000), l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
        // One line stands as high as the Japanese one did; more must fit the label's height.
        const bool oneLine = need.height() < 2 * fm.lineSpacing();
        if (need.width() > room.width() || (!oneLine && need.height() > room.height())) {
            Over(where, QString("%1 (needs %2 x %3)").arg(l->text()).arg(need.width()).arg(need.height()),
                 room.width());
        }
        Inside(where, l, l->text());
    }
    // As the choices' check: inside the border and focus frame, lines within the height, no tiny font.
    void PushButton(const QString& where, QPushButton* b) {
        if (b->text().isEmpty()) return;
        Shown(where, b->text());
        const QFontMetrics fm(b->font());
        const QStringList lines = b->text().split('\n');
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, fm.boundingRect(line).width());
        if (widest > b->width() - 8 || static_cast<int>(lines.size()) * fm.lineSpacing() > b->height() - 2 ||
            QFontInfo(b->font()).pixelSize() < 8) {
            Over(where, b->text(), b->width());
        }
    }
    // A radio button or check box: its indicator, spacing and caption within its own width.
    void Indicator(const QString& where, QAbstractButton* b) {
        if (b->text().isEmpty()) return;
        Shown(where, b->text());
        // The room its style leaves beside the indicator.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect room = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
        const int need = QFontMetrics(b->font()).horizontalAdvance(b->text());
        if (need > room.width()) Over(where, QString("%1 (needs %2)").arg(b->text()).arg(need), room.width());
        Inside(where, b, b->text());
    }
};

// Stands in for the game texts' translation: one line of context "content".
class ContentTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArrayView(context) == "content" && QString::fromUtf8(source) == "翻訳のある文" ? "A translated line"
                                                                                                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// The translations in the repository's file: context, source and translation.
struct Entry {
    QString context;
    QString source;
    QString translation;
};

QList<Entry> ReadTs(const QString& path) {
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry e;
    bool numerus = false;  // a text counted by %n: each of its forms is an entry
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"message") numerus = xml.attributes().value("numerus") == u"yes";
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"source") e = {context, xml.readElementText(), {}};
        if (xml.name() == u"translation" && !numerus) {
            e.translation = xml.readElementText();
            entries.append(e);
        }
        if (xml.name() == u"numerusform") {
            e.translation = xml.readElementText();
            entries.append(e);
        }
    }
    return entries;
}

void Press(QMessageBox::StandardButton which) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(which)->click();
}

QStringList Placeholders(const QString& text) {
    static const QRegularExpression mark("%\\d");
    QStringList found;
    for (auto it = mark.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

}  // namespace

class LanguageTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom clock;
    QueueRandom rnd;

    void English() { QVERIFY(InstallLanguage(Language::English)); }

private slots:
    void initTestCase() {
        InstallGameFont();
        QApplication::setFont(GameFont(9));
    }
    void cleanup() {
        DeleteGameWindows();
        InstallLanguage(Language::Japanese);
        QSettingsStore store;
        persist::Preferences(store).Set(persist::kLanguage, kAutoLanguage);
        QVERIFY(persist::Preferences(store).Save());
    }

    void aChoiceResolvesToALanguageTheGameHas() {
        struct Case {
            int choice;
            QStringList desktop;
            Language shown;
        };
        const std::vector<Case> cases{
            {kAutoLanguage, {"en-US", "ja-JP"}, Language::English},
            {kAutoLanguage, {"en_GB.UTF-8"}, Language::English},
            {kAutoLanguage, {"de-DE", "ja"}, Language::Japanese},
            // A desktop in a language the game lacks gets English; a bare one (C, POSIX) Japanese.
            {kAutoLanguage, {"de-DE", "fr-FR"}, Language::English},
            {kAutoLanguage, {"fr-FR", "fr-Latn-FR", "fr"}, Language::English},
            {kAutoLanguage, {"C"}, Language::Japanese},
            {kAutoLanguage, {"POSIX"}, Language::Japanese},
            {kAutoLanguage, {"C.UTF-8"}, Language::Japanese},
            {kAutoLanguage, {}, Language::Japanese},
            {kAutoLanguage, {"C", "pt-BR"}, Language::English},
            {kJapaneseChoice, {"en-US"}, Language::Japanese},
            {kEnglishChoice, {"ja-JP"}, Language::English},
        };
        for (const Case& c : cases) {
            QCOMPARE(ResolveLanguage(c.choice, c.desktop), c.shown);
        }
        // The tests' own environment pins Japanese for 自動; the override outranks any choice.
        QCOMPARE(StartLanguage(kAutoLanguage), Language::Japanese);
        qputenv(kLanguageVariable, "en");
        QCOMPARE(StartLanguage(kJapaneseChoice), Language::English);
        qputenv(kLanguageVariable, "ja");
        QCOMPARE(StartLanguage(kEnglishChoice), Language::Japanese);
        qunsetenv(kLanguageVariable);
    }

    // The translator reaches the windows and the game's texts; Japanese takes it away again.
    void theTranslatorsComeAndGoWithTheLanguage() {
        QVERIFY(BuiltInTranslations().contains("glimrow_en.qm"));
        NewContext(clock, true);
        English();
        QVERIFY(Translating());
        // A game text nobody translated is the Japanese as written; one a translator has reaches the game.
        QCOMPARE(std::string_view(Tr("content", "翻訳のない文")), std::string_view("翻訳のない文"));
        ContentTranslator content;
        QCoreApplication::installTranslator(&content);
        QCOMPARE(std::string_view(Tr("content", "翻訳のある文")), std::string_view("A translated line"));
        QCoreApplication::removeTranslator(&content);
        // The title picture's slogan is painted in: each language has its own picture.
        const auto titlePicture = [&] {
            form_Title t(*ctx);
            return t.Image1->pixmap().toImage();
        };
        const QImage englishTitle = titlePicture();
        {
            form_Volume v(*ctx, nullptr);
            QCOMPARE(v.windowTitle(), QString("Settings"));
            QCOMPARE(v.Command1->text(), QString("Close"));
        }
        // Counted texts agree with their number.
        QCOMPARE(QCoreApplication::translate("glimrow::ui::form_Main", "あと%nマスです", nullptr, 1),
                 QString("1 more square to go"));
        QCOMPARE(QCoreApplication::translate("glimrow::ui::form_Main", "あと%nマスです", nullptr, 2),
                 QString("2 more squares to go"));
        QVERIFY(InstallLanguage(Language::Japanese));
        QVERIFY(!Translating());
        QCOMPARE(QCoreApplication::translate("glimrow::ui::form_Main", "あと%nマスです", nullptr, 1),
                 QString("あと1マスです"));
        form_Volume v(*ctx, nullptr);
        QCOMPARE(v.windowTitle(), QString("設定"));
        const QImage japaneseTitle = titlePicture();
        QCOMPARE(japaneseTitle, UiPicture("title").toImage());
        QCOMPARE(englishTitle, UiPicture("title_en").toImage());
        QVERIFY(englishTitle != japaneseTitle);
    }

    // Every entry is finished English with the placeholders (and key marks) of its source.
    void everyTranslationKeepsItsPlaceholders() {
        const QList<Entry> entries = ReadTs(GLIMROW_SOURCE_DIR "/translations/glimrow_en.ts");
        QVERIFY(entries.size() > 100);
        QStringList wrong;
        for (const Entry& e : entries) {
            // An '&' on a button underlines the next letter as its key: only where the source has one.
            if (e.translation.isEmpty() || HoldsJapanese(e.translation) ||
                Placeholders(e.source) != Placeholders(e.translation) ||
                e.source.count('&') != e.translation.count('&')) {
                wrong << e.source + " -> " + e.translation;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // Every window as it opens in English, every text of its controls in English and within its control.
    void everyEnglishTextFitsItsControl() {
        NewContext(rnd, true);
        English();
        TwoPlayers();
        Fit fit;
        auto* title = new form_Title(*ctx);
        fit.Check(title);
        title->Command1_Click();
        form_Settei* settei = OpenWindow<form_Settei>();
        QVERIFY(settei != nullptr);
        fit.Check(settei);
        // The name and face questions of every player, and the suggested computer names in the name box.
        for (int k = 1; k <= 4; ++k) {
            settei->Label2->setText(
                QCoreApplication::translate("glimrow::ui::form_Settei", "%1Pの名前を決めてください").arg(k));
            settei->Label2->adjustSize();
            settei->Label4->setText(
                QCoreApplication::translate("glimrow::ui::form_Settei", "%1Pの顔を選んでください(クリック)").arg(k));
            settei->Label4->adjustSize();
            fit.Check(settei);
            settei->EntryNo = static_cast<int16_t>(k);
            settei->Text1->clear();
            settei->Check1->setChecked(false);
            settei->Check1->click();
            QVERIFY(!settei->Text1->text().isEmpty());
            fit.Shown("form_Settei", settei->Text1->text());
            const QFontMetrics fm(settei->Text1->font());
            if (fm.horizontalAdvance(settei->Text1->text()) > settei->Text1->width() - 8) {
                fit.Over("form_Settei", settei->Text1->text(), settei->Text1->width());
            }
        }
        DeleteGameWindows();

        auto* main = new form_Main(*ctx);
        main->Initform();
        fit.Check(main);
        // The shops' choices as the window builds them, shown.
        for (auto* b : main->btn_Shop2) b->show();
        for (auto* b : main->btn_Shop3) b->show();
        fit.Check(main);
        main->lbl_Computer->show();
        fit.Check(main);

        const std::vector<std::function<QWidget*()>> windows{
            [&] { return new form_Volume(*ctx, main); },
            [&] { return new form_Item(*ctx, main); },
            [&] { return new form_List(*ctx, main); },
            [&] { return new form_LoadSave(*ctx, main); },
            [&] { return new form_About(*ctx, main); },
            [&] { return new HelpViewer(main); },
            [&] {
                // The waiting room with its longest line told.
                auto* r = new form_Room(*ctx);
                r->lbl_Status->setText(QCoreApplication::translate(
                    "glimrow::ui::form_Room",
                    "サーバーが混んでいて部屋を作れません。しばらくしてからもう一度お試しください。"));
                r->show();
                r->layout()->activate();
                return r;
            },
            [&] {
                // Laid out by its layouts: measured as shown.
                auto* k = new form_Kiroku(*ctx, main);
                k->show();
                k->layout()->activate();
                return k;
            },
        };
        for (const auto& open : windows) {
            QWidget* w = open();
            fit.Check(w);
            if (qobject_cast<form_Room*>(w) != nullptr) {
                // A window laid out by its texts stays within the largest window the screen is checked for.
                QVERIFY2(w->width() <= kLargestWindow.width() && w->height() <= kLargestWindow.height(),
                         qPrintable(QString("form_Room %1×%2").arg(w->width()).arg(w->height())));
            }
            delete w;
        }
        QVERIFY2(fit.japanese.isEmpty(), qPrintable("left in Japanese:\n" + fit.japanese.join('\n')));
        QVERIFY2(fit.overflow.isEmpty(), qPrintable("clipped:\n" + fit.overflow.join('\n')));

        // The 記録 window's words are English too: its weeks, its log lines and the awards.
        QCOMPARE(form_Kiroku::WeekName({2, 3}, m), QString("Month 2, week 3"));
        QCOMPARE(form_Kiroku::AwardName(1), QString("Mighty Muscles Award"));
        play::History story;
        story.Start(m);
        play::LogEntry square;
        square.month = 1;
        square.week = 1;
        square.subject = 1;
        square.who = 1;
        square.kind = play::LogEntry::Square;
        square.square = static_cast<int8_t>(kJob);
        QCOMPARE(form_Kiroku::LogLine(story, square, m),
                 QString("Month 1, week 1  %1: landed on a job square").arg(QString::fromStdString(m.Player[1].Name)));
    }

    // The language row: kept in the settings file, and a restart offered, in both languages, only when what
    // is shown would change.
    void choosingALanguageOffersARestart_data() {
        QTest::addColumn<int>("running");  // Language
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<int>("questions");
        QTest::newRow("English, accepted") << 0 << kEnglishChoice << true << 1 << 1;
        QTest::newRow("English, declined") << 0 << kEnglishChoice << false << 0 << 1;
        // 自動 is Japanese here (the tests' desktop), as is the run.
        QTest::newRow("自動 while Japanese") << 0 << kAutoLanguage << true << 0 << 0;
        QTest::newRow("日本語 while English") << 1 << kJapaneseChoice << true << 1 << 1;
    }
    void choosingALanguageOffersARestart() {
        QFETCH(int, running);
        QFETCH(int, choice);
        QFETCH(bool, yes);
        QFETCH(int, restarts);
        QFETCH(int, questions);
        NewContext(rnd, true);
        ctx->language = static_cast<Language>(running);
        {
            QSettingsStore store;
            persist::Preferences(store).Set(persist::kLanguage,
                                            choice == kAutoLanguage ? kJapaneseChoice : kAutoLanguage);
            QVERIFY(persist::Preferences(store).Save());
        }
        int restarted = 0;
        ctx->restart = [&restarted] { ++restarted; };
        QPointer<form_Volume> v = new form_Volume(*ctx, nullptr);
        v->show();
        BoxAnswerer answerer([yes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("はい / Yes"));
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        QTest::mouseClick(v->opt_Language[choice], Qt::LeftButton);
        QVERIFY(v->opt_Language[choice]->isChecked());
        QSettingsStore store;
        QCOMPARE(persist::Preferences(store).Get(persist::kLanguage), choice);
        QCOMPARE(answerer.texts.size(), questions);
        if (questions > 0) {
            QVERIFY(answerer.texts.front().contains("再起動"));
            QVERIFY(answerer.texts.front().contains("restart"));
        }
        QCOMPARE(restarted, restarts);
        // The other rows keep their choices, and choosing it again asks nothing more.
        QVERIFY(v->opt_Scale[LoadScale()]->isChecked());
        QTest::mouseClick(v->opt_Language[choice], Qt::LeftButton);
        QCOMPARE(answerer.texts.size(), questions);
        delete v;
    }

    // By keyboard the rows that restart the game are passed over, not chosen: arrows move the focus along
    // the language row and the scale row, and only Space or Return chooses (and asks about the restart).
    void arrowsInTheRestartRowsOnlyMoveTheFocus() {
        NewContext(rnd, true);
        int restarted = 0;
        ctx->restart = [&restarted] { ++restarted; };
        QPointer<form_Volume> v = new form_Volume(*ctx, nullptr);
        v->show();
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));
        BoxAnswerer answerer([] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) box->button(QMessageBox::No)->click();
        });
        QVERIFY(v->opt_Language[kAutoLanguage]->isChecked());
        v->opt_Language[kAutoLanguage]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(v->opt_Language[kAutoLanguage], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), v->opt_Language[kJapaneseChoice]);
        QTest::keyClick(v->opt_Language[kJapaneseChoice], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), v->opt_Language[kEnglishChoice]);
        QTest::keyClick(v->opt_Language[kEnglishChoice], Qt::Key_Right);  // the row's end
        QCOMPARE(QApplication::focusWidget(), v->opt_Language[kEnglishChoice]);
        QVERIFY(v->opt_Language[kAutoLanguage]->isChecked());
        QCOMPARE(answerer.texts.size(), 0);
        QTest::keyClick(v->opt_Language[kEnglishChoice], Qt::Key_Return);
        QVERIFY(v->opt_Language[kEnglishChoice]->isChecked());
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(v->isVisible());  // Return chose; it did not close the window

        const int scale = LoadScale();
        // The next choice the arrow reaches: a scale too large for the screen is passed over.
        int other = -1;
        for (int k = scale - 1; k >= 0 && other < 0; --k) {
            if (v->opt_Scale[k]->isEnabled()) other = k;
        }
        for (int k = scale + 1; k < static_cast<int>(kScaleChoices.size()) && other < 0; ++k) {
            if (v->opt_Scale[k]->isEnabled()) other = k;
        }
        QVERIFY(other >= 0);
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->opt_Scale[scale]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(v->opt_Scale[scale], other > scale ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), v->opt_Scale[other]);
        QVERIFY(v->opt_Scale[scale]->isChecked());
        QCOMPARE(answerer.texts.size(), 1);
        QTest::keyClick(v->opt_Scale[other], Qt::Key_Space);
        QVERIFY(v->opt_Scale[other]->isChecked());
        QCOMPARE(restarted, 0);
        delete v;
        QSettingsStore store;
        persist::Preferences(store).Set(persist::kDisplayScale, scale);
        QVERIFY(persist::Preferences(store).Save());
    }

    // A game in play, English chosen and the restart accepted: the program starts again in English and the
    // game goes on from the autosave of the turn's start, as after a new display scale.
    void switchingTheLanguageKeepsTheGameInPlay() {
        NewContext(rnd, true);
        TwoPlayers();
        m.Player[1].Money = 23456;
        m.Player[2].Like = 42;
        auto* main = new form_Main(*ctx);
        main->Initform();
        m.Chara = 1;
        main->show();
        main->Setform(1);
        const GameState atTurnStart = m;
        bool restart = false;
        ctx->restart = [&restart] { restart = true; };
        auto* settings = new form_Volume(*ctx, main);
        settings->show();
        {
            BoxAnswerer yes([] { Press(QMessageBox::Yes); });
            QTest::mouseClick(settings->opt_Language[kEnglishChoice], Qt::LeftButton);
        }
        QVERIFY(restart);

        // The restarted program: nothing of the old run but the store, the language read at start-up.
        DeleteGameWindows();
        m = GameState{};
        QSettingsStore kept;
        ctx->language = StartLanguage(persist::Preferences(kept).Get(persist::kLanguage));
        QCOMPARE(ctx->language, Language::English);
        QVERIFY(InstallLanguage(ctx->language));
        QPointer<form_Title> t = new form_Title(*ctx);
        t->show();
        QCOMPARE(t->Command1->text(), QString("New game"));
        t->OfferResume(false);
        QTRY_VERIFY(t.isNull());
        form_Main* resumed = OpenWindow<form_Main>();
        QVERIFY(resumed != nullptr);
        QCOMPARE(m.Allno, atTurnStart.Allno);
        QCOMPARE(m.Chara, atTurnStart.Chara);
        QCOMPARE(m.NowMonth, atTurnStart.NowMonth);
        QCOMPARE(m.NowWeek, atTurnStart.NowWeek);
        for (int k = 1; k <= 2; ++k) {
            QCOMPARE(m.Player[k].Name, atTurnStart.Player[k].Name);
            QCOMPARE(m.Player[k].Money, atTurnStart.Player[k].Money);
            QCOMPARE(m.Player[k].Like, atTurnStart.Player[k].Like);
        }
        QCOMPARE(resumed->Command5->text(), QString("Quit"));
        QVERIFY(resumed->timer_Sai.isActive());
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
