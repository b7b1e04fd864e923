// fsync on files and folders.
#include "persist/durable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace glimrow::persist {

namespace {

bool Sync(const std::filesystem::path& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    // EINVAL: a file system that cannot be synced (some network and virtual ones); nothing more can be done.
    return rc == 0 || error == EINVAL;
}

}  // namespace

bool SyncFile(const std::filesystem::path& file) {
    return Sync(file, 0);
}

bool SyncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    return Sync(folder, O_DIRECTORY);
}

}  // namespace glimrow::persist
