#include "foundation/SchemaMark.h"

#include <fmt/format.h>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"

namespace schema_mark {
namespace {

constexpr const char* kClearing = "pragma user_version = 0";

}  // namespace

std::int32_t stored() {
    const std::optional<sql::Row> row = sql::firstRow("pragma user_version");
    // SQLite starts new files at 0, so unmarked and unreadable look alike.
    return row ? row->getInt("user_version") : 0;
}

bool store(std::int32_t mark) { return sql::run(fmt::format("pragma user_version = {}", mark)); }

bool clear() { return store(0); }

bool clear(std::string_view fileName) {
    // Must outlive the statement below.
    const sql::Access access(fileName);
    return DBUtil::excSql(kClearing);
}

}  // namespace schema_mark
