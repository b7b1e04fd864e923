// The English translation of the content, read from translations/content_en.ts as it stands in the
// source tree, and a translator over it for the game's hook: the tests see the file itself, whatever
// has been built from it.
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <string_view>

#include "core/content_text.h"

#ifndef GLIMROW_SOURCE_DIR
#error "the content translation tests need GLIMROW_SOURCE_DIR"
#endif

namespace glimrow::testing {

// One message of the translation file.
struct Message {
    std::string translation;
    std::string type;  // "" for a finished one; "unfinished", "obsolete", "vanished"
    int count = 0;     // how often its source appears
};

inline std::map<std::string, Message> ReadTs(const QString& path, std::string& error) {
    std::map<std::string, Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path.toStdString();
        return out;
    }
    QXmlStreamReader xml(&file);
    std::string context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText().toStdString();
        } else if (xml.name() == QStringLiteral("source")) {
            source = xml.readElementText().toStdString();
        } else if (xml.name() == QStringLiteral("translation")) {
            const std::string type = xml.attributes().value("type").toString().toStdString();
            Message& m = out[context == "content" ? source : context + "\x1f" + source];
            m.type = type;
            m.translation = xml.readElementText().toStdString();
            ++m.count;
        }
    }
    if (xml.hasError()) error = xml.errorString().toStdString();
    return out;
}

// The file read once; a file that cannot be read is an empty map with the reason in `error`.
inline const std::map<std::string, Message>& English(std::string* error = nullptr) {
    static std::string why;
    static const std::map<std::string, Message> ts =
        ReadTs(QStringLiteral(GLIMROW_SOURCE_DIR "/translations/content_en.ts"), why);
    if (error != nullptr) *error = why;
    return ts;
}

// A translator for SetTranslator: the finished English of a content text, else nothing.
inline std::string EnglishTranslator(std::string_view context, std::string_view source) {
    if (context != kContentContext) return {};
    const auto it = English().find(std::string(source));
    return it == English().end() || !it->second.type.empty() ? std::string() : it->second.translation;
}

}  // namespace glimrow::testing
