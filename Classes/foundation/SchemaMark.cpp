#include "foundation/SchemaMark.h"

#include <fmt/format.h>

#include "foundation/Sql.h"

namespace schema_mark {

std::int32_t stored() {
    const std::optional<sql::Row> row = sql::firstRow("pragma user_version");
    return row ? row->getInt("user_version") : 0;
}

bool store(std::int32_t mark) { return sql::run(fmt::format("pragma user_version = {}", mark)); }

void clear() { store(0); }

}  // namespace schema_mark
