// Where the program keeps its files: the folder it reads its pictures, sounds and help from, the help
// file, and the hall-of-fame file.
#pragma once

#include <QString>

#include "ui/context.h"

namespace glimrow::ui {

// The help file's one accepted name.
inline constexpr const char* kHelpFileName = "mirvo.hlp";

// The folder that holds gif/ and sound/: beside the program first (a build tree, a copied folder), then
// the installed data folder (share/glimrow next to the program's bin/), then the system's data folders.
// When none has them, the program's own folder, so that whatever is missing is reported there.
QString FindDataDir(const QString& exeDir);

// The help file in `dir` when it is stored under exactly the name "mirvo.hlp" (letter case counts, on
// every file system); empty otherwise.
QString FindHelpFile(const QString& dir);

// Whether the player's files may be written into `dir`. A folder nobody has write permission on counts
// as read-only for the superuser too, and so does the game's installed data in the system's data folders.
bool FolderWritable(const QString& dir);

// The folder of the hall-of-fame file: the program's folder (ctx.programDir) when that folder is
// writable, otherwise the per-user data folder $XDG_DATA_HOME/Mirvo, which is created when missing.
QString HallOfFameDir(const Context& ctx);
// The hall-of-fame file itself: persist::kFameFile in HallOfFameDir.
QString HallOfFamePath(const Context& ctx);

}  // namespace glimrow::ui
