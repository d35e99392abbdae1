#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

/// Opening one database file with its page key; what `DBUtil` stands on.
namespace database_file {

struct Closer {
    void operator()(sqlite3* connection) const;
};
using Handle = std::unique_ptr<sqlite3, Closer>;

enum class FileState { Empty, Plain, Encrypted };

/// How long a statement waits for a lock that another connection or process holds on the file before it fails: long
/// enough for another's short transaction, short enough that the player is told rather than left waiting.
inline constexpr std::chrono::milliseconds kLockWait{3000};
/// The wait of every connection, `kLockWait` unless a test has shortened it; a change holds at once for the
/// connections that are open already.
std::chrono::milliseconds lockWait();
void setLockWait(std::chrono::milliseconds wait);
/// The wait for a file runs from the first statement that found it locked, for all the statements on it after that,
/// on any connection: once it has passed, each fails at once, so that an operation that reads a great deal is not held
/// up seconds for each read. Only a statement that took a lock of the file, and so found it free, ends that
/// (`lockSeenFree`); one that took none, as the opening of a savepoint, tells nothing. A lock found again after the
/// statements have left the file alone for longer than the wait is waited for anew.
///
/// A write waits on a wait of its own, since another program's write under way keeps out the writers but lets the
/// readers go on: a read that finds the file free ends only the wait of the reads, and only a write lock taken ends
/// that of the writes (`lockSeenFree` with `Lock::Writing`). A lock that keeps the reads out keeps the writes out as
/// well, so a write waits no longer than the reads have waited.
void lockSeenFree(std::string_view path);
/// What the statements run on this thread wait for, when the file is locked: the lock for reading (as ever, outside
/// a `Wanting`), the lock for writing, or none at all (`Asking`), for a read that only asks whether the file can be
/// read once a write lock could not be had within the wait.
enum class Lock { Reading, Writing, Asking };
void lockSeenFree(std::string_view path, Lock taken);
/// Sets what the statements of this thread wait for, for as long as it lives.
class Wanting {
public:
    explicit Wanting(Lock lock);
    ~Wanting();
    Wanting(const Wanting&) = delete;
    Wanting& operator=(const Wanting&) = delete;

private:
    Lock before_;
};
/// How many times the statements on the file began to wait for a lock on it.
unsigned lockWaitsBegun(std::string_view path);

/// What the file's first bytes say of it.
FileState stateOf(const std::string& path);

/// Answers an SQLite result code, and leaves `handle` empty on failure. An empty key opens a plain file. A connection
/// is used by one thread at a time: the engine thread, or another before it hands the connection over.
int open(const std::string& path, std::string_view key, Handle& handle);
/// Sets the library up once a process, as `open` does first; the engine thread calls it before another opens a file.
void setUpLibrary();

/// What stands in the way of using the file that `connection` was opened on, with the result that `open` answered
/// for it; empty when nothing does. It reads the first page, which derives the page key, checks the file and tries a
/// write that it rolls back, so it changes nothing.
std::string faultOf(sqlite3* connection, int openResult);

/// Whether `DBUtil::setUpDB` left an encrypted file: one it made or encrypted, or one that was encrypted already.
bool isSetUp(int setUpResult);

/// Encrypts a plain file (an empty `oldKey`), decrypts one (an empty `newKey`) or changes its key. The codec cannot do
/// that in place: the file is exported beside itself and replaced once that is whole.
int changeKey(const std::string& path, std::string_view oldKey, std::string_view newKey);

/// Whether a result code blames the file or the disk rather than the statement.
bool isStorageFault(int result);

}  // namespace database_file
