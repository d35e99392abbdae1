/*
 * Puts its own functions in place of the calls with which SQLite writes and deletes files. They
 * are plain function pointers that carry no object, so they reach the living tap through
 * `current`.
 */
#include "tests/support/driver/DiskTap.h"

#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include <fmt/format.h>

namespace {

DiskTap* current = nullptr;

ssize_t refuse() {
    errno = ENOSPC;
    return -1;
}

// A write gives only a descriptor, so the path is looked up in /proc. A journal ends in
// ".db-journal" and does not match.
bool isDatabase(int file) {
    char path[4096];
    const ssize_t length = ::readlink(fmt::format("/proc/self/fd/{}", file).c_str(), path, sizeof path);
    return length > 0 && std::string_view(path, static_cast<size_t>(length)).ends_with(".db");
}

// `allowWrite` is asked at every write, `allowWriteToDatabase` only when the first agreed and the
// file is a database.
bool allowed(int file) { return current->allowWrite() && (!isDatabase(file) || current->allowWriteToDatabase()); }

ssize_t tappedWrite(int file, const void* bytes, size_t count) {
    return allowed(file) ? ::write(file, bytes, count) : refuse();
}

ssize_t tappedWriteAt(int file, const void* bytes, size_t count, off_t offset) {
    return allowed(file) ? ::pwrite(file, bytes, count, offset) : refuse();
}

int tappedUnlink(const char* path) {
    const int result = ::unlink(path);
    if (result == 0) current->afterCommit();
    return result;
}

/// Without a name, all calls go back to the system's own.
template <class Call>
void replaceCall(const char* name, Call* call) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(call));
}

}  // namespace

DiskTap::DiskTap() {
    current = this;
    // Which of the three is in use depends on how SQLite was built.
    replaceCall("write", tappedWrite);
    replaceCall("pwrite", tappedWriteAt);
    replaceCall("pwrite64", tappedWriteAt);
    replaceCall("unlink", tappedUnlink);
}

DiskTap::~DiskTap() {
    // The calls go back first: a tapped call after `current` is cleared would go through a null
    // pointer.
    replaceCall<void()>(nullptr, nullptr);
    current = nullptr;
}
