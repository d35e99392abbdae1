#include "engine/io/Preferences.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::preferences {
namespace {

/// One JSON object of texts, rewritten at every change.
struct Store {
    std::string path;
    std::map<std::string, std::string, std::less<>> entries;
    bool flushed = true;

    void load();
    void finishDraft() const;
    /// Whether the file took it.
    bool save(files::Durability durability);
};

bool parse(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !document.HasParseError() && document.IsObject();
}

Store cached;
/// The scopes of changes made together that are alive, and what they hold back.
int together = 0;
bool changedTogether = false, flushTogether = false;

/// A change goes to the file at once, as a kill must find it there, but for one made together with others.
void changed() {
    if (together > 0)
        changedTogether = true;
    else
        cached.save(files::Durability::Kill);
}

Store& store() {
    const std::string path = files::getWritablePath() + "preferences.json";
    if (cached.path != path) {
        cached = {path};
        cached.load();
    }
    return cached;
}

void Store::load() {
    finishDraft();
    const auto text = files::read(path);
    if (!text) return;
    rapidjson::Document document;
    if (!parse(*text, document)) return logError("{} is damaged; starting without it", path);
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsString()) entries[name.GetString()].assign(value.GetString(), value.GetStringLength());
    }
}

/// A whole draft was to take the file's place, as it would have a moment later; a draft cut short never did.
void Store::finishDraft() const {
    const std::string draft = files::draftOf(path);
    const auto text = files::read(draft);
    if (!text) return;
    rapidjson::Document document;
    std::error_code error;
    if (parse(*text, document))
        std::filesystem::rename(draft, path, error);
    else
        files::remove(draft);
    if (error) logError("cannot put {} in its place: {}", draft, error.message());
}

bool Store::save(files::Durability durability) {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    for (const auto& [name, value] : entries) {
        writer.Key(name.c_str());
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    const bool written = files::write(path, {text.GetString(), text.GetSize()}, durability);
    flushed = written && durability == files::Durability::PowerLoss;
    return written;
}

template <class T, class Read>
T get(std::string_view key, T fallback, Read read) {
    const auto& entries = store().entries;
    const auto found = entries.find(key);
    return found == entries.end() ? fallback : (Value(found->second).*read)();
}

}  // namespace

bool has(std::string_view key) { return store().entries.contains(key); }
bool getBool(std::string_view key, bool fallback) { return get(key, fallback, &Value::asBool); }
int getInt(std::string_view key, int fallback) { return get(key, fallback, &Value::asInt); }
float getFloat(std::string_view key, float fallback) { return get(key, fallback, &Value::asFloat); }
double getDouble(std::string_view key, double fallback) { return get(key, fallback, &Value::asDouble); }
std::string getString(std::string_view key, std::string fallback) { return get(key, fallback, &Value::asString); }

void set(std::string_view key, const Value& value) {
    const auto [entry, isNew] = store().entries.try_emplace(std::string(key));
    if (std::exchange(entry->second, value.asString()) != value.asString() || isNew) changed();
}

void remove(std::string_view key) {
    if (store().entries.erase(std::string(key))) changed();
}

void flush() {
    if (together > 0)
        flushTogether = true;
    else if (!store().flushed)
        cached.save(files::Durability::PowerLoss);
}

void reload() { cached = {}; }

namespace {

/// Ends one scope of changes made together; the outermost writes them. Whether the file took what that write held,
/// true when there was nothing to write.
bool endTogether() {
    if (--together > 0) return false;
    const bool flushing = std::exchange(flushTogether, false);
    if (std::exchange(changedTogether, false))
        return store().save(flushing ? files::Durability::PowerLoss : files::Durability::Kill);
    if (flushing && !store().flushed) return cached.save(files::Durability::PowerLoss);
    return true;
}

}  // namespace

Together::Together() { ++together; }

Together::~Together() { endTogether(); }

Attempt::Attempt() : before_(store().entries) {
    if (together > 0) logError("settings attempted inside changes made together cannot be kept on their own");
    ++together;
}

Attempt::~Attempt() {
    if (kept_) return;
    store().entries = std::move(before_);
    // An attempt never kept ends without a write: memory is as it began.
    if (open_ && --together == 0) changedTogether = flushTogether = false;
}

bool Attempt::keep() {
    if (!open_) return kept_;
    open_ = false;
    const bool outermost = together == 1;
    kept_ = endTogether() && outermost;
    return kept_;
}

}  // namespace engine::preferences
