/*
 * Holds each scalar as a kind and its text, which the number readers parse anew at each call,
 * while lists and maps keep their items in a separately allocated Children. In a map the index
 * turns a key into a position, and that position serves both the keys and the items. Since set
 * makes room in the index before it looks for a slot, and find turns away maps without keys, a
 * probe never meets an empty index.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace engine {

struct Value::Children {
    static constexpr int kVacant = -1;

    std::vector<Value> items;
    std::vector<std::string> keys;
    /// An open hash table of positions in `keys`, at most half full. The game's tables hold thousands of small maps,
    /// where a node for each key would outweigh the data.
    std::vector<int> index;

    /// The slot that holds the key's position, or the vacant one that would.
    int& slotOf(std::string_view key) {
        // Linear probing, wrapped by the mask, which works because the size is a power of two. The
        // search ends because at least half of the slots are vacant.
        for (std::size_t probe = std::hash<std::string_view>()(key);; ++probe) {
            int& slot = index[probe & (index.size() - 1)];
            if (slot == kVacant || keys[slot] == key) return slot;
        }
    }

    void growIndex(std::size_t keyCount) {
        if (2 * keyCount <= index.size()) return;
        // Five keys ask for 10 slots and get 16, which last until the ninth asks for 18 and gets
        // 32. A key's slot depends on the size, so all positions are entered again.
        index.assign(std::bit_ceil(2 * keyCount), kVacant);
        for (int position = 0; position < std::ssize(keys); ++position) slotOf(keys[position]) = position;
    }
};

Value::Value() = default;
Value::Value(bool value) : kind_(Kind::Bool), text_(value ? "true" : "false") {}
Value::Value(int value) : Value(std::int64_t{value}) {}
Value::Value(std::int64_t value) : kind_(Kind::Integer), text_(std::to_string(value)) {}
Value::Value(double value) : kind_(Kind::Real), text_(fmt::format("{}", value)) {}
Value::Value(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(Value&&) noexcept = default;
// The copy is finished before the old content goes, so a value can be assigned one of its own
// children.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(const Value& other)
    : kind_(other.kind_),
      text_(other.text_),
      children_(other.children_ ? std::make_unique<Children>(*other.children_) : nullptr) {}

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
    // A real may be spelled with an exponent, as in 1e+20, which strtoll would read as 1.
    if (kind_ != Kind::Real) return std::strtoll(text_.c_str(), nullptr, 10);
    const double real = asDouble();
    // The bound lies just below 2^63, so the cast cannot overflow; NaN, the one number unequal to
    // itself, becomes 0.
    return real == real ? static_cast<std::int64_t>(std::clamp(real, -kLargest, kLargest)) : 0;
}

double Value::asDouble() const { return kind_ == Kind::Bool ? asBool() : std::strtod(text_.c_str(), nullptr); }

const std::vector<Value>& Value::items() const {
    static const std::vector<Value> none;
    return children_ ? children_->items : none;
}

const std::vector<std::string>& Value::keys() const {
    static const std::vector<std::string> none;
    return children_ ? children_->keys : none;
}

// The pointer leads into the items and holds only until the map is next changed.
const Value* Value::find(std::string_view key) const {
    if (!children_ || children_->keys.empty()) return nullptr;
    const int position = children_->slotOf(key);
    return position == Children::kVacant ? nullptr : &children_->items[position];
}

void Value::append(Value item) {
    if (!isList()) *this = list();
    children().items.push_back(std::move(item));
}

void Value::set(std::string key, Value item) {
    if (!isMap()) *this = map();
    Children& entries = children();
    entries.growIndex(entries.keys.size() + 1);
    int& position = entries.slotOf(key);
    // A repeated key keeps its first place in the order and takes the new value.
    if (position != Children::kVacant) {
        entries.items[position] = std::move(item);
        return;
    }
    position = static_cast<int>(entries.keys.size());
    entries.keys.push_back(std::move(key));
    entries.items.push_back(std::move(item));
}

void Value::reserve(std::size_t count) {
    if (isList() || isMap()) children().items.reserve(count);
    if (!isMap()) return;
    children_->keys.reserve(count);
    children_->growIndex(count);
}

Value::Children& Value::children() {
    if (!children_) children_ = std::make_unique<Children>();
    return *children_;
}

}  // namespace engine
