// Event squares: one of nineteen short stories, its two answers, and the chosen answer played out.
#pragma once

#include <string_view>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "squares/square.h"

namespace glimrow {

// The square opens: draws the event (8 and 16 both open the shrine, kept as "16"), keeps its number
// as the Tag texts of both job buttons in the session, draws the other player for events 13 to 15,
// plays the opening and offers the two answers on btn_Ibent, focus on the first.
Scene IbentIbent(const GameState& m, Session& s, Random& rnd);

// btn_Ibent(index) was pressed: hide the answers, play the answer to the event named by the Tag of
// btn_Work(index), closing pause, end of turn. A Tag naming no event plays only the closing pause.
Scene btn_Ibent_Click(const GameState& m, const Session& s, int index, Random& rnd);

// The first line of event no's opening ("道で財布を拾った！落とし主は・・・" for 13), for reports and tools;
// "" for a number that is no event (8 among them).
std::string_view EventTitle(int no);

// The event square's row of the square table.
Scene AnswerEvent(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd);

}  // namespace glimrow
