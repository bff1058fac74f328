// A file system that hands everything through to a folder, as a slow disk would, taking its time over each sync.
//
//     slow-disk FOLDER MOUNTPOINT SYNC_MS
//
// It stays in the foreground until it is unmounted.
#define FUSE_USE_VERSION 31
#include <fuse3/fuse.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// `main` sets this and the time below before FUSE starts, and afterwards they are only read, so
// callbacks on several threads need no lock for them.
std::string folder;
int syncMs = 0;

// FUSE gives paths from the root of the mount, beginning with a slash, so joining is enough:
// `/tmp/disk` and `/a/b` make `/tmp/disk/a/b`.
std::string inside(const char* path) {
    return folder + path;
}

// System calls report failure as -1 with the reason in `errno`, while FUSE expects the reason
// itself as a negative number: ENOENT, which is 2, becomes -2. Other values, such as a count of
// bytes read, pass unchanged. Nothing may touch `errno` between the call and this.
int result(int returned) {
    return returned < 0 ? -errno : returned;
}

void takeTime() {
    std::this_thread::sleep_for(std::chrono::milliseconds(syncMs));
}

// An open file is asked through its handle, which stays right after a rename or removal. By path,
// `lstat` describes a link itself and not its target.
int onGetattr(const char* path, struct stat* status, fuse_file_info* file) {
    return result(file ? fstat(static_cast<int>(file->fh), status) : lstat(inside(path).c_str(), status));
}

int onReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
    DIR* entries = opendir(inside(path).c_str());
    if (!entries)
        return -errno;
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status {};
        status.st_ino = entry->d_ino;
        // Moves the entry's type to where a file mode holds it: a folder's 4 becomes octal 040000.
        // The permission bits stay zero here.
        status.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        // An offset of 0 tells FUSE that the whole folder is listed in one call.
        fill(buffer, entry->d_name, &status, 0, static_cast<fuse_fill_dir_flags>(0));
    }
    closedir(entries);
    return 0;
}

// The handle kept in `fh` is what reading, writing and syncing use later, until `onRelease` closes
// it.
int onOpen(const char* path, fuse_file_info* file) {
    const int handle = ::open(inside(path).c_str(), file->flags);
    file->fh = static_cast<uint64_t>(handle);
    return handle < 0 ? -errno : 0;
}

int onCreate(const char* path, mode_t mode, fuse_file_info* file) {
    const int handle = ::open(inside(path).c_str(), file->flags, mode);
    file->fh = static_cast<uint64_t>(handle);
    return handle < 0 ? -errno : 0;
}

int onRead(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    return result(static_cast<int>(pread(static_cast<int>(file->fh), buffer, size, offset)));
}

int onWrite(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    return result(static_cast<int>(pwrite(static_cast<int>(file->fh), buffer, size, offset)));
}

int onRelease(const char*, fuse_file_info* file) {
    close(static_cast<int>(file->fh));
    return 0;
}

// Only the syncs wait; reads and writes go at the speed of the folder beneath.
int onFsync(const char*, int, fuse_file_info* file) {
    takeTime();
    return result(::fsync(static_cast<int>(file->fh)));
}

// No callback opens folders, so there is no handle to sync, and only the time is taken.
int onFsyncdir(const char*, int, fuse_file_info*) {
    takeTime();
    return 0;
}

// Called when a descriptor is closed. Writes have already gone through `pwrite`, so nothing is
// held back here.
int onFlush(const char*, fuse_file_info*) {
    return 0;
}

int onMkdir(const char* path, mode_t mode) {
    return result(::mkdir(inside(path).c_str(), mode));
}

int onRmdir(const char* path) {
    return result(::rmdir(inside(path).c_str()));
}

int onUnlink(const char* path) {
    return result(::unlink(inside(path).c_str()));
}

int onRename(const char* from, const char* to, unsigned int flags) {
    // Plain `rename` cannot honour flags such as one that forbids replacing the target, so they
    // are refused and not ignored.
    return flags ? -EINVAL : result(::rename(inside(from).c_str(), inside(to).c_str()));
}

int onChmod(const char* path, mode_t mode, fuse_file_info* file) {
    return result(file ? fchmod(static_cast<int>(file->fh), mode) : ::chmod(inside(path).c_str(), mode));
}

int onTruncate(const char* path, off_t size, fuse_file_info* file) {
    return result(file ? ftruncate(static_cast<int>(file->fh), size) : ::truncate(inside(path).c_str(), size));
}

int onUtimens(const char* path, const timespec times[2], fuse_file_info*) {
    return result(utimensat(AT_FDCWD, inside(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int onAccess(const char* path, int mask) {
    return result(::access(inside(path).c_str(), mask));
}

} // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        fprintf(stderr, "usage: slow-disk FOLDER MOUNTPOINT SYNC_MS\n");
        return 2;
    }
    folder = arguments[1];
    syncMs = std::atoi(arguments[3]);
    fuse_operations operations{};
    operations.getattr = onGetattr;
    operations.readdir = onReaddir;
    operations.open = onOpen;
    operations.create = onCreate;
    operations.read = onRead;
    operations.write = onWrite;
    operations.release = onRelease;
    operations.fsync = onFsync;
    operations.fsyncdir = onFsyncdir;
    operations.flush = onFlush;
    operations.mkdir = onMkdir;
    operations.rmdir = onRmdir;
    operations.unlink = onUnlink;
    operations.rename = onRename;
    operations.chmod = onChmod;
    operations.truncate = onTruncate;
    operations.utimens = onUtimens;
    operations.access = onAccess;
    // FUSE sees `slow-disk MOUNTPOINT -f -o default_permissions`, since the folder and the time
    // are no arguments of its own. `-f` keeps it in the foreground, and the last option has the
    // kernel check file modes.
    std::vector<char*> options = {arguments[0], arguments[2], const_cast<char*>("-f"), const_cast<char*>("-o"),
                                  const_cast<char*>("default_permissions")};
    return fuse_main(static_cast<int>(options.size()), options.data(), &operations, nullptr);
}
