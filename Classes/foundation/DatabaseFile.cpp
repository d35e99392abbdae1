#include "foundation/DatabaseFile.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/DBUtil.h"

namespace {

enum class FileState { Empty, Plain, Encrypted };

FileState stateOf(const std::string& path) {
    constexpr std::string_view kPlainHeader{"SQLite format 3\0", 16};
    std::string header(kPlainHeader.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (file.gcount() == 0) return FileState::Empty;
    return header == kPlainHeader ? FileState::Plain : FileState::Encrypted;
}

int runOn(const std::string& path, std::string_view key, const std::string& statements) {
    database_file::Handle handle;
    const int result = database_file::open(path, key, handle);
    return result != SQLITE_OK ? result : sqlite3_exec(handle.get(), statements.c_str(), nullptr, nullptr, nullptr);
}

/// The codec cannot add or remove a key in place. The file is exported beside itself and replaced once that is whole.
int changeKey(const std::string& path, std::string_view oldKey, std::string_view newKey) {
    const std::string exported = path + ".export";
    std::remove(exported.c_str());
    int result = runOn(path, oldKey,
                       "attach database " + sql::quote(exported) + " as exported key " + sql::quote(newKey) +
                           "; select sqlcipher_export('exported'); detach database exported;");
    if (result == SQLITE_OK && std::rename(exported.c_str(), path.c_str()) != 0) result = SQLITE_IOERR;
    if (result != SQLITE_OK) std::remove(exported.c_str());
    return result;
}

/// What stands in the way of using the file; empty when nothing does. It looks through the connection that the game
/// keeps, since keying another one would derive the page key once more.
std::string findFault(const std::string& path) {
    struct KeptAccess {
        explicit KeptAccess(const std::string& path) : opened(DBUtil::initDB(path)) {}
        ~KeptAccess() { DBUtil::closeDB(); }
        int opened;
    } access(path);
    int result = access.opened;
    const auto run = [&](const char* statements, DBUtil::RowReader reader = nullptr) {
        if (result == SQLITE_OK) result = sqlite3_exec(DBUtil::pDB, statements, reader, nullptr, nullptr);
        return result == SQLITE_OK;
    };
    const auto stopAtFinding = [](void*, int, char** values, char**) { return std::strcmp(values[0], "ok"); };

    if (!run("select count(*) from sqlite_master") && result == SQLITE_NOTADB)
        return "it was written with another page key, or its beginning is damaged";
    if (result != SQLITE_OK && result != SQLITE_CORRUPT)
        return fmt::format("it cannot be read ({})", sqlite3_errstr(result));
    if (!run("pragma quick_check", stopAtFinding)) return "it is damaged";
    if (!run("begin; create table probe(tid integer); rollback"))
        return fmt::format("it or its folder cannot be written to ({})", sqlite3_errstr(result));
    return {};
}

}  // namespace

void database_file::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

int database_file::open(const std::string& path, std::string_view key, Handle& handle) {
    // Nobody reads the library's memory statistics, and keeping them takes a lock for every allocation.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

    // Only the game's own thread uses a connection, so the library need not lock it around every call: binding a
    // row's values and stepping took a lock each.
    sqlite3* connection = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &connection,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    handle.reset(connection);
    if (result == SQLITE_OK && !key.empty()) result = sqlite3_key(connection, key.data(), static_cast<int>(key.size()));
    if (result != SQLITE_OK) handle.reset();
    return result;
}

bool database_file::isSetUp(int setUpResult) { return setUpResult == SQLITE_OK || setUpResult == SQLITE_NOTADB; }

bool database_file::isUsable(const std::string& path) {
    const std::string fault = findFault(path);
    if (fault.empty()) return true;
    engine::logError("The save {} cannot be used: {}. It is left as it is.", path, fault);
    // Nor is a connection that cannot use it kept.
    DBUtil::releaseFiles();
    return false;
}

bool database_file::isStorageFault(int result) {
    return result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_READONLY || result == SQLITE_CANTOPEN ||
           result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

std::string DBUtil::pageKey() { return engine::bridge::getSetting("pageKey"); }

int DBUtil::setUpDB(const std::string& path) {
    // Without a key the codec would write the save in the clear.
    if (pageKey().find_first_not_of(" \t") == std::string::npos) {
        engine::logError("{} is left alone: there is no page key, since the setting pageKey is empty or blank", path);
        return SQLITE_AUTH;
    }
    const FileState state = stateOf(path);
    if (state == FileState::Encrypted) return SQLITE_NOTADB;

    // A connection that was kept to the file would now read it with the wrong key, or none.
    releaseFiles();
    int result = state == FileState::Plain ? changeKey(path, {}, pageKey()) : SQLITE_OK;
    // A new file gets its first encrypted page from this table, and a plain one may hold it from a broken start.
    if (result == SQLITE_OK) {
        result = initDB(path);
        if (result == SQLITE_OK)
            result = updateData("begin; create table if not exists test(tid integer); drop table test; commit;");
        closeDB();
    }
    if (result == SQLITE_OK && stateOf(path) != FileState::Encrypted) result = SQLITE_ERROR;
    if (result != SQLITE_OK) engine::logError("{} could not be encrypted: {}", path, sqlite3_errstr(result));
    return result;
}

void DBUtil::deleteDBKey(const std::string& path, const void* key, int keyLength) {
    releaseFiles();
    changeKey(path, {static_cast<const char*>(key), static_cast<std::size_t>(keyLength)}, {});
}
