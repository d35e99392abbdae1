/*
 * Reads JSON text into a tree of values and writes values back as text. The rapidjson reader
 * reports each token to `Builder`, which stacks finished values and folds them into one when their
 * array or object closes. A failed parse, a missing member and a value of another type all give an
 * empty answer, so lookups can be chained and checked once at the end. Writing goes the other way,
 * by joining pieces that are already JSON; `Json::dump` uses `JsonObject` for its objects.
 */
#include "foundation/Json.h"

#include <fmt/core.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <variant>

namespace {

using Elements = std::vector<Json>;
using Members = std::vector<std::pair<std::string, Json>>;

// Arrays and objects count together: the 65th one open at once makes the handler answer false,
// which ends the parse with an error.
constexpr std::size_t kDeepestNesting = 64;

std::string jsonText(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Adds the quotes and escapes. An empty view may hold a null pointer, so a literal stands in
    // for it.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

template <class Value>
std::string listOf(const std::vector<Value>& values) {
    // Needs only a `dump` of its elements, and so serves both `Json` and `JsonObject`.
    std::string list;
    for (const Value& value : values) list += (list.empty() ? "" : ",") + value.dump();
    return "[" + list + "]";
}

template <class T>
std::optional<T> copyOf(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

struct Json::Node {
    // Whole numbers and fractions are held apart, so large whole numbers stay exact. Members are a
    // list, which keeps their order and any repeated name.
    std::variant<std::nullptr_t, bool, long long, double, std::string, Elements, Members> content;
};

/// Gathers the parser's events into values, and refuses nesting deep enough to exhaust the stack.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add({nullptr}); }
    bool Bool(bool flag) { return add({flag}); }
    bool Int(int number) { return Int64(number); }
    bool Uint(unsigned number) { return Int64(number); }
    bool Int64(long long number) { return add({number}); }
    bool Uint64(std::uint64_t number) {
        // 9223372036854775808 is one too large for `long long` and is held as a double, so
        // `asLong` answers none for it.
        return std::in_range<long long>(number) ? Int64(static_cast<long long>(number))
                                                : Double(static_cast<double>(number));
    }
    bool Double(double number) { return add({number}); }
    bool String(const char* text, unsigned length, bool) { return add({std::string(text, length)}); }

    bool StartArray() { return ++depth_ <= kDeepestNesting; }
    bool StartObject() { return StartArray(); }
    bool EndArray(unsigned count) { return add({close(count)}); }
    bool EndObject(unsigned count) {
        // Member names arrive through `String` like values, so {"a":1,"b":2} has left "a", 1, "b",
        // 2 on the stack: two entries for each member, with a text at every even place.
        const Elements namesAndValues = close(2 * count);
        Members members;
        for (std::size_t i = 0; i < namesAndValues.size(); i += 2) {
            members.emplace_back(*namesAndValues[i].asString(), namesAndValues[i + 1]);
        }
        return add({std::move(members)});
    }

    // Valid only after a parse without error, when the one outermost value is left on the stack.
    Json root() const { return values_.back(); }

private:
    bool add(Node node) {
        values_.emplace_back().node_ = std::make_shared<Node>(std::move(node));
        return true;
    }

    // Takes the last `count` values off the stack. For [1,[2,3]] the inner end finds 1, 2, 3 and
    // takes two; `add` then puts the inner array back as one value, and the outer end counts two
    // again.
    Elements close(unsigned count) {
        --depth_;
        Elements inner(values_.end() - count, values_.end());
        values_.resize(values_.size() - count);
        return inner;
    }

    Elements values_;
    std::size_t depth_ = 0;
};

Json Json::parse(std::string_view text) {
    // The stream reads up to a terminating zero, which a view need not have.
    const std::string terminated(text);
    rapidjson::StringStream stream(terminated.c_str());
    Builder builder;
    return rapidjson::Reader().Parse(stream, builder).IsError() ? Json() : builder.root();
}

template <class T>
const T* Json::held() const {
    // Null both for a value without a node and for one of another type; the typed accessors rest
    // on this.
    return node_ ? std::get_if<T>(&node_->content) : nullptr;
}

bool Json::isObject() const { return held<Members>(); }
bool Json::isArray() const { return held<Elements>(); }

Json Json::operator[](std::string_view member) const {
    const Members* all = held<Members>();
    if (!all) return {};
    // The first of several members with the same name is found.
    const auto found = std::ranges::find(*all, member, &Members::value_type::first);
    return found == all->end() ? Json() : found->second;
}

Elements Json::elements() const { return isArray() ? *held<Elements>() : Elements(); }
Members Json::members() const { return isObject() ? *held<Members>() : Members(); }

std::optional<bool> Json::asBool() const { return copyOf(held<bool>()); }
std::optional<long long> Json::asLong() const { return copyOf(held<long long>()); }
std::optional<std::string> Json::asString() const { return copyOf(held<std::string>()); }

std::optional<int> Json::asInt() const {
    const std::optional<long long> number = asLong();
    // A number outside the range of `int`, such as 3000000000, answers none instead of being cut
    // down.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<int> Json::asCount() const {
    const std::optional<int> number = asInt();
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<double> Json::asDouble() const {
    // A number written as 5 is held as a whole number, so that form has to be accepted here as
    // well.
    if (const auto whole = asLong()) return static_cast<double>(*whole);
    return copyOf(held<double>());
}

std::string Json::dump() const {
    if (const auto flag = asBool()) return *flag ? "true" : "false";
    // Must come before `asDouble`, which answers for whole numbers too and would round large ones.
    if (const auto whole = asLong()) return std::to_string(*whole);
    if (const auto real = asDouble()) return fmt::format("{}", *real);
    if (const auto text = asString()) return jsonText(*text);
    if (isArray()) return listOf(elements());
    // A JSON null has a node and is written out; a value without one gives an empty text.
    if (!isObject()) return node_ ? "null" : "";

    JsonObject object;
    // The value is JSON already; `add` would quote it as a text.
    for (const auto& [name, value] : members()) object.addRaw(name, value.dump());
    return object.dump();
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text) { return addRaw(name, jsonText(text)); }

JsonObject& JsonObject::add(std::string_view name, const std::vector<JsonObject>& objects) {
    return addRaw(name, listOf(objects));
}

// Quotes the name but appends `json` as it is, so the caller must pass complete JSON. A repeated
// name is written twice.
JsonObject& JsonObject::addRaw(std::string_view name, std::string_view json) {
    if (!members_.empty()) members_ += ',';
    members_.append(jsonText(name)).append(":").append(json);
    return *this;
}

JsonArray& JsonArray::add(std::string_view text) { return addRaw(jsonText(text)); }

JsonArray& JsonArray::add(double number) { return addRaw(fmt::format("{}", number)); }

// The comma depends on text being there already, so the first element gets none.
JsonArray& JsonArray::addRaw(std::string_view json) {
    if (!elements_.empty()) elements_ += ',';
    elements_.append(json);
    return *this;
}
