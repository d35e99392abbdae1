#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace engine {

Value::Value() = default;
Value::Value(bool value) : kind_(Kind::Bool), text_(value ? "true" : "false") {}
Value::Value(int value) : Value(std::int64_t{value}) {}
Value::Value(std::int64_t value) : kind_(Kind::Integer), text_(std::to_string(value)) {}
Value::Value(double value) : kind_(Kind::Real), text_(fmt::format("{}", value)) {}
Value::Value(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::list() {
    Value value;
    value.kind_ = Kind::List;
    return value;
}

Value Value::map() {
    Value value;
    value.kind_ = Kind::Map;
    return value;
}

bool Value::asBool() const { return !text_.empty() && text_ != "0" && text_ != "false"; }

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64() const {
    constexpr double kLargest = 9e18;
    if (kind_ == Kind::Bool) return asBool();
    if (kind_ != Kind::Real) return std::strtoll(text_.c_str(), nullptr, 10);
    const double real = asDouble();
    return real == real ? static_cast<std::int64_t>(std::clamp(real, -kLargest, kLargest)) : 0;
}

double Value::asDouble() const { return kind_ == Kind::Bool ? asBool() : std::strtod(text_.c_str(), nullptr); }

const Value* Value::find(std::string_view key) const {
    const auto found = indexByKey_.find(key);
    return found == indexByKey_.end() ? nullptr : &items_[found->second];
}

void Value::append(Value item) {
    if (!isList()) *this = list();
    items_.push_back(std::move(item));
}

void Value::set(std::string key, Value item) {
    if (!isMap()) *this = map();
    const auto [entry, isNew] = indexByKey_.try_emplace(key, items_.size());
    if (!isNew) {
        items_[entry->second] = std::move(item);
        return;
    }
    keys_.push_back(std::move(key));
    items_.push_back(std::move(item));
}

}  // namespace engine
