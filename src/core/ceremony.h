// The "Glimrow No.1コンテスト" at the end of a game: who wins each of the eight awards and the overall
// title, and the whole ceremony as a scene the ending window plays with its pauses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/module1.h"
#include "core/scene.h"

namespace glimrow::ceremony {

inline constexpr int kAwards = 9;      // 1..8 one measure each, 9 the overall title
inline constexpr int kPauseMs = 3000;  // every pause of the ceremony
inline constexpr int kPositions = 4;   // stage positions 0..3, player p + 1 at position p

// The headings of awards 1..9, in the order they are given.
inline constexpr std::array<const char*, kAwards> kHeadings{
    "「力持ちで賞」見事栄冠に輝いたのは・・・",      // 1 体力
    "「かしこいで賞」見事栄冠に輝いたのは・・・",    // 2 知力
    "「カッコイイで賞」見事栄冠に輝いたのは・・・",  // 3 カッコよさ
    "「きれい好きで賞」見事栄冠に輝いたのは・・・",  // 4 清潔感
    "「人気者で賞」見事栄冠に輝いたのは・・・",      // 5 好感度
    "「モテるで賞」見事栄冠に輝いたのは・・・",      // 6 successful pick-ups
    "「お金持ちで賞」見事栄冠に輝いたのは・・・",    // 7 money
    "「コレクターで賞」見事栄冠に輝いたのは・・・",  // 8 possessions
    "今回Glimrow No.1に輝いたのは・・・",            // 9 crowns
};
inline constexpr const char* kOpening = "いよいよエンディング「Glimrow No.1コンテスト」です！";
inline constexpr const char* kNobody = "・・・該当者はいませんでした";
inline constexpr const char* kClosing =
    "おつかれさまでした！\r\nそれでは、また次回の「Glimrow Street」でお会いしましょう！";

// The counters of one ceremony, one entry per player 1..4 ([0] unused).
struct Contest {
    std::array<int16_t, kMaxPlayers + 1> Crowns{};  // awards won so far
    std::array<int16_t, kMaxPlayers + 1> Itemno{};  // possessions, counted for the collector award
    std::array<int16_t, kMaxPlayers + 1> Winner{};  // 1 for a winner of the award being decided

    // Decides the winners of award 1..9. Only the players of this game (1..Allno) are compared, so an
    // absent player's empty record neither beats a negative best nor turns a lone best into a tie.
    // Every player with the best score wins; a best score of 0 wins nothing.
    void SelChara(const GameState& m, int award);

    bool AnyWinner() const;
};

// The value award 1..8 compares for player k (award 9 compares crowns, which only a Contest knows).
int32_t Score(const PlayerRecord& p, int award);
// Possession flags equal to 1.
int16_t CountItems(const PlayerRecord& p);
// What follows "name + さん！" on a winner's line; Itemno and Crowns as the contest counted them.
std::string ExtraText(const PlayerRecord& p, int award, int16_t itemno, int16_t crowns);

// Every text the ceremony can show, as it is translated: %1, %2 where a name or a number goes.
std::vector<std::string> Sources();

// The whole ceremony for the game as it ended, in the steps every scene is made of: a player's portrait
// at a stage position (ShowChara, face 0 waiting, 1 a winner), the message replaced (lines joined by
// CR LF), sounds, pauses of kPauseMs, and the ceremony's own LightStage, DarkenStages, RecordWinner,
// StopMusic and Finish. It only reads the game state.
Scene Ending(const GameState& m);

}  // namespace glimrow::ceremony
