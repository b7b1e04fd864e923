// Pick-up squares: a woman drawn from the catalogue, the approach tested against her condition, and
// the date or phone-number proposal, each stage a scene.
#pragma once

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "squares/square.h"

namespace glimrow {

// The square opens: the player's portrait, one of the 24 women drawn (kept in the session) with her
// picture and caption, and the question on btn_Love.
Scene IbentLove(const GameState& m, Session& s, Random& rnd);

// btn_Love(index): 1 "やめておく" ends the turn at once; 0 "声をかける" counts the approach and either
// offers the proposals (her condition holds) or plays her refusal to the end of the turn.
Scene btn_Love_Click(const GameState& m, Session& s, int index, Random& rnd);

// The proposals: one of 1-5 on button 0, one of 6-10 on button 1, their Tags kept in the session.
Scene IbentLove2(const GameState& m, Session& s, Random& rnd);

// btn_Love2(index): the proposal of that button's Tag played out; a Tag naming no proposal plays only
// the closing pause.
Scene btn_Love2_Click(const GameState& m, const Session& s, int index, Random& rnd);

// The pick-up square's row of the square table.
Scene OpenPickUp(const GameState& m, Session& s, Random& rnd);
Scene AnswerPickUp(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd);

}  // namespace glimrow
