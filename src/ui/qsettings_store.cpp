// The QSettings INI store.
//
// A save never touches the old file until the new one is known to be whole. QSettings alone does not give
// that: when the disk fills up in the middle of its write it still reports success and renames the cut-off
// file over the old one. So the new file is written beside the old one, read back in full through a second
// name, and only then renamed over the old file. Its bytes reach the disk before the rename, and the
// rename itself before the save reports success, so a power cut leaves the old file or the new one.
#include "ui/qsettings_store.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QStringList>
#include <cstdio>

#include "persist/durable.h"

namespace glimrow::ui {

namespace {

// How long a save waits for another program writing the same file.
constexpr int kLockWaitMs = 3000;
// A save holds the lock for milliseconds, and clearing a lock its owner left takes less. A lock or a
// clearing mark (".rmlock") older than this was left by a program killed at that moment; Qt's own limit
// of 30 seconds would block every save for that long.
constexpr int kStaleLockMs = 2000;

void RemoveStaleClearingMarks(const QString& lockFile) {
    for (QString mark = lockFile + ".rmlock"; QFileInfo::exists(mark); mark += ".rmlock") {
        const QFileInfo info(mark);
        if (info.lastModified().msecsTo(QDateTime::currentDateTime()) > kStaleLockMs) QFile::remove(mark);
    }
}

// Files a save writes beside the file (and the locks QSettings takes for them) that a killed program
// left behind. Only called while holding the lock, when no other save can be writing its own.
void RemoveLeftovers(const QString& file) {
    const QFileInfo info(file);
    QDir folder = info.absoluteDir();
    const QStringList patterns{info.fileName() + ".new-*", info.fileName() + ".check-*"};
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        folder.remove(name);
    }
}

QString SettingsKey(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + "/" +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString UserStoreFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Mirvo", "Mirvo").fileName();
}

// A file name beside `file` that no other save of this or another run uses.
QString Beside(const QString& file, const char* what) {
    static int count = 0;
    const QString name = QString("%1.%2-%3-%4").arg(file, what).arg(QCoreApplication::applicationPid()).arg(++count);
    QFile::remove(name);
    return name;
}

// Whether `written` holds exactly `values`. It is read through another name of the same file, so the
// bytes on disk are parsed and not what QSettings still holds in memory for the name it wrote.
bool WrittenInFull(const QString& written, const QString& check, const QMap<QString, QVariant>& values) {
    if (::link(QFile::encodeName(written).constData(), QFile::encodeName(check).constData()) != 0 &&
        !QFile::copy(written, check)) {
        return false;
    }
    const QSettings back(check, QSettings::IniFormat);
    if (back.status() != QSettings::NoError) return false;
    const QStringList keys = back.allKeys();
    if (keys.size() != values.size()) return false;
    for (const QString& key : keys) {
        const auto it = values.constFind(key);
        if (it == values.cend() || back.value(key) != *it) return false;
    }
    return true;
}

}  // namespace

// The file is named once, so reads and writes go to that one file and never to the system-wide
// fallbacks QSettings would otherwise consult.
QSettingsStore::QSettingsStore() : file_(UserStoreFile()) {}

QSettingsStore::QSettingsStore(const QString& iniFile) : file_(iniFile) {}

std::optional<std::string> QSettingsStore::Get(std::string_view section, std::string_view key) const {
    if (auto it = pending_.find({std::string(section), std::string(key)}); it != pending_.end()) return it->second;
    const QSettings settings(file_, QSettings::IniFormat);
    const QString k = SettingsKey(section, key);
    if (!settings.contains(k)) return std::nullopt;
    const QVariant v = settings.value(k);
    // An unquoted value with commas, as a hand-edited file may hold, reads as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
    return v.toString().toStdString();
}

void QSettingsStore::Set(std::string_view section, std::string_view key, std::string_view value) {
    pending_[{std::string(section), std::string(key)}] = std::string(value);
}

bool QSettingsStore::Sync() {
    if (pending_.empty()) return true;
    const auto pending = std::exchange(pending_, {});
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return false;
    // The lock QSettings itself takes, so two running games never write the file at once.
    QLockFile lock(file_ + ".lock");
    lock.setStaleLockTime(kStaleLockMs);
    RemoveStaleClearingMarks(file_ + ".lock");
    if (!lock.tryLock(kLockWaitMs)) {
        // A clearing mark may have turned stale while this save waited.
        RemoveStaleClearingMarks(file_ + ".lock");
        if (!lock.tryLock(kLockWaitMs)) return false;
    }
    RemoveLeftovers(file_);

    // Everything the file holds, with the new values over it.
    QMap<QString, QVariant> values;
    {
        const QSettings current(file_, QSettings::IniFormat);
        if (current.status() != QSettings::NoError) return false;
        for (const QString& key : current.allKeys()) values.insert(key, current.value(key));
    }
    for (const auto& [k, value] : pending) values.insert(SettingsKey(k.first, k.second), QString::fromStdString(value));
    const QFileInfo before(file_);

    const QString written = Beside(file_, "new");
    const QString check = Beside(file_, "check");
    const auto removeLeftovers = qScopeGuard([&] {
        QFile::remove(written);
        QFile::remove(check);
    });
    {
        QSettings out(written, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) out.setValue(it.key(), *it);
        out.sync();
        if (out.status() != QSettings::NoError) return false;
    }
    if (!WrittenInFull(written, check, values)) return false;
    if (!persist::SyncFile(QFile::encodeName(written).toStdString())) return false;
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(file_).constData()) != 0) return false;
    // The file is replaced whole either way; a rename the disk has not yet kept at worst leaves the old file.
    persist::SyncFolderOf(QFile::encodeName(file_).toStdString());

    // QSettings rereads a file it knows only when its size or time differs; make sure one of them does.
    const QFileInfo after(file_);
    if (before.exists() && after.size() == before.size() && after.lastModified() == before.lastModified()) {
        QFile f(file_);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(before.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
    }
    return true;
}

std::string QSettingsStore::Where() const {
    return file_.toStdString();
}

persist::SettingsStore& StoreOf(const Context& ctx, std::unique_ptr<persist::SettingsStore>& own) {
    if (ctx.store != nullptr) return *ctx.store;
    if (!own) own = std::make_unique<QSettingsStore>();
    return *own;
}

}  // namespace glimrow::ui
