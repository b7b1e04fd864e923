// Where the program keeps its files: the folder it reads its pictures, sounds and help from, the help
// file, and the hall-of-fame file.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/context.h"

namespace glimrow::ui {

// The help file's one accepted name, and the English help beside it.
inline constexpr const char* kHelpFileName = "mirvo.hlp";
inline constexpr const char* kEnglishHelpFileName = "mirvo_en.hlp";

// Each data folder is looked for on its own, in the same places one after the other: beside the program
// first (a build tree, a copied folder), then the installed data folder (share/glimrow next to the
// program's bin/), then the system's data folders. The folder that holds `what` ("gif", "sound"), or
// empty when none does.
QString FindDataFolder(const QString& exeDir, const QString& what);

// Where the pictures and the sounds were found, and which of them were not.
struct DataPlaces {
    QString pictures;     // holds gif/ and the help; the program's folder when not found
    QString sounds;       // holds sound/; the program's folder when not found
    QStringList missing;  // "gif", "sound": the folders found nowhere
};
DataPlaces FindDataPlaces(const QString& exeDir);
// The message that names the missing folders and where they were first looked for; empty when none is.
QString MissingDataText(const DataPlaces& places, const QString& exeDir);

// The help file in `dir` when it is stored under exactly the name "mirvo.hlp" (letter case counts, on
// every file system); empty otherwise. While the game's texts are translated, "mirvo_en.hlp" under the
// same rule comes first.
QString FindHelpFile(const QString& dir);

// Whether the player's files may be written into `dir`. A folder nobody has write permission on counts
// as read-only for the superuser too, and so does the game's installed data in the system's data folders.
bool FolderWritable(const QString& dir);

// The folder of the hall-of-fame file: the program's folder (ctx.programDir) when that folder is
// writable, otherwise the per-user data folder $XDG_DATA_HOME/Mirvo, which is created when missing.
QString HallOfFameDir(const Context& ctx);
// The hall-of-fame file itself: persist::kFameFile in HallOfFameDir.
QString HallOfFamePath(const Context& ctx);

// With HOME unset or empty, sets it to the user's home from the password database, so that the per-user
// folders are never made at the root ("/.local/share", "/.config"). False when there is no such home
// either (then HOME stays as it was). Call before the application object exists.
bool SettleHome();

}  // namespace glimrow::ui
