// The content in English: every text the squares and the ceremony can show has a finished translation
// in translations/content_en.ts (none missing, none left over, the same placeholders), the list of those
// texts is every text the rules actually ask for, and scripted scenes of each square kind and the
// ceremony read in English with the names and amounts in their places.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "assetgen/shop_signs.h"
#include "content_translator.h"
#include "core/ceremony.h"
#include "core/content_text.h"
#include "core/random.h"
#include "core/scene.h"
#include "core/translate.h"
#include "squares/items.h"
#include "squares/shops.h"
#include "squares/sources.h"
#include "squares/square.h"

namespace glimrow {
namespace {

using glimrow::testing::English;
using glimrow::testing::EnglishTranslator;
using glimrow::testing::Message;

// Collects the digit after each "%" from 1 to 9, so "%1 of %2, %1" gives {'1','2'}; a set drops
// repeats and order, so a translation may reorder or repeat placeholders and still match its
// source.
std::set<char> Placeholders(std::string_view s) {
    std::set<char> out;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9') out.insert(s[i + 1]);
    }
    return out;
}

// Whether a UTF-8 text holds kana, kanji or full-width forms (U+3000 to U+9FFF, U+FF00 to U+FFEF).
bool HasJapanese(std::string_view s) {
    // Stops one byte short of the end because the full-width test reads the following byte; a lone
    // final byte cannot begin a three-byte character anyway.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        // In UTF-8, E3 to E9 lead every three-byte character from U+3000 to U+9FFF, and EF
        // followed by BC to BF leads U+FF00 to U+FFFF.
        if ((b >= 0xE3 && b <= 0xE9) || (b == 0xEF && static_cast<unsigned char>(s[i + 1]) >= 0xBC)) return true;
    }
    return false;
}

// One set shared by RecordingTranslator and the test that reads it, kept as a function-local
// static; the test clears it before recording.
std::set<std::string>& Asked() {
    static std::set<std::string> asked;
    return asked;
}
// Answers every text with itself, so that every line of a composed text is asked for in turn.
std::string RecordingTranslator(std::string_view context, std::string_view source) {
    // Keys each asked text as "context:source", the form the list check later splits after
    // "content:".
    Asked().insert(std::string(context) + ":" + std::string(source));
    // Returning the source unchanged lets every composed text be built as in Japanese, so each
    // later line is still asked for.
    return std::string(source);
}

// Installs a translator for the life of one object and removes it on destruction; copying is
// deleted so the reset to nullptr happens exactly once.
struct Installed {
    explicit Installed(TranslateFn fn) { SetTranslator(fn); }
    ~Installed() { SetTranslator(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

// Players are numbered from 1, so index 0 of the names is an unused empty string; the names are
// set after NewGame and player 1 is made current.
GameState FourPlayers() {
    GameState m;
    m.Allno = 4;
    m.Monthno = 12;
    m.NewGame();
    const char* names[] = {"", "Taro", "Jiro", "Saburo", "Shiro"};
    for (int k = 1; k <= 4; ++k) m.Player[k].Name = names[k];
    m.Chara = 1;
    return m;
}

// Every text the rules show: each kind opened with many draws, every choice it offers answered two deep.
void Walk(const GameState& m, const SquareRules& rules, Session s, const Scene& scene, int depth, Random& rnd) {
    // Pairs of button set and index, so a choice offered twice in one scene is answered once.
    std::set<std::pair<ButtonSet, int>> offered;
    for (const Step& step : scene) {
        if (const auto* c = std::get_if<step::ShowChoices>(&step)) {
            for (int k = 0; k < static_cast<int>(c->choices.size()); ++k) {
                // Only enabled choices are answered, as a player could press no other.
                if (c->choices[static_cast<std::size_t>(k)].enabled) offered.insert({c->set, k});
            }
        } else if (const auto* item = std::get_if<step::ShowItem>(&step)) {
            // A shown item counts as an offer under the Item set, at its own slot.
            offered.insert({ButtonSet::Item, item->slot});
        } else if (std::holds_alternative<step::Continue>(step) && rules.resume != nullptr) {
            // A Continue step resumes the scene at once with depth 0: its texts are asked for and
            // its offers collected, but none of them answered.
            Walk(m, rules, s, rules.resume(m, s), 0, rnd);
        }
    }
    // Called with depth 2, the opening's choices are answered, then the answers' choices, and the
    // third level only records its texts.
    if (depth == 0) return;
    for (const auto& [set, index] : offered) {
        // Each answer starts from a copy of the same session, so one sibling's answer does not
        // leak into the next.
        Session answered = s;
        Walk(m, rules, answered, rules.answer(m, answered, set, index, rnd), depth - 1, rnd);
    }
}

TEST(ContentTranslation, EveryContentTextHasOneFinishedTranslationWithItsPlaceholders) {
    std::string error;
    // The call given an error string must leave it empty, meaning the English translations read
    // without error.
    English(&error);
    EXPECT_EQ(error, "");
    const std::vector<std::string> sources = ContentSources();
    // A floor on the list's size catches a list that came back nearly empty, which would pass the
    // loop trivially.
    ASSERT_GT(sources.size(), 500u);
    const std::set<std::string> wanted(sources.begin(), sources.end());
    for (const std::string& s : sources) {
        SCOPED_TRACE(s);
        EXPECT_EQ(s.find('\r'), std::string::npos) << "each line is translated on its own";
        const auto it = English().find(s);
        if (it == English().end()) {
            ADD_FAILURE() << "no translation";
            continue;
        }
        // In a Qt Linguist file an empty type attribute marks a finished translation; "unfinished"
        // or "vanished" would fail here.
        EXPECT_EQ(it->second.type, "") << "not finished";
        // A count of 1 means the source appears once in the translation file.
        EXPECT_EQ(it->second.count, 1);
        EXPECT_FALSE(it->second.translation.empty());
        EXPECT_EQ(it->second.translation.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Placeholders(it->second.translation), Placeholders(s));
        EXPECT_FALSE(HasJapanese(it->second.translation)) << it->second.translation;
    }
    // The reverse direction: every translated source must still be a text the game shows, so no
    // stale entries remain.
    for (const auto& [source, message] : English()) {
        EXPECT_TRUE(wanted.contains(source)) << "a translation of nothing the game shows: " << source;
    }
}

TEST(ContentTranslation, TheListHoldsEveryTextTheRulesAndTheCeremonyAskFor) {
    Asked().clear();
    {
        const Installed recording(RecordingTranslator);
        GameState m = FourPlayers();
        for (const SquareRules& rules : SquareKinds()) {
            // Amounts from zero to very large, and stats at 0 and 50, reach branches that depend
            // on what the player can afford or has earned.
            for (const int32_t money : {0, 10000, 100000000}) {
                m.Player[1].Money = money;
                for (const int16_t value : {int16_t{0}, int16_t{50}}) {
                    m.Player[1].Str = m.Player[1].Int = m.Player[1].Cool = value;
                    m.Player[1].Clear = m.Player[1].Like = value;
                    for (uint64_t seed = 1; seed <= 150; ++seed) {
                        // Multiplying the seed and adding the kind gives each square kind its own
                        // 150 draw sequences.
                        SeededRandom rnd(seed * 7919 + static_cast<uint64_t>(rules.kind));
                        Session s;
                        s.kind = rules.kind;
                        const Scene opening = rules.open(m, s, rnd);
                        Walk(m, rules, s, opening, 2, rnd);
                    }
                }
            }
        }
        // Love counts and an owned item give the ceremony's award texts something to name.
        m.Player[2].Love = 2;
        m.Player[2].Love2 = 3;
        m.Player[3].Item[5] = 1;
        (void)ceremony::Ending(m);
        // With only 5000 yen some awards find no winner, so their "nobody" texts are asked for
        // too.
        m.Player[1].Money = 5000;
        (void)ceremony::Ending(m);  // awards nobody wins
        for (int n = 1; n <= kGoodsCount; ++n) (void)NameAndPrice(n);
    }
    const std::vector<std::string> sources = ContentSources();
    const std::set<std::string> listed(sources.begin(), sources.end());
    // "content:" is eight characters, hence substr(8) below to compare the bare source with the
    // list.
    ASSERT_GT(Asked().size(), 400u);
    for (const std::string& asked : Asked()) {
        EXPECT_TRUE(asked.starts_with("content:") && listed.contains(asked.substr(8))) << asked;
    }
}

// What a scene shows, as the window would: the message, the notices, the captions offered.
struct Shown {
    // msg is what the message panel ends with; state, syunyu and sisyutu hold the last text of
    // each notice.
    std::string msg, state, syunyu, sisyutu;
    std::vector<std::string> captions;
    std::vector<std::string> texts;  // every message line and notice, in order

    bool Showed(std::string_view text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
};
Shown Show(const Scene& scene) {
    Shown out;
    for (const Step& step : scene) {
        std::visit(Overloaded{
                       [&](const step::SetMessage& x) {
                           // SetMessage replaces the whole message, while AppendMessage below adds
                           // a line after "\r\n".
                           out.msg = x.text.str();
                           out.texts.push_back(x.text.str());
                       },
                       [&](const step::AppendMessage& x) {
                           out.msg += "\r\n" + x.line.str();
                           out.texts.push_back(x.line.str());
                       },
                       [&](const step::SetNotice& x) {
                           out.texts.push_back(x.text.str());
                           (x.which == Notice::State    ? out.state
                            : x.which == Notice::Syunyu ? out.syunyu
                                                        : out.sisyutu) = x.text.str();
                       },
                       [&](const step::ShowChoices& x) {
                           // Captions are kept even for disabled choices, in the order offered.
                           for (const step::Choice& c : x.choices) out.captions.push_back(c.caption.str());
                       },
                       [](const auto&) {},
                   },
                   step);
    }
    return out;
}

class EnglishScenes : public ::testing::Test {
protected:
    // A member of the fixture, so each test runs with English installed and the translator is
    // removed when the fixture is destroyed.
    Installed english{EnglishTranslator};
    GameState m = FourPlayers();
};

TEST_F(EnglishScenes, AJobOfferedAndWorkedWithItsDrawnWage) {
    const SquareRules& job = *FindSquareRules(kJob);
    Session s;
    // Scripted picks are consumed in order by open and then by answer; index 1 of the offer is the
    // second caption.
    ScriptedRandom rnd{PickU(4, 10), PickU(5, 10), PickU(4, 5), PickU(7, 10)};  // jobs 4 and 15, r = 4, k = 7
    const Shown offer = Show(job.open(m, s, rnd));
    EXPECT_EQ(offer.msg, "Time to earn some money with a part-time job!\r\nWhat shall I do?");
    EXPECT_EQ(offer.captions, (std::vector<std::string>{"Host club", "Takoyaki stand"}));
    const Shown shift = Show(job.answer(m, s, ButtonSet::Work, 1, rnd));
    EXPECT_EQ(shift.msg, "Worked at a takoyaki stand...");
    EXPECT_EQ(shift.syunyu, "Income: 7,000 yen");
}

TEST_F(EnglishScenes, TheWalletEventNamesTheOtherPlayerAndCountsPerMonth) {
    // Month 4 is set because the sum in the wallet depends on the month in play, and 40,000 yen is
    // the amount for this month.
    m.NowMonth = 4;
    const SquareRules& event = *FindSquareRules(kEvent);
    Session s;
    ScriptedRandom rnd{PickU(13, 20), PickU(3, 4)};
    const Shown opening = Show(event.open(m, s, rnd));
    EXPECT_EQ(opening.msg, "Found a wallet in the street! It belongs to...\r\nIt's Saburo! What now?");
    EXPECT_EQ(opening.captions, (std::vector<std::string>{"Return it", "Keep it"}));
    const Shown kept = Show(event.answer(m, s, ButtonSet::Ibent, 1, rnd));
    // The empty string is a blank line in the texts between the finder's part and the owner's
    // part.
    EXPECT_EQ(kept.texts, (std::vector<std::string>{"Pocketed Saburo's money!", "Windfall: 40,000 yen", "",
                                                    "As for Saburo:", "Expense: 40,000 yen"}));
}

TEST_F(EnglishScenes, APickUpNamesTheWomanInHerCaptionHerAnswerAndTheDatesCost) {
    m.Player[1].Int = 30;
    const SquareRules& pickUp = *FindSquareRules(kPickUp);
    Session s;
    // Reina; she is approached; shopping (her favourite) and her number offered; yes; the date costs 5000.
    ScriptedRandom rnd{PickU(1, 24), PickU(4, 5), PickU(1, 5), PickU(1, 100), PickU(5, 10)};
    EXPECT_EQ(Show(pickUp.open(m, s, rnd)).msg, "Reina, flight attendant\r\nTry chatting her up?");
    const Shown offer = Show(pickUp.answer(m, s, ButtonSet::Love, 0, rnd));
    EXPECT_EQ(offer.captions, (std::vector<std::string>{"Invite her shopping", "Ask for her number"}));
    const Shown date = Show(pickUp.answer(m, s, ButtonSet::Love2, 0, rnd));
    EXPECT_EQ(date.msg, "Want to go shopping?\r\nReina: “Well... why not!”\r\nThe pick-up worked!");
    EXPECT_EQ(date.sisyutu, "Date: -5,000 yen");
    EXPECT_EQ(date.state, "Pick-ups +1");

    // A fresh session with a single scripted pick, so the refusal comes before any further draw is
    // needed.
    Session refused;
    ScriptedRandom carless{PickU(2, 24)};  // Miho looks for a car
    pickUp.open(m, refused, carless);
    EXPECT_EQ(Show(pickUp.answer(m, refused, ButtonSet::Love, 0, carless)).msg,
              "Miho: “It has to be a guy with a car”\r\nThe pick-up failed...");
}

TEST_F(EnglishScenes, AShopNamesItsGoodsAndPrices) {
    // 20,000 yen pays for Ring A at 15,000 and leaves 5,000, so Bracelet A at 100,000 then reads
    // "Not enough money".
    m.Player[1].Money = 20000;
    const SquareRules& shop = *FindSquareRules(kShop);
    Session s;
    ScriptedRandom rnd{PickU(1, 11), PickU(1, 3)};  // the accessories shop, its first shelf
    EXPECT_EQ(Show(shop.open(m, s, rnd)).msg, "Accessories & Gifts\r\nMaybe I'll buy something?");
    EXPECT_EQ(Show(shop.answer(m, s, ButtonSet::Item, 0, rnd)).msg, "Ring A 15,000 yen");
    const Shown bought = Show(shop.answer(m, s, ButtonSet::Shop, 0, rnd));
    EXPECT_EQ(bought.msg, "Bought: Ring A");
    EXPECT_TRUE(bought.Showed("Ring A: -15,000 yen"));
    EXPECT_EQ(Show(shop.answer(m, s, ButtonSet::Item, 3, rnd)).msg, "Bracelet A 100,000 yen\r\nNot enough money");
    EXPECT_EQ(ItemName(34), "Luxury import");
    EXPECT_EQ(NameAndPrice(34), "Luxury import 2,000,000 yen");
}

TEST_F(EnglishScenes, TheCeremonyNamesTheWinnersWithTheirCounts) {
    m.Allno = 2;
    // Every stat, count, sum and item zeroed on both players so only the values set below decide
    // the awards.
    for (const int k : {1, 2}) {
        PlayerRecord& p = m.Player[k];
        p.Str = p.Int = p.Cool = p.Clear = p.Like = p.Love = p.Love2 = 0;
        p.Money = 0;
        p.Item.fill(0);
    }
    // Taro wins the money and pick-up awards and Jiro, with Str 10, the muscles award; 2 of 3
    // pick-ups shows as 66%, cut down from 66.7.
    m.Player[1].Money = 1200000;
    m.Player[1].Love = 2;
    m.Player[1].Love2 = 3;
    m.Player[2].Str = 10;
    std::string all;
    for (const Step& st : ceremony::Ending(m)) {
        // Messages are joined with "\n", which is why "\r\nJiro!\n" matches only where a message
        // ends just after his name.
        if (const auto* x = std::get_if<step::SetMessage>(&st)) all += x->text.str() + "\n";
    }
    for (const char* line :
         {"At last, the finale: the “Glimrow No.1 Contest”!\r\nAnd the “Mighty Muscles Award” goes to...",
          "\r\nJiro!\n", "\r\nTaro!\r\nPick-ups: 2 of 3 attempts succeeded!\r\nSuccess rate: 66%",
          "\r\nTaro! Earned 1,200,000 yen!", "\r\nTaro! Crowns won: 2.", "\r\nTaro joins the Glimrows Hall of Fame",
          "And the “Big Brain Award” goes to...\r\n...nobody, this time",
          "Thanks for playing!\r\nSee you next time on “Glimrow Street”!"}) {
        EXPECT_NE(all.find(line), std::string::npos) << line;
    }
}

std::string ReadAll(const char* path) {
    QFile f(QString::fromUtf8(path));
    // An unreadable file gives an empty string, which the callers reject with their non-empty
    // asserts.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The targets of the help's own links and its anchors, in order.
std::vector<std::string> Between(const std::string& text, std::string_view open, char close) {
    std::vector<std::string> out;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t from = at + open.size();
        // If the closing character is missing, the length wraps to a huge count and substr takes
        // the rest of the text.
        out.push_back(text.substr(from, text.find(close, from) - from));
    }
    return out;
}

TEST(EnglishHelp, ReadsWithoutJapaneseAndHasTheSameSectionsAndWorkingLinks) {
    const std::string japanese = ReadAll(GLIMROW_SOURCE_DIR "/assets/mirvo.hlp");
    const std::string english = ReadAll(GLIMROW_SOURCE_DIR "/assets/mirvo_en.hlp");
    ASSERT_FALSE(japanese.empty());
    // At least half the Japanese size guards against a truncated or stub English help.
    ASSERT_GT(english.size(), japanese.size() / 2);
    EXPECT_FALSE(HasJapanese(english));
    EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
    const std::vector<std::string> anchors = Between(english, "<a name=\"", '"');
    // Anchors must match in order, so both helps have the same sections in the same sequence.
    EXPECT_EQ(anchors, Between(japanese, "<a name=\"", '"'));
    const std::set<std::string> named(anchors.begin(), anchors.end());
    for (const std::string& link : Between(english, "href=\"#", '"')) EXPECT_TRUE(named.contains(link)) << link;
    // Every key the Japanese help teaches is taught in English too.
    for (const char* key : {"Ctrl+I", "Ctrl+S", "Ctrl+P", "Ctrl+O", "Ctrl+Q", "F1", "F11", "Esc", "Tab"}) {
        EXPECT_NE(japanese.find(key), std::string::npos) << key;
        EXPECT_NE(english.find(key), std::string::npos) << key;
    }
}

// Every text the windows can show in English: the translations of both files (a numerus text's every form), the
// sources with nothing to translate ("OK", "LOAD・SAVE" aside), and the captions written in the code alike in
// both languages. "&" marks a key in a caption and is not shown.
std::set<std::string> EnglishWindowTexts() {
    // Captions written in the code, alike in both languages, which no translation file holds.
    std::set<std::string> out{"LOAD", "SAVE", "HELP", "言語 / Language", "日本語", "English"};
    for (const char* file :
         {GLIMROW_SOURCE_DIR "/translations/glimrow_en.ts", GLIMROW_SOURCE_DIR "/translations/content_en.ts"}) {
        QFile f(QString::fromUtf8(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const bool source = xml.name() == QStringLiteral("source");
            // Reads sources, each plural form, and finished translations; unfinished or vanished
            // translations are skipped.
            if (!source && xml.name() != QStringLiteral("numerusform") &&
                !(xml.name() == QStringLiteral("translation") && xml.attributes().value("type").isEmpty())) {
                continue;
            }
            QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            // A source with Japanese is shown only through its translation, so only sources with
            // nothing to translate are kept as they are.
            if (source && HasJapanese(text.toStdString())) continue;
            // "&&" is parked as character 1, the single key-marking "&" removed, then the literal
            // "&" restored: "&Save && Quit" becomes "Save & Quit".
            text.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), "&");
            out.insert(text.toStdString());
        }
        EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    }
    return out;
}

// What the help quotes in bold is a caption the player finds on a window, as the window writes it.
TEST(EnglishHelp, QuotesOnlyCaptionsTheWindowsShow) {
    const std::set<std::string> captions = EnglishWindowTexts();
    ASSERT_GT(captions.size(), 500u);
    for (const char* caption : {"Chat her up", "Better not", "Buy it", "Leave the shop", "Records", "Log"}) {
        EXPECT_TRUE(captions.contains(caption)) << caption;
    }
    const std::string english = ReadAll(GLIMROW_SOURCE_DIR "/assets/mirvo_en.hlp");
    std::vector<std::string> quoted = Between(english, "<b>", '<');
    ASSERT_GT(quoted.size(), 40u);
    for (std::string& q : quoted) {
        // Erasing the four characters after "&" turns the HTML "&amp;" into "&", as in "Load &amp;
        // Save" to "Load & Save".
        for (std::size_t at = q.find("&amp;"); at != std::string::npos; at = q.find("&amp;", at + 1))
            q.erase(at + 1, 4);
        EXPECT_TRUE(captions.contains(q)) << "the help quotes a caption no window shows: " << q;
    }
    // The sections of the record window, network play, the language and the keys, in both helps.
    const std::string japanese = ReadAll(GLIMROW_SOURCE_DIR "/assets/mirvo.hlp");
    for (const char* section : {"records", "network", "language", "shortcuts"}) {
        const std::string anchor = std::string("<a name=\"") + section + "\"";
        EXPECT_NE(english.find(anchor), std::string::npos) << section;
        EXPECT_NE(japanese.find(anchor), std::string::npos) << section;
    }
    for (const char* key : {"Ctrl+L", "GLIMROW_LANGUAGE", "GLIMROW_PORT", "GLIMROW_LISTEN", "glimrow://"}) {
        EXPECT_NE(english.find(key), std::string::npos) << key;
        EXPECT_NE(japanese.find(key), std::string::npos) << key;
    }
}

// The English is British throughout: the windows, the content and the help spell alike.
TEST(EnglishText, OneSpellingThroughout) {
    std::string all;
    for (const char* file : {"/translations/glimrow_en.ts", "/translations/content_en.ts", "/assets/mirvo_en.hlp"}) {
        const std::string text = ReadAll((std::string(GLIMROW_SOURCE_DIR) + file).c_str());
        ASSERT_FALSE(text.empty()) << file;
        all += text + "\n";
    }
    // Lowercased once so the pattern and the exceptions need only lower-case forms.
    std::transform(all.begin(), all.end(), all.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::regex american(
        R"(\b(colors?|colored|jewelry|favorites?|gray(ed)?|centers?|neighbors?|neighborhood|humor|behavior|honors?|)"
        R"(theaters?|traveled|traveling|catalog|[a-z]+(iz(e|es|ed|ing)|ization))\b)");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), american); it != std::sregex_iterator(); ++it) {
        const std::string word = it->str();
        // Words that end so in both spellings.
        if (word == "size" || word == "sized" || word == "sizes" || word == "prize" || word == "prizes" ||
            word == "seize")
            continue;
        ADD_FAILURE() << "an American spelling: " << word;
    }
    // The British forms must also appear, so passing does not just mean those words are absent.
    for (const char* british : {"jewellery", "colour"}) EXPECT_NE(all.find(british), std::string::npos) << british;
}

// Every shop shows a front of its own, and its sign names that shop: in Japanese as the shop is called (the
// sign writes "、" as "・" and may drop a closing "店"), in Latin letters as its English name in capitals.
TEST(ShopFronts, EachShopShowsItsOwnFrontSignedWithItsName) {
    std::map<std::string, int> frontOf;
    // Numbers 1 to 11 name eight distinct shops, so several numbers share a name and must share
    // its front.
    for (int16_t d = 1; d <= 11; ++d) {
        const std::string name(ShopName(d));
        ASSERT_FALSE(name.empty()) << d;
        // emplace keeps the first front for a repeated name, and the check compares it with this
        // number's front.
        const auto [at, first] = frontOf.emplace(name, ShopFront(d));
        EXPECT_EQ(at->second, ShopFront(d)) << name << ": one shop, one front";
    }
    ASSERT_EQ(frontOf.size(), 8u);
    std::set<int> fronts;
    for (const auto& [name, front] : frontOf) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fronts.insert(front).second) << "shop" << front << ".gif shows another shop too";
        ASSERT_GE(front, 1);
        ASSERT_LE(front, static_cast<int>(assetgen::kShopSigns.size()));
        // Fronts count from 1 while the sign table is indexed from 0.
        const assetgen::ShopSign& sign = assetgen::kShopSigns[static_cast<std::size_t>(front - 1)];
        EXPECT_EQ(sign.front, front);
        std::string written = name;
        // The search resumes at the same place, which is safe because the "・" written in is not
        // "、".
        for (std::size_t at = written.find("、"); at != std::string::npos; at = written.find("、", at)) {
            written.replace(at, std::string("、").size(), "・");
        }
        const std::string shorter =
            written.ends_with("店") ? written.substr(0, written.size() - std::string("店").size()) : written;
        EXPECT_TRUE(sign.japanese == written || sign.japanese == shorter) << sign.japanese;
        const auto english = English().find(name);
        ASSERT_NE(english, English().end());
        std::string capitals = english->second.translation;
        std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(sign.latin, capitals);
        // Each front must exist at all three scales.
        for (const char* scale : {"", "@2x", "@3x"}) {
            const QString file = QString(GLIMROW_SOURCE_DIR "/assets/gif/shop%1%2.gif").arg(front).arg(scale);
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    }
}

TEST(ContentText, FillsPlaceholdersOnceAndGroupsOnlyTranslatedNumbers) {
    // A placeholder's value is not scanned again, so "%1%2" put in for %1 stays literal.
    EXPECT_EQ(ContentFormat("%1さん！", {std::string_view("%1%2")}), "%1%2さん！");
    EXPECT_EQ(ContentFormat("%1円を稼ぎました！", {int32_t{-1234567}}), "-1234567円を稼ぎました！");
    const Installed english(EnglishTranslator);
    // Only once translated are numbers grouped with commas, the minus sign kept in front.
    EXPECT_EQ(ContentFormat("%1円を稼ぎました！", {int32_t{-1234567}}), " Earned -1,234,567 yen!");
    EXPECT_EQ(ContentFormat("%1円を稼ぎました！", {int32_t{999}}), " Earned 999 yen!");
    // A text without a translation stays Japanese, numbers and all.
    EXPECT_EQ(ContentFormat("%1円ちょうだい", {int32_t{12000}}), "12000円ちょうだい");
    EXPECT_EQ(ContentText("まだ訳のない行"), "まだ訳のない行");
}

}  // namespace
}  // namespace glimrow
