// Which file plays a piece of music: its recording, while the recording is still that of the MIDI file
// the game names, or else the MIDI file itself.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <filesystem>
#include <optional>
#include <string>

#include "media/sound.h"

namespace glimrow::media {

namespace {

// The hash that music.sha256 lists for `file`, in lower case; lines are sha256sum's: "HASH  NAME" or
// "HASH *NAME".
std::optional<std::string> ListedHash(const std::filesystem::path& manifest, const std::string& file) {
    QFile in(QString::fromStdString(manifest.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    while (!in.atEnd()) {
        std::string line = in.readLine().toStdString();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        constexpr size_t kHexDigits = 64;
        if (line.size() < kHexDigits + 2 || line[kHexDigits] != ' ') continue;
        const char mode = line[kHexDigits + 1];
        if ((mode != ' ' && mode != '*') || line.compare(kHexDigits + 2, std::string::npos, file) != 0) continue;
        return QByteArray::fromStdString(line.substr(0, kHexDigits)).toLower().toStdString();
    }
    return std::nullopt;
}

std::optional<std::string> Sha256Of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return std::nullopt;
    return hash.result().toHex().toStdString();
}

}  // namespace

std::string MusicToPlay(const std::string& midiPath) {
    namespace fs = std::filesystem;
    const fs::path midi(midiPath);
    if (midi.extension() != ".mid" || !midi.has_stem()) return midiPath;
    fs::path recording = midi;
    recording.replace_extension(".ogg");
    std::error_code error;
    if (!fs::is_regular_file(recording, error)) return midiPath;
    const std::optional<std::string> listed = ListedHash(midi.parent_path() / kRecordingManifest, midi.filename());
    if (!listed) return midiPath;
    const std::optional<std::string> actual = Sha256Of(midiPath);
    return actual == listed ? recording.string() : midiPath;
}

}  // namespace glimrow::media
