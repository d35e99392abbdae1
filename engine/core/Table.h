#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// A cheap read-only view of a configuration table, or of an entry in it:
///
///     const Table sword = Table::load("equipment.plist")[10000];
///     int price = sword["price"].asInt();    // required: a missing entry is logged and reads as 0
///     int suit = sword["suit"].intOr(0);     // optional: quiet
///     for (const Table bonus : sword["add"]) use(bonus.key(), bonus.asInt());
class Table {
public:
    /// A view of nothing.
    Table();
    Table(const Table&);
    Table(Table&&) noexcept;
    Table& operator=(const Table&);
    Table& operator=(Table&&) noexcept;
    ~Table();

    /// Parsed once and shared. A missing or broken file is reported and reads as an empty table.
    static Table load(const std::string& file);
    /// Reads and parses these files now, looked for in the search paths given, for `load` to take later: it takes one
    /// only while its name leads to that file, unchanged since. Any other, or one that could not be read or parsed, it
    /// reads as always. For a thread that would otherwise wait.
    static void parseAhead(const std::vector<std::string>& files, const std::vector<std::string>& searchPaths);
    /// Quiet about a missing file, and read afresh each time.
    static Table loadOptional(const std::string& file);
    /// A table that is not a file's.
    static Table of(Value root, std::string name = "table");
    /// Makes `load(file)` answer `root`; for tests.
    static void provide(const std::string& file, Value root);
    /// The loaded tables, and those parsed ahead.
    static void forgetAll();
    /// Counts the calls of `provide` and `forgetAll`. While it stays the same, a table once had from `load` is still
    /// the one that `load` would answer, so one kept by its user needs no second look.
    static std::uint64_t generation();

    /// Whether this entry exists.
    explicit operator bool() const { return value_ != nullptr; }
    bool isList() const;
    bool isMap() const;
    int size() const;
    bool empty() const { return size() == 0; }

    /// Never fails: a missing entry is a view that tests false.
    Table operator[](std::string_view key) const;
    Table operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// A list's element, or a map's entry under the decimal key.
    Table operator[](int indexOrKey) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    bool has(int indexOrKey) const { return static_cast<bool>((*this)[indexOrKey]); }

    /// The key (or index) under which this entry lies in its parent.
    const std::string& key() const { return key_; }
    int intKey() const;
    /// A map's keys in file order.
    const std::vector<std::string>& keys() const;

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    std::vector<int> asInts() const;
    std::vector<float> asFloats() const;
    std::vector<std::string> asStrings() const;

    bool boolOr(bool fallback) const { return *this ? asBool() : fallback; }
    int intOr(int fallback) const { return *this ? asInt() : fallback; }
    float floatOr(float fallback) const { return *this ? asFloat() : fallback; }
    std::string stringOr(std::string fallback) const { return *this ? asString() : fallback; }

    /// Null for a missing entry.
    const Value* value() const { return value_; }

    /// Walks a list's elements or a map's entries in file order.
    struct Iterator {
        const Table* table;
        int index;
        Table operator*() const { return table->entryAt(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    Table entryAt(int position) const;

private:
    struct Document;

    Table child(const Value* value, std::string key) const;
    const Value& leaf() const;
    void complain(std::string_view problem) const;

    std::shared_ptr<const Document> document_;
    const Value* value_ = nullptr;
    /// The deepest entry on the way here that exists, to say where a missing one was looked for.
    const Value* parent_ = nullptr;
    std::string key_;
};

}  // namespace engine
