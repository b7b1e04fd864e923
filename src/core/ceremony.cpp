// The awards of the ending ceremony and the order in which the ceremony shows them.
#include "core/ceremony.h"

#include <algorithm>
#include <limits>

#include "core/content_text.h"

namespace glimrow::ceremony {

namespace {

// Players 1..n take part; a damaged count never reaches past the four records.
int Players(const GameState& m) {
    // A negative Allno clamps to 0, so every player loop is skipped and each award ends with
    // nobody; an Allno of 7 compares players 1..4.
    return std::clamp<int>(m.Allno, 0, kMaxPlayers);
}

// The lines of the ceremony that name a player or count something; each translates as a whole.
constexpr const char* kWinner = "%1さん！";
constexpr const char* kRecorded = "%1さんは歴代Glimrowsに名前が記録されます";
// %1 takes the attempts (Love2) and %2 the successes (Love), in the order ExtraText passes them.
constexpr const char* kPickUps = "ナンパ回数%1回中%2回成功！";
constexpr const char* kRate = "%1％の成功率です";
constexpr const char* kEarned = "%1円を稼ぎました！";
constexpr const char* kCollected = "%1個のアイテムを収集しました！";
constexpr const char* kChampion = "%1冠を取っての堂々の優勝です！おめでとう！！";

}  // namespace

// Headings come first in award order, then the fixed lines and the patterns with their
// placeholders unfilled; each text Ending passes to ContentString or ContentFormat is in this
// list.
std::vector<std::string> Sources() {
    std::vector<std::string> out(kHeadings.begin(), kHeadings.end());
    for (const char* s :
         {kOpening, kNobody, kClosing, kWinner, kRecorded, kPickUps, kRate, kEarned, kCollected, kChampion}) {
        out.emplace_back(s);
    }
    return out;
}

int32_t Score(const PlayerRecord& p, int award) {
    switch (award) {
        case 1:
            return p.Str;
        case 2:
            return p.Int;
        case 3:
            return p.Cool;
        case 4:
            return p.Clear;
        case 5:
            return p.Like;
        case 6:
            return p.Love;
        case 7:
            return p.Money;
        case 8:
            return CountItems(p);
        default:
            return 0;
    }
}

int16_t CountItems(const PlayerRecord& p) {
    // Item[0] is skipped because the flags are 1-based, and only entries exactly equal to 1 count.
    return static_cast<int16_t>(std::count(p.Item.begin() + 1, p.Item.end(), int16_t{1}));
}

void Contest::SelChara(const GameState& m, int award) {
    const int n = Players(m);
    std::array<int32_t, kMaxPlayers + 1> score{};
    for (int k = 1; k <= n; ++k) {
        const PlayerRecord& p = m.Player[k];
        // The count is kept in Itemno so that the winner's line quotes the same number that
        // decided the award.
        if (award == 8) {
            Itemno[k] = CountItems(p);
            score[k] = Itemno[k];
        } else if (award == 9) {
            // Crowns only grows inside Ending as earlier awards are won, so this Contest must have
            // decided awards 1..8 in order before award 9 means anything.
            score[k] = Crowns[k];
        } else {
            score[k] = Score(p, award);
        }
    }
    // Starting at the lowest int32 lets an all-negative field still have a best: scores -3 and -5
    // give a best of -3.
    int32_t best = std::numeric_limits<int32_t>::min();
    for (int k = 1; k <= n; ++k) best = std::max(best, score[k]);
    // The same Contest is reused across awards, so the previous award's winners are cleared,
    // including the slots past n.
    Winner.fill(0);
    // Ties all win: scores 12, 12 and 9 make players 1 and 2 winners. Scores 0 and -5 give a best
    // of 0, which wins nothing.
    for (int k = 1; k <= n; ++k) Winner[k] = (score[k] != 0 && score[k] == best) ? 1 : 0;
}

bool Contest::AnyWinner() const {
    return std::find(Winner.begin() + 1, Winner.end(), int16_t{1}) != Winner.end();
}

std::string ExtraText(const PlayerRecord& p, int award, int16_t itemno, int16_t crowns) {
    switch (award) {
        case 6: {
            // No attempts means no pick-up lines, and the rate below is never divided by zero.
            if (p.Love2 == 0) return {};
            // The exact whole percent, truncated: 2 of 3 is 66, 29 of 100 is 29.
            const int64_t rate = int64_t{p.Love} * 100 / p.Love2;
            // The leading CR LF puts the count and the rate on lines of their own under the
            // winner's name.
            return std::string(kCrLf) + ContentFormat(kPickUps, {p.Love2, p.Love}) + kCrLf +
                   ContentFormat(kRate, {rate});
        }
        case 7:
            return ContentFormat(kEarned, {p.Money});
        case 8:
            return ContentFormat(kCollected, {itemno});
        case 9:
            return ContentFormat(kChampion, {crowns});
        default:
            return {};
    }
}

Scene Ending(const GameState& m) {
    const int n = Players(m);
    Contest c;
    Scene s;
    // Each message step replaces the whole message, which is why msg keeps accumulating the lines
    // of the current award.
    auto say = [&s](const std::string& text) { s.push_back(step::SetMessage{text}); };
    auto pause = [&s] { s.push_back(step::Pause{kPauseMs}); };

    // Player k stands at position k - 1 with face 0.
    for (int k = 1; k <= n; ++k) s.push_back(step::ShowChara{k - 1, static_cast<int16_t>(k), 0});
    std::string msg = ContentString(kOpening);
    say(msg);
    pause();

    for (int award = 1; award <= kAwards; ++award) {
        const std::string heading = ContentString(kHeadings[award - 1]);
        // The opening line stays above the first heading.
        msg = award == 1 ? msg + kCrLf + heading : heading;
        say(msg);
        s.push_back(step::PlaySound{"select"});
        // For award 9 this reads the crowns counted at the increment below during awards 1..8.
        c.SelChara(m, award);
        pause();

        if (!c.AnyWinner()) {
            msg += std::string(kCrLf) + ContentString(kNobody);
            say(msg);
            pause();
        } else {
            for (int k = 1; k <= n; ++k) {
                if (c.Winner[k] != 1) continue;
                const auto cno = static_cast<int16_t>(k);
                const PlayerRecord& p = m.Player[k];
                s.push_back(step::LightStage{k - 1});
                s.push_back(step::ShowChara{k - 1, cno, 1});
                s.push_back(step::PlaySound{award == 9 ? Text("claps2") : Text("claps")});
                // ExtraText sees Crowns before this win is added, so the title line counts only
                // awards 1..8: three earlier wins give 3冠.
                msg += kCrLf + ContentFormat(kWinner, {p.Name}) + ExtraText(p, award, c.Itemno[k], c.Crowns[k]);
                say(msg);
                ++c.Crowns[k];
                pause();
                // Only title winners are recorded; with a tie each of them gets a RecordWinner
                // step.
                if (award == 9) {
                    msg += kCrLf + ContentFormat(kRecorded, {p.Name});
                    say(msg);
                    s.push_back(step::RecordWinner{cno});
                }
            }
        }
        // Stages and portraits go back to their waiting state before the next heading is shown.
        s.push_back(step::DarkenStages{});
        for (int k = 1; k <= n; ++k) s.push_back(step::ShowChara{k - 1, static_cast<int16_t>(k), 0});
    }

    pause();
    // The closing text replaces every line shown so far instead of being appended.
    say(ContentString(kClosing));
    pause();
    s.push_back(step::StopMusic{});
    s.push_back(step::Finish{});
    return s;
}

}  // namespace glimrow::ceremony
