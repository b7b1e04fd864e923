// Making written bytes survive a power cut: a file's data and a folder's list of names reach the disk only
// when asked to; until then a cut can leave an empty file or lose a rename that had already returned.
#pragma once

#include <filesystem>

namespace glimrow::persist {

// Whether the file's contents have reached the disk.
bool SyncFile(const std::filesystem::path& file);
// Whether the folder holding `file` has its names (a file created or renamed there) on the disk.
bool SyncFolderOf(const std::filesystem::path& file);

}  // namespace glimrow::persist
