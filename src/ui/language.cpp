// The language setting resolved at start-up, and Qt's translators installed for the windows and for the
// game's own texts.
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "core/translate.h"

namespace glimrow::ui {

namespace {

constexpr const char* kBuiltIn = ":/translations";

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

// The game's texts through the installed translators; the text as written when none has it.
std::string TranslateText(std::string_view context, std::string_view source) {
    const std::string c(context);
    const std::string s(source);
    const QByteArray shown = QCoreApplication::translate(c.c_str(), s.c_str()).toUtf8();
    if (shown == QByteArrayView(s)) return {};
    return shown.toStdString();
}

// "en-GB", "en_US.UTF-8", "ja": the language's own two or three letters.
QString LanguageCode(const QString& name) {
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    return name.left(end).toLower();
}

}  // namespace

Language ResolveLanguage(int choice, const QStringList& desktopLanguages) {
    if (choice == kJapaneseChoice) return Language::Japanese;
    if (choice == kEnglishChoice) return Language::English;
    bool other = false;
    for (const QString& name : desktopLanguages) {
        const QString code = LanguageCode(name);
        if (code == "ja") return Language::Japanese;
        if (code == "en") return Language::English;
        // "C" and "POSIX" name no language: a bare system, or one set up without a locale.
        if (!code.isEmpty() && code != "c" && code != "posix") other = true;
    }
    return other ? Language::English : Language::Japanese;
}

Language StartLanguage(int keptChoice) {
    const QString forced = qEnvironmentVariable(kLanguageVariable);
    if (forced == "ja") return Language::Japanese;
    if (forced == "en") return Language::English;
    return ResolveLanguage(keptChoice, QLocale::system().uiLanguages());
}

QStringList BuiltInTranslations() {
    return QDir(kBuiltIn).entryList({"*_en.qm"}, QDir::Files, QDir::Name);
}

QString TextIn(Language language, const char* context, const char* source) {
    const QString japanese = QString::fromUtf8(source);
    if (language == Language::Japanese) return japanese;
    QTranslator translator;
    if (!translator.load("glimrow_en.qm", kBuiltIn)) return japanese;
    const QString english = translator.translate(context, source);
    return english.isEmpty() ? japanese : english;
}

bool InstallLanguage(Language language) {
    for (const auto& t : Installed()) QCoreApplication::removeTranslator(t.get());
    Installed().clear();
    SetTranslator(nullptr);
    if (language == Language::Japanese) return true;
    bool loaded = false;
    for (const QString& file : BuiltInTranslations()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file, kBuiltIn)) continue;
        loaded = loaded || file == "glimrow_en.qm";
        QCoreApplication::installTranslator(translator.get());
        Installed().push_back(std::move(translator));
    }
    SetTranslator(&TranslateText);
    return loaded;
}

}  // namespace glimrow::ui
