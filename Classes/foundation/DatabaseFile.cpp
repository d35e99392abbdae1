#include "foundation/DatabaseFile.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "foundation/SqlStatements.h"

namespace {

/// Read by the thread that opens the save ahead too.
std::atomic<std::chrono::milliseconds::rep> lockWaitMs{database_file::kLockWait.count()};

constexpr std::chrono::milliseconds kLockPoll{5};

/// One wait for a lock of a file.
struct Wait {
    /// When the statements began to find the file locked, on the steady clock; 0 while it was last found free.
    std::atomic<std::int64_t> lockedSinceUs{0};
    /// When a statement last found it locked.
    std::atomic<std::int64_t> lastFoundLockedUs{0};
};

/// The waits for the locks of one file, shared by its connections, which the thread that opens the save ahead uses
/// too: for reading, and for writing.
struct FileWait {
    Wait reading, writing;
    std::atomic<unsigned> waitsBegun{0};
};

std::mutex fileWaitsGuard;
/// Never erased, so that a connection's handler may keep its file's wait for as long as it lives.
std::map<std::string, std::unique_ptr<FileWait>, std::less<>> fileWaits;

FileWait& waitOf(std::string_view path) {
    const std::lock_guard guard(fileWaitsGuard);
    auto known = fileWaits.find(path);
    if (known == fileWaits.end()) known = fileWaits.emplace(std::string(path), std::make_unique<FileWait>()).first;
    return *known->second;
}

std::int64_t steadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

thread_local database_file::Lock wanted = database_file::Lock::Reading;

/// When the wait that this statement belongs to began: with the first statement to find the file locked, or anew when
/// the statements left it alone for longer than the wait. Only the first of those counts a wait begun, unless
/// `counted` is false.
std::int64_t waitingSince(FileWait& file, Wait& wait, std::int64_t now, std::int64_t limit, bool counted = true) {
    const std::int64_t lastFound = wait.lastFoundLockedUs.exchange(now);
    std::int64_t since = wait.lockedSinceUs.load();
    if (since == 0 || now - lastFound > limit) {
        since = now;
        wait.lockedSinceUs.store(now);
        if (counted) ++file.waitsBegun;
    }
    return since;
}

/// The start of the wait of the reads, while it lasts; 0 otherwise.
std::int64_t readersWaitingSince(const FileWait& file, std::int64_t now, std::int64_t limit) {
    const std::int64_t since = file.reading.lockedSinceUs.load();
    return since != 0 && now - file.reading.lastFoundLockedUs.load() <= limit ? since : 0;
}

/// Called by SQLite while a lock that the statement needs is held elsewhere: waits a little each time, until the wait
/// that began with the first statement to find the file locked has passed.
int waitForLock(void* opened, int) {
    FileWait& file = *static_cast<FileWait*>(opened);
    const std::int64_t now = steadyUs();
    const std::int64_t limit = lockWaitMs.load(std::memory_order_relaxed) * 1000;
    std::int64_t since = 0;
    switch (wanted) {
        case database_file::Lock::Reading: since = waitingSince(file, file.reading, now, limit); break;
        case database_file::Lock::Writing: {
            // The reads that find the file locked find it locked for a write too: their wait is the write's.
            const std::int64_t readers = readersWaitingSince(file, now, limit);
            since = waitingSince(file, file.writing, now, limit, readers == 0);
            if (readers != 0 && readers < since) since = readers;
            break;
        }
        case database_file::Lock::Asking: {
            // Asked once the write lock could not be had within the wait: the reads that follow wait no more either.
            const std::int64_t writers = file.writing.lockedSinceUs.load();
            waitingSince(file, file.reading, now, limit, false);
            if (writers != 0 && writers < file.reading.lockedSinceUs.load()) file.reading.lockedSinceUs.store(writers);
            return 0;
        }
    }
    if (now - since >= limit) return 0;
    std::this_thread::sleep_for(kLockPoll);
    return 1;
}

int runOn(const std::string& path, std::string_view key, const std::string& statements) {
    database_file::Handle handle;
    const int result = database_file::open(path, key, handle);
    return result != SQLITE_OK ? result : sqlite3_exec(handle.get(), statements.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

database_file::FileState database_file::stateOf(const std::string& path) {
    constexpr std::string_view kPlainHeader{"SQLite format 3\0", 16};
    std::string header(kPlainHeader.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (file.gcount() == 0) return FileState::Empty;
    return header == kPlainHeader ? FileState::Plain : FileState::Encrypted;
}

int database_file::changeKey(const std::string& path, std::string_view oldKey, std::string_view newKey) {
    const std::string exported = path + ".export";
    std::remove(exported.c_str());
    int result = runOn(path, oldKey,
                       "attach database " + sql::quote(exported) + " as exported key " + sql::quote(newKey) +
                           "; select sqlcipher_export('exported'); detach database exported;");
    if (result == SQLITE_OK && std::rename(exported.c_str(), path.c_str()) != 0) result = SQLITE_IOERR;
    if (result != SQLITE_OK) std::remove(exported.c_str());
    return result;
}

std::chrono::milliseconds database_file::lockWait() { return std::chrono::milliseconds(lockWaitMs.load()); }
void database_file::setLockWait(std::chrono::milliseconds wait) { lockWaitMs.store(wait.count()); }
void database_file::lockSeenFree(std::string_view path) { lockSeenFree(path, Lock::Reading); }
void database_file::lockSeenFree(std::string_view path, Lock taken) {
    FileWait& file = waitOf(path);
    file.reading.lockedSinceUs.store(0);
    if (taken == Lock::Writing) file.writing.lockedSinceUs.store(0);
}
database_file::Wanting::Wanting(Lock lock) : before_(std::exchange(wanted, lock)) {}
database_file::Wanting::~Wanting() { wanted = before_; }
unsigned database_file::lockWaitsBegun(std::string_view path) { return waitOf(path).waitsBegun.load(); }

void database_file::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void database_file::setUpLibrary() {
    // Nobody reads the library's memory statistics, and keeping them takes a lock for every allocation.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

int database_file::open(const std::string& path, std::string_view key, Handle& handle) {
    setUpLibrary();
    // Only the game's own thread uses a connection, so the library need not lock it around every call: binding a
    // row's values and stepping took a lock each.
    sqlite3* connection = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &connection,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle.reset(connection);
    if (result == SQLITE_OK) sqlite3_busy_handler(connection, waitForLock, &waitOf(path));
    if (result == SQLITE_OK && !key.empty()) result = sqlite3_key(connection, key.data(), static_cast<int>(key.size()));
    if (result != SQLITE_OK) handle.reset();
    return result;
}

std::string database_file::faultOf(sqlite3* connection, int openResult) {
    int result = openResult;
    const auto run = [&](const char* statements, int (*reader)(void*, int, char**, char**) = nullptr) {
        if (result == SQLITE_OK) result = sqlite3_exec(connection, statements, reader, nullptr, nullptr);
        return result == SQLITE_OK;
    };
    const auto stopAtFinding = [](void*, int, char** values, char**) { return std::strcmp(values[0], "ok"); };

    if (!run("select count(*) from sqlite_master") && result == SQLITE_NOTADB)
        return "it was written with another page key, or its beginning is damaged";
    if (result != SQLITE_OK && result != SQLITE_CORRUPT)
        return fmt::format("it cannot be read ({})", sqlite3_errstr(result));
    if (!run("pragma quick_check", stopAtFinding)) return "it is damaged";
    // A write that changes no schema: a schema changed and rolled back would be read anew by the next statement.
    if (!run("begin; pragma user_version = 0; rollback"))
        return fmt::format("it or its folder cannot be written to ({})", sqlite3_errstr(result));
    return {};
}

bool database_file::isSetUp(int setUpResult) { return setUpResult == SQLITE_OK || setUpResult == SQLITE_NOTADB; }

bool database_file::isStorageFault(int result) {
    return result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_READONLY || result == SQLITE_CANTOPEN ||
           result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}
