// Finding the data folder, the help file and the hall of fame's place.
#include "ui/places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "core/translate.h"
#include "persist/hall_of_fame.h"

#ifndef GLIMROW_DATA_FROM_BIN
#define GLIMROW_DATA_FROM_BIN "../share/glimrow"
#endif

namespace glimrow::ui {

namespace {

// One of the data folders shared by every user (XDG_DATA_DIRS, /usr/share and the like), or inside one.
bool InSystemDataFolder(const QString& dir) {
    const QString own = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    if (canonical.isEmpty()) return false;
    for (const QString& shared : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString base = QFileInfo(shared).canonicalFilePath();
        if (base.isEmpty() || QDir::cleanPath(shared) == own) continue;
        if (canonical == base || canonical.startsWith(base + "/")) return true;
    }
    return false;
}

}  // namespace

QString FindDataFolder(const QString& exeDir, const QString& what) {
    QStringList candidates{exeDir, QDir::cleanPath(exeDir + "/" + GLIMROW_DATA_FROM_BIN)};
    for (const QString& shared : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        candidates.append(QDir::cleanPath(shared + "/glimrow"));
    }
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate + "/" + what).isDir()) return candidate;
    }
    return {};
}

DataPlaces FindDataPlaces(const QString& exeDir) {
    DataPlaces places;
    places.pictures = FindDataFolder(exeDir, "gif");
    places.sounds = FindDataFolder(exeDir, "sound");
    if (places.pictures.isEmpty()) {
        places.missing.append("gif");
        places.pictures = exeDir;
    }
    if (places.sounds.isEmpty()) {
        places.missing.append("sound");
        places.sounds = exeDir;
    }
    return places;
}

QString MissingDataText(const DataPlaces& places, const QString& exeDir) {
    if (places.missing.isEmpty()) return {};
    QString text = QCoreApplication::translate("glimrow::ui::Places", "ゲームのデータが見つかりません。");
    for (const QString& what : places.missing) {
        text +=
            "\n" + (what == "gif" ? QCoreApplication::translate("glimrow::ui::Places", "%1 フォルダ（絵とヘルプ）")
                                  : QCoreApplication::translate("glimrow::ui::Places", "%1 フォルダ（効果音と音楽）"))
                       .arg(what);
    }
    return text + "\n" +
           QCoreApplication::translate("glimrow::ui::Places", "%1 などを探しました。足りないデータなしで続けます。")
               .arg(QDir::toNativeSeparators(exeDir));
}

QString FindHelpFile(const QString& dir) {
    if (dir.isEmpty()) return {};
    // Name filters ignore letter case, so on a file system that does too the look-up still tells the
    // name as stored, and "MIRVO.HLP" is turned away.
    const QDir folder(dir);
    for (const char* name : {glimrow::Translating() ? kEnglishHelpFileName : kHelpFileName, kHelpFileName}) {
        if (folder.entryList({name}, QDir::Files).contains(name)) return folder.filePath(name);
    }
    return {};
}

bool FolderWritable(const QString& dir) {
    if (dir.isEmpty()) return false;
    const QByteArray path = QFile::encodeName(dir);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // access() knows read-only file systems and the user's permissions, but lets the superuser write
    // anywhere; a folder without any write permission was made read-only on purpose.
    if (::access(path.constData(), W_OK) != 0) return false;
    if (::geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return !InSystemDataFolder(dir);
}

QString HallOfFameDir(const Context& ctx) {
    if (FolderWritable(ctx.programDir)) return ctx.programDir;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Mirvo";
    QDir().mkpath(own);
    return own;
}

QString HallOfFamePath(const Context& ctx) {
    return QDir(HallOfFameDir(ctx)).filePath(persist::kFameFile);
}

bool SettleHome() {
    if (!qEnvironmentVariableIsEmpty("HOME")) return true;
    const struct passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return false;
    return ::setenv("HOME", user->pw_dir, 1) == 0;
}

}  // namespace glimrow::ui
