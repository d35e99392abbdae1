#pragma once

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

/// Answers an SQLite result code, and leaves `handle` empty on failure. An empty key opens a plain file.
int open(const std::string& path, std::string_view key, Handle& handle);

}  // namespace database_file
