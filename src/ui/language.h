// The language the windows and the game's texts are shown in (言語 / Language): Japanese, as the game is
// written, or English through Qt's translations built into the program. Qt's translators are installed
// at start-up, before the first window, so a change takes a restart, as the display scale does.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

#include "persist/preferences.h"

namespace glimrow::ui {

enum class Language { Japanese, English };

struct LanguageChoice {
    const char* stored;  // as kept in the settings file
    const char* label;   // as the settings window shows it: 自動 in the language shown, a language by its own name
};

// clang-format off
inline constexpr std::array<LanguageChoice, 3> kLanguageChoices{{
    {persist::kLanguage.words[0].data(), QT_TRANSLATE_NOOP("glimrow::ui::form_Volume", "自動")},
    {persist::kLanguage.words[1].data(), "日本語"},
    {persist::kLanguage.words[2].data(), "English"},
}};
// clang-format on
inline constexpr int kAutoLanguage = 0;
inline constexpr int kJapaneseChoice = 1;
inline constexpr int kEnglishChoice = 2;

// For tests and probes: "ja" or "en" here outranks the kept choice and the desktop.
inline constexpr const char* kLanguageVariable = "GLIMROW_LANGUAGE";

// The language a choice shows in. 自動 takes the first of the desktop's languages (most wanted first, as
// QLocale::uiLanguages gives them) that the game has; a desktop in another language gets English, which
// more of its players read than Japanese, and a bare one ("C", "POSIX", none) gets Japanese, the game's own.
Language ResolveLanguage(int choice, const QStringList& desktopLanguages);
// The language this run shows in: the override, else the choice kept in the settings file resolved
// against the desktop's languages.
Language StartLanguage(int keptChoice);

// Installs the translators of a language into the application and the game's texts (English), or takes
// them away (Japanese). Returns false when a translation built into the program could not be loaded; the
// windows then stay Japanese.
bool InstallLanguage(Language language);

// The English translations built into the program, by file name ("glimrow_en.qm", ...).
QStringList BuiltInTranslations();

// A text of the windows' translations in a language, before any translator is installed (the command
// line's answers): the English of `source` in `context`, or `source` itself in Japanese or when there is none.
QString TextIn(Language language, const char* context, const char* source);

}  // namespace glimrow::ui
