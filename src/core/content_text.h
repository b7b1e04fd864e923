// The game's content (the squares' lines, names and goods, the ceremony) in the player's language.
// A composed text is translated as a whole, its inserted names and amounts written %1, %2, ... in the
// order they appear, because another language may want them elsewhere: "%1円の収入" is one text.
// Without a translation the Japanese is what it always was, byte for byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/scene.h"
#include "core/translate.h"

namespace glimrow {

inline constexpr std::string_view kContentContext = "content";

// A fixed text of the content (a literal or a constexpr table's row), viewed when nothing translates it.
// A text of several lines is translated line by line (see ContentFormat).
Text ContentText(std::string_view source);
// The same as a string, for the callers that keep their own copy.
std::string ContentString(std::string_view source);

// What a placeholder is filled with: a text (a name), or a number, which a translation writes as its
// language does (grouped in thousands) and the Japanese as plain digits.
struct Inserted {
    Inserted(std::string_view t) : text(t) {}           // NOLINT(google-explicit-constructor)
    Inserted(const std::string& t) : text(t) {}         // NOLINT(google-explicit-constructor)
    Inserted(const char* t) : text(t) {}                // NOLINT(google-explicit-constructor)
    Inserted(int64_t n) : number(n), isNumber(true) {}  // NOLINT(google-explicit-constructor)
    Inserted(int32_t n) : number(n), isNumber(true) {}  // NOLINT(google-explicit-constructor)
    Inserted(int16_t n) : number(n), isNumber(true) {}  // NOLINT(google-explicit-constructor)
    std::string_view text;
    int64_t number = 0;
    bool isNumber = false;
};

// `source` with %1.. filled in, translated as a whole when a translation exists. A text of several
// lines (CR LF between them) is translated line by line, so that no translation holds a line break.
// Filling reads the template once: an inserted text that itself holds "%1" stays as it is.
std::string ContentFormat(std::string_view source, std::span<const Inserted> inserted);
inline std::string ContentFormat(std::string_view source, std::initializer_list<Inserted> inserted) {
    return ContentFormat(source, std::span<const Inserted>(inserted.begin(), inserted.size()));
}

// `source` (placeholders already in it) translated line by line; `translated` says whether every line
// had a translation. Without one the result is empty.
std::string TranslateLines(std::string_view source, bool& translated);

// %1.. of `pattern` replaced by `inserted`; numbers grouped in thousands when `grouped`.
std::string Fill(std::string_view pattern, std::span<const Inserted> inserted, bool grouped);

}  // namespace glimrow
