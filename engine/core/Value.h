#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A property-list value. Leaves convert freely: a text reads as the number its leading digits spell.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value list();
    static Value map();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    const std::string& asString() const { return text_; }

    /// The elements of a list, or the values of a map in the order of `keys`.
    const std::vector<Value>& items() const;
    /// In the order they were added, which is the order of the file.
    const std::vector<std::string>& keys() const;
    const Value* find(std::string_view key) const;

    void append(Value item);
    void set(std::string key, Value item);
    /// Makes room in a list or a map for so many items.
    void reserve(std::size_t count);

private:
    struct Children;

    Children& children();

    Kind kind_ = Kind::Null;
    std::string text_;
    /// Most values are leaves, which do without.
    std::unique_ptr<Children> children_;
};

}  // namespace engine
