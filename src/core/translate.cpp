// The one translator of the game's texts.
#include "core/translate.h"

namespace glimrow {

namespace {
TranslateFn translator = nullptr;
}  // namespace

void SetTranslator(TranslateFn fn) {
    translator = fn;
}

bool Translating() {
    return translator != nullptr;
}

Text Tr(std::string_view context, std::string_view source) {
    if (translator != nullptr) {
        if (std::string t = translator(context, source); !t.empty()) return Text(std::move(t));
    }
    return Text::Fixed(source);
}

}  // namespace glimrow
