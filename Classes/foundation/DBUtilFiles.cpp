#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/DBUtil.h"
#include "foundation/DatabaseFile.h"

using database_file::FileState;

namespace {

/// What stands in the way of using the file; empty when nothing does. It looks through the connection that the game
/// keeps, since keying another one would derive the page key once more.
std::string findFault(const std::string& path) {
    struct KeptAccess {
        explicit KeptAccess(const std::string& path) : opened(DBUtil::initDB(path)) {}
        ~KeptAccess() { DBUtil::closeDB(); }
        int opened;
    } access(path);
    return database_file::faultOf(DBUtil::pDB, access.opened);
}

/// The schema's entries of one save: type, name and table, without those that SQLite keeps for itself.
sql::Rows schemaOf(const std::string& path) {
    if (DBUtil::initDB(path) != SQLITE_OK) {
        DBUtil::closeDB();
        return {};
    }
    sql::Rows entries =
        DBUtil::trySearchData(
            "select type, name, tbl_name from sqlite_master where name not like 'sqlite\\_%' escape '\\'")
            .value_or(sql::Rows{});
    DBUtil::closeDB();
    return entries;
}

}  // namespace

bool DBUtil::keepOnlyGameSchema(const std::string& path, const std::set<std::string, std::less<>>& gameTables,
                                const std::map<std::string, std::string, std::less<>>& gameIndexes) {
    const auto isForeign = [&](const sql::Row& entry) {
        const std::string& type = entry.getString("type");
        const std::string& name = entry.getString("name");
        if (type == "table") return !gameTables.contains(name);
        if (type != "index") return true;
        // The game's index only on the table that it belongs to.
        const auto declared = gameIndexes.find(name);
        return declared == gameIndexes.end() || declared->second != entry.getString("tbl_name");
    };
    const sql::Rows entries = schemaOf(path);
    sql::Statements drops;
    // Triggers go first, so that nothing planted runs while the rest is dropped.
    for (const bool triggers : {true, false}) {
        for (const sql::Row& entry : entries) {
            const std::string& type = entry.getString("type");
            if ((type == "trigger") != triggers || !isForeign(entry)) continue;
            const std::string& name = entry.getString("name");
            engine::logError("The downloaded save {} holds the {} {}, which is not the game's: it is dropped", path,
                             type, engine::printable(name));
            drops.push_back(fmt::format("drop {} if exists {};", type, sql::quoteName(name)));
        }
    }
    if (drops.empty()) return true;
    const int opened = initDB(path);
    const bool dropped = opened == SQLITE_OK && excSqlTogether(drops);
    closeDB();
    return dropped && std::ranges::none_of(schemaOf(path), isForeign);
}

std::string DBUtil::pageKey() { return engine::bridge::getSetting("pageKey"); }

int DBUtil::setUpDB(const std::string& path) {
    // Without a key the codec would write the save in the clear.
    if (pageKey().find_first_not_of(" \t") == std::string::npos) {
        engine::logError("{} is left alone: there is no page key, since the setting pageKey is empty or blank", path);
        return SQLITE_AUTH;
    }
    const FileState state = database_file::stateOf(path);
    if (state == FileState::Encrypted) return SQLITE_NOTADB;

    // A connection that was kept to the file would now read it with the wrong key, or none.
    releaseFiles();
    int result = state == FileState::Plain ? database_file::changeKey(path, {}, pageKey()) : SQLITE_OK;
    // A new file gets its first encrypted page from this table, and a plain one may hold it from a broken start.
    if (result == SQLITE_OK) result = writeFirstPage(path);
    if (result == SQLITE_OK && database_file::stateOf(path) != FileState::Encrypted) result = SQLITE_ERROR;
    if (result != SQLITE_OK) engine::logError("{} could not be encrypted: {}", path, sqlite3_errstr(result));
    return result;
}

void DBUtil::deleteDBKey(const std::string& path, const void* key, int keyLength) {
    releaseFiles();
    database_file::changeKey(path, {static_cast<const char*>(key), static_cast<std::size_t>(keyLength)}, {});
}

bool DBUtil::isUsable(const std::string& path) {
    std::optional<std::string> checkedAhead = keepOpenedAhead(path);
    const std::string fault = checkedAhead ? std::move(*checkedAhead) : findFault(path);
    if (fault.empty()) return true;
    engine::logError("The save {} cannot be used: {}. It is left as it is.", path, fault);
    // Nor is a connection that cannot use it kept.
    DBUtil::releaseFiles();
    return false;
}
