// Every text the squares can put on the main window, measured in the game's font at design size against
// the control that shows it: choice captions on their buttons, notices on their lines, the message panel's
// texts in its box. Each square kind is opened with many draws and every choice it offers is answered,
// two answers deep, so every row of its tables comes by.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <map>
#include <set>
#include <variant>

#include "content_translator.h"
#include "core/random.h"
#include "core/scene.h"
#include "core/translate.h"
#include "squares/square.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

QString Str(const Text& t) {
    const std::string_view v = t;
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// The texts seen, by where they are shown.
struct Seen {
    std::set<std::pair<ButtonSet, QString>> captions;  // per button set (its buttons share one size)
    std::map<Notice, std::set<QString>> notices;
    std::set<QString> messages;  // lbl_Msg as it stands after each step that changed it
};

// What a scene leaves on the panel: the choices shown (set and index) and the message.
struct Panel {
    std::set<std::pair<ButtonSet, int>> choices;
    QString message;
};

void Walk(const GameState& m, const SquareRules& rules, Session s, const Scene& scene, Panel panel, int depth,
          Random& rnd, Seen& seen) {
    for (const Step& step : scene) {
        std::visit(Overloaded{
                       [&](const step::SetMessage& x) {
                           panel.message = Str(x.text);
                           seen.messages.insert(panel.message);
                       },
                       [&](const step::AppendMessage& x) {
                           panel.message += "\r\n" + Str(x.line);
                           seen.messages.insert(panel.message);
                       },
                       [&](const step::SetNotice& x) { seen.notices[x.which].insert(Str(x.text)); },
                       [&](const step::ShowChoices& x) {
                           for (int k = 0; k < static_cast<int>(x.choices.size()); ++k) {
                               const step::Choice& c = x.choices[static_cast<size_t>(k)];
                               if (!c.caption.empty()) seen.captions.insert({x.set, Str(c.caption)});
                               if (c.enabled) panel.choices.insert({x.set, k});
                           }
                       },
                       [&](const step::ShowItem& x) {
                           panel.choices.insert({ButtonSet::Item, x.slot});
                       },
                       [&](const step::HideItem& x) {
                           panel.choices.erase({ButtonSet::Item, x.slot});
                       },
                       [&](const step::HideChoices& x) {
                           std::erase_if(panel.choices, [&](const auto& c) { return c.first == x.set; });
                       },
                       [&](const step::Continue&) {
                           if (rules.resume) Walk(m, rules, s, rules.resume(m, s), panel, depth, rnd, seen);
                       },
                       [](const auto&) {},
                   },
                   step);
    }
    if (depth == 0) return;
    for (const auto& [set, index] : panel.choices) {
        Session answered = s;
        Walk(m, rules, answered, rules.answer(m, answered, set, index, rnd), panel, depth - 1, rnd, seen);
    }
}

}  // namespace

class TextFitTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom clock;

private slots:
    void initTestCase() { InstallGameFont(); }

    void everyTextOfTheTablesFitsItsControl() { TablesFit(false); }

    // The same texts in English, translated whole with the names and amounts in them.
    void everyEnglishTextOfTheTablesFitsItsControl() {
        SetTranslator(glimrow::testing::EnglishTranslator);
        TablesFit(true);
        SetTranslator(nullptr);
    }

    void cleanup() { SetTranslator(nullptr); }

private:
    void TablesFit(bool english) {
        NewContext(clock, true);
        m.Allno = 4;
        m.Monthno = 12;
        m.NewGame();
        const char* const japaneseNames[] = {"", "たろう", "じろう", "さぶろう", "しろう"};
        const char* const englishNames[] = {"", "Alexander", "Maximilian", "Christopher", "Bartholomew"};
        const char* const* names = english ? englishNames : japaneseNames;
        for (int k = 1; k <= 4; ++k) {
            m.Player[k].Name = names[k];
            m.Player[k].Imgno = static_cast<int16_t>(k);
        }
        m.Chara = 1;

        Seen seen;
        for (const SquareRules& rules : SquareKinds()) {
            // Rich and poor, so that every purchase is offered and refused.
            for (const int32_t money : {0, 10000, 100000000}) {
                m.Player[1].Money = money;
                for (uint64_t seed = 1; seed <= 300; ++seed) {
                    SeededRandom rnd(seed * 7919 + static_cast<uint64_t>(rules.kind));
                    Session s;
                    s.kind = rules.kind;
                    const Scene opening = rules.open(m, s, rnd);
                    Walk(m, rules, s, opening, Panel{}, 2, rnd, seen);
                }
            }
        }
        QVERIFY(seen.captions.size() > 30);
        QVERIFY(seen.notices.size() == 3);
        QVERIFY(seen.messages.size() > 100);
        const QString longest =
            english ? "Action smash “Hamster Panic”" : "話題の最新アクション大作「ハムスターパニック」";
        QVERIFY(std::any_of(seen.captions.begin(), seen.captions.end(),
                            [&](const auto& c) { return c.second == longest; }));

        form_Main w(*ctx);
        QStringList overflow;
        // A button's caption as the window shows it, inside its border and focus frame.
        auto checkButton = [&](QPushButton* b, const QString& caption) {
            const QFontMetrics fm(b->font());
            const QStringList lines = b->text().split('\n');
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, fm.boundingRect(line).width());
            if (widest > b->width() - 8 || static_cast<int>(lines.size()) * fm.lineSpacing() > b->height() - 2 ||
                QFontInfo(b->font()).pixelSize() < 8) {
                overflow
                    << QString("%1 (%2 px wide in %3 x %4)").arg(caption).arg(widest).arg(b->width()).arg(b->height());
            }
        };
        const std::map<ButtonSet, QPushButton*> buttonOf{
            {ButtonSet::Work, w.btn_Work[0]},   {ButtonSet::Ibent, w.btn_Ibent[0]}, {ButtonSet::Love, w.btn_Love[0]},
            {ButtonSet::Love2, w.btn_Love2[0]}, {ButtonSet::Shop, w.btn_Shop[0]},   {ButtonSet::Shop2, w.btn_Shop2[0]},
            {ButtonSet::Shop3, w.btn_Shop3[0]}};
        // The captions the window is built with, then each caption of the tables put up as a square does.
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            if (!b->text().isEmpty()) checkButton(b, b->text());
        }
        for (const auto& [set, caption] : seen.captions) {
            const QByteArray utf8 = caption.toUtf8();
            w.ShowStep(step::ShowChoices{set, {step::Choice{std::string(utf8.constData(), utf8.size()), "", true}}, 0});
            checkButton(buttonOf.at(set), caption);
        }

        // A one-line label: the text within its width; the message box: wrapped within its margins.
        auto checkLine = [&](QLabel* l, const QString& text) {
            const QFontMetrics fm(l->font());
            if (fm.boundingRect(text).width() > l->width() || fm.height() > l->height()) {
                overflow
                    << QString("%1 (%2 px wide in %3)").arg(text).arg(fm.boundingRect(text).width()).arg(l->width());
            }
        };
        const std::map<Notice, QLabel*> noticeOf{
            {Notice::State, w.lbl_State}, {Notice::Syunyu, w.lbl_Syunyu}, {Notice::Sisyutu, w.lbl_Sisyutu}};
        for (const auto& [which, texts] : seen.notices) {
            for (const QString& text : texts) checkLine(noticeOf.at(which), text);
        }
        checkLine(w.lbl_Computer, w.lbl_Computer->text());
        const QMargins margins = w.lbl_Msg->contentsMargins();
        const QRect room = w.lbl_Msg->rect().marginsRemoved(margins);
        const QFontMetrics msg(w.lbl_Msg->font());
        for (QString text : seen.messages) {
            text.replace("\r\n", "\n");
            const QRect need = msg.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
            if (need.width() > room.width() || need.height() > room.height()) {
                overflow << QString("%1 (%2 x %3 in %4 x %5)")
                                .arg(text)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(room.width())
                                .arg(room.height());
            }
        }
        QVERIFY2(overflow.isEmpty(), qPrintable("clipped:\n" + overflow.join('\n')));
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
