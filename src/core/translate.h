// The game's texts are written in Japanese. A translator installed at start-up gives them in the
// player's language; without one (the tests, the simulator, a Japanese player) every text is the
// Japanese as written, viewed without a copy.
#pragma once

#include <string>
#include <string_view>

#include "core/scene.h"

namespace glimrow {

// The translation of `source` in `context`, or an empty string when there is none.
using TranslateFn = std::string (*)(std::string_view context, std::string_view source);

// Installed once by the program before the first game; nullptr takes it away again.
void SetTranslator(TranslateFn fn);
bool Translating();

// `source` in the player's language. `source` must outlive the text (a literal or a constexpr table's
// row): it is viewed, not copied, when nothing translates it.
Text Tr(std::string_view context, std::string_view source);

}  // namespace glimrow
