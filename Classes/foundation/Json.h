#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A parsed JSON value that is safe on any input: a member of the wrong type counts as missing,
/// and every member of a missing value is missing. Copies are cheap.
///
///     const int id = Json::parse(body)["data"]["pk"].asInt().value_or(0);
class Json {
public:
    Json() = default;
    static Json parse(std::string_view text);  ///< missing when the text is no JSON

    explicit operator bool() const { return node_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view member) const;
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;

    std::optional<bool> asBool() const;
    std::optional<int> asInt() const;
    /// A count that a service sends: a whole number from 0 up. A negative or any other value is no count.
    std::optional<int> asCount() const;
    std::optional<long long> asLong() const;
    std::optional<double> asDouble() const;  ///< any number
    std::optional<std::string> asString() const;

    std::string dump() const;  ///< compact; empty when missing

private:
    struct Node;
    class Builder;

    template <class T>
    const T* held() const;

    std::shared_ptr<const Node> node_;
};

/// Writes a compact JSON object, members in the order given: `JsonObject().add("id", 7).add("name", name).dump()`.
class JsonObject {
public:
    JsonObject& add(std::string_view name, std::string_view text);
    JsonObject& add(std::string_view name, const char* text) { return add(name, std::string_view(text)); }
    JsonObject& add(std::string_view name, bool flag) { return addRaw(name, flag ? "true" : "false"); }
    JsonObject& add(std::string_view name, int number) { return addRaw(name, std::to_string(number)); }
    JsonObject& add(std::string_view name, long long number) { return addRaw(name, std::to_string(number)); }
    JsonObject& add(std::string_view name, const JsonObject& object) { return addRaw(name, object.dump()); }
    JsonObject& add(std::string_view name, const std::vector<JsonObject>& objects);
    JsonObject& addRaw(std::string_view name, std::string_view json);

    std::string dump() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

/// Writes a compact JSON array, elements in the order given: `JsonArray().add("atk").add(12.0).dump()`.
class JsonArray {
public:
    JsonArray& add(std::string_view text);
    JsonArray& add(double number);
    bool empty() const { return elements_.empty(); }
    std::string dump() const { return "[" + elements_ + "]"; }

private:
    JsonArray& addRaw(std::string_view json);

    std::string elements_;
};
