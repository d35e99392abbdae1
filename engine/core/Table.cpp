/*
 * Gives read access to property lists through light handles that point into a shared, parsed
 * document. Loading goes through a cache by file name, which may be fed by files parsed ahead of
 * time. Looking up an absent entry yields a handle without a value that remembers its path, so
 * lookups can be chained without checks. The mistake surfaces when a single value is read: it is
 * logged with that path, and a neutral value is answered.
 */
#include "engine/core/Table.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/io/Files.h"

namespace engine {

struct Table::Document {
    std::string name;
    // Handles keep raw pointers into this tree, so it must not be altered or moved once a table
    // has been made from it.
    Value root;
    /// A rule may read the same bad entry every frame; one line about it is enough.
    mutable std::set<std::pair<const Value*, std::string>> complaints;
};

namespace {

std::map<std::string, Table>& loaded() {
    static auto* tables = new std::map<std::string, Table>;
    return *tables;
}

// Goes up when a table is provided or all are forgotten, so a changed number means that data taken
// from tables earlier may be stale. An ordinary load leaves it alone.
std::uint64_t& generationNow() {
    static std::uint64_t generation = 0;
    return generation;
}

/// Changes whenever the file is replaced or written to.
using Stamp = std::tuple<dev_t, ino_t, off_t, long, long, long, long>;

std::optional<Stamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return Stamp{status.st_dev,          status.st_ino,         status.st_size,        status.st_mtim.tv_sec,
                 status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// A parsed file waiting for its first load, with the path and stamp that show whether it is still
// current.
struct ParsedAhead {
    std::string path;
    Stamp stamp;
    Value root;
};

std::map<std::string, ParsedAhead, std::less<>>& parsedAhead() {
    static auto* tables = new std::map<std::string, ParsedAhead, std::less<>>;
    return *tables;
}

std::optional<Value> takeParsedAhead(const std::string& file) {
    auto& ahead = parsedAhead();
    const auto found = ahead.find(file);
    if (found == ahead.end()) return std::nullopt;
    ParsedAhead taken = std::move(found->second);
    ahead.erase(found);
    // The entry is already removed, so an outdated one is not tried again. It is refused if the
    // name now leads to another path, or if the file was touched since parsing.
    if (taken.path != files::fullPath(file) || stampOf(taken.path) != taken.stamp) return std::nullopt;
    return std::move(taken.root);
}

/// The keys from `from` down to `to`, each followed by a slash.
std::optional<std::string> pathBetween(const Value& from, const Value* to) {
    // Compares addresses, not contents, because equal values may occur in several places. For the
    // third item of a list under "doors" the answer is "doors/2/".
    if (&from == to) return "";
    for (std::size_t i = 0; i < from.items().size(); ++i) {
        if (const auto rest = pathBetween(from.items()[i], to)) {
            return (from.isMap() ? from.keys()[i] : std::to_string(i)) + "/" + *rest;
        }
    }
    return std::nullopt;
}

template <class T>
std::vector<T> collect(const Table& table, T (Table::*read)() const) {
    std::vector<T> values;
    // An entry that is no single value is logged and still adds a neutral element, so positions in
    // the result match those in the table.
    for (const Table entry : table) values.push_back((entry.*read)());
    return values;
}

}  // namespace

Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table Table::load(const std::string& file) {
    // One lookup both finds a cached table and reserves the place for a new one. An absent file is
    // cached too, so it is neither searched for nor reported again until the cache is cleared.
    const auto [entry, isNew] = loaded().try_emplace(file);
    if (!isNew) return entry->second;
    if (std::optional<Value> ready = takeParsedAhead(file)) {
        entry->second = of(std::move(*ready), file);
    } else {
        if (!files::exists(file)) reportMissing("table", file);
        entry->second = loadOptional(file);
    }
    return entry->second;
}

// Parses files without entering them in the cache; load later decides whether the result still
// holds. Names that are not found, cannot be read or do not parse are skipped silently, and load
// then deals with them in the usual way.
void Table::parseAhead(const std::vector<std::string>& files, const std::vector<std::string>& searchPaths) {
    const std::vector<std::string> folders = files::lookupFolders(searchPaths);
    for (const std::string& file : files) {
        if (loaded().contains(file)) continue;
        const std::string path = files::fullPathIn(folders, file);
        // The stamp is taken before reading and compared after it, so that bytes and stamp belong
        // to the same state of the file.
        const std::optional<Stamp> before = path.empty() ? std::nullopt : stampOf(path);
        const std::optional<std::string> bytes = before ? files::read(path) : std::nullopt;
        // A file that changed while it was read is left to `load`.
        if (!bytes || stampOf(path) != before) continue;
        if (std::optional<Value> root = files::tryParsePropertyList(*bytes))
            parsedAhead().insert_or_assign(file, ParsedAhead{path, *before, std::move(*root)});
    }
}

Table Table::loadOptional(const std::string& file) { return of(files::readPropertyList(file), file); }

Table Table::of(Value root, std::string name) {
    Table table;
    table.document_ = std::make_shared<Document>(std::move(name), std::move(root));
    // The pointer leads into the document that the table itself holds, so copies stay valid. A
    // null root sets no pointer, and the table then reads as missing.
    if (!table.document_->root.isNull()) table.value_ = &table.document_->root;
    return table;
}

void Table::provide(const std::string& file, Value root) {
    // Replaces a cached table of this name. Handles given out before keep the old document alive
    // and go on reading it.
    loaded()[file] = of(std::move(root), file);
    ++generationNow();
}

void Table::forgetAll() {
    loaded().clear();
    parsedAhead().clear();
    ++generationNow();
}

std::uint64_t Table::generation() { return generationNow(); }

bool Table::isList() const { return value_ && value_->isList(); }
bool Table::isMap() const { return value_ && value_->isMap(); }
int Table::size() const { return value_ ? static_cast<int>(value_->items().size()) : 0; }
int Table::intKey() const { return Value(key_).asInt(); }

const std::vector<std::string>& Table::keys() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<std::string> none;
    return value_ ? value_->keys() : none;
}

Table Table::child(const Value* value, std::string key) const {
    Table entry;
    entry.document_ = document_;
    entry.value_ = value;
    entry.parent_ = value_ ? value_ : parent_;
    // Below a missing entry the parent stays the last value that exists and the key grows. If the
    // root lacks "doors", then ["doors"]["2"] has the root as parent and "doors/2" as key, which
    // is what the log line shows.
    entry.key_ = value_ || key_.empty() ? std::move(key) : key_ + "/" + key;
    return entry;
}

Table Table::operator[](std::string_view key) const {
    return child(value_ ? value_->find(key) : nullptr, std::string(key));
}

Table Table::operator[](int indexOrKey) const {
    // In a list the number is a position; otherwise it is looked up as text, so 10 finds the key
    // "10" of a map, not its eleventh entry.
    return isList() ? entryAt(indexOrKey) : (*this)[std::to_string(indexOrKey)];
}

Table Table::entryAt(int position) const {
    if (position < 0 || position >= size()) return child(nullptr, std::to_string(position));
    return child(&value_->items()[position], isMap() ? value_->keys()[position] : std::to_string(position));
}

void Table::complain(std::string_view problem) const {
    // The pair of parent and key names the entry even when it has no value, and inserting it fails
    // from the second time on, which keeps the log to one line for each entry.
    if (!document_ || !document_->complaints.emplace(parent_, key_).second) return;
    logError("{}: {}{} {}", document_->name, pathBetween(document_->root, parent_).value_or(""), key_, problem);
}

const Value& Table::leaf() const {
    static const Value neutral;
    // Lists, maps and missing entries fall through to a shared null value, whose conversions
    // supply the result, so readers always get an answer.
    if (value_ && !isList() && !isMap()) return *value_;
    complain(value_ ? "is not a single value" : "is missing");
    return neutral;
}

bool Table::asBool() const { return leaf().asBool(); }
int Table::asInt() const { return leaf().asInt(); }
std::int64_t Table::asInt64() const { return leaf().asInt64(); }
float Table::asFloat() const { return leaf().asFloat(); }
double Table::asDouble() const { return leaf().asDouble(); }
std::string Table::asString() const { return leaf().asString(); }
std::vector<int> Table::asInts() const { return collect(*this, &Table::asInt); }
std::vector<float> Table::asFloats() const { return collect(*this, &Table::asFloat); }
std::vector<std::string> Table::asStrings() const { return collect(*this, &Table::asString); }

}  // namespace engine
