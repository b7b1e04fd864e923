// Job squares: two part-time jobs on offer, the chosen shift played out as a scene.
#pragma once

#include <string_view>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "squares/square.h"

namespace glimrow {

// The square opens for the current player: his portrait, the prompt, one job from 1-10 on button 0
// and one from 11-20 on button 1 (Tags "1".."20"), focus on button 0.
Scene IbentWork(const GameState& m, Random& rnd);

// The job button with this Tag was pressed: hide the offer, play the shift with its pauses,
// apply the outcome with one SetState, end the turn. A Tag naming no job plays only the closing pause.
Scene btn_Work_Click(const GameState& m, std::string_view tag, Random& rnd);

// Job no's caption on its button ("" for a number that is no job), for reports and tools.
std::string_view JobCaption(int no);

// The job square's row of the square table: the offer, with the Tags kept in the session, and the
// answer read from the Tag of the button pressed.
Scene OpenJob(const GameState& m, Session& s, Random& rnd);
Scene AnswerJob(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd);

}  // namespace glimrow
