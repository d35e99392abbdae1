/*
 * Fills, sums, words and randomly draws the attribute values of game objects. Most methods walk
 * `kAttributes` through its member pointers, so a new row there reaches them without further code;
 * `speed` and `reform` stand outside the table and are handled by hand. Values enter from
 * configuration tables through `analysisData` or as text, column by column, through
 * `caseKeyToAttr`, where base values override their twins. Blocks are then combined, scaled or
 * plain, or shifted by a strengthening bonus, with whole numbers held within their range. The
 * display names of the attributes are served to the text lookups while statics are initialised.
 */
#include "data/BaseData.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "data/AttributeTable.h"
#include "data/Definitions.h"
#include "engine/core/Random.h"
#include "foundation/MyUtil.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"

using namespace engine;

namespace {

/// Descriptions follow the columns, except that penetration comes before the critical value.
constexpr auto kDescribedAttributes = [] {
    auto attributes = kAttributes;
    const auto crit = findAttribute("crit") - kAttributes.data();
    // Relies on `penetrate` standing right after `crit` in `kAttributes`, now at 21 and 20. A row
    // put between them would be swapped in its place.
    std::swap(attributes[crit], attributes[crit + 1]);
    return attributes;
}();

/// Formed in single precision, as the blocks have always been summed: 10 at 0.7 makes 7, where a double would make 6.
/// Tables can hold values near the ends of the range, which a sum or a factor would carry past them.
int scaledSum(int own, int added, float factor) {
    // Two statements, so that no fused multiply-add rounds the product and the sum as one.
    const float scaled = static_cast<float>(added) * factor;
    // A float holds every whole number exactly up to 16777216; a larger `own` may be rounded here
    // even when nothing is added.
    const float sum = static_cast<float>(own) + scaled;
    return whole::of(sum);
}

// Takes the larger of each pair and never adds: level 5 and price 100 against level 3 and price
// 250 give level 5 and price 250.
void takeLargerIdentity(Attributes& block, const Attributes& other) {
    for (const auto field : {&Attributes::level, &Attributes::price, &Attributes::sell_price})
        block.*field = std::max(block.*field, other.*field);
    for (const BaseValueInfo& base : kBaseValues) block.*base.field = std::max(block.*base.field, other.*base.field);
}

// A bonus changes what the block already has and brings nothing new: with a bonus of 20 hp and 5
// dodge, 100 hp becomes 120, while a dodge of 0 stays 0. A value reduced to 0 is therefore not
// raised again by a later bonus. Base values are left alone.
void shiftExisting(Attributes& block, const Attributes& bonus, int sign) {
    for (const AttributeInfo& attribute : kAttributes) {
        int& value = block.*attribute.field;
        // Widened to 64 bits before the sign is applied, since negating the lowest int would
        // overflow.
        if (value > 0) value = whole::sum(value, std::int64_t{sign} * bonus.*attribute.field);
    }
    if (block.speed > 0) block.speed += static_cast<float>(sign) * bonus.speed;
}

/// The first base value read sticks, and from then on overrides its twin.
void readBasePair(Attributes& block, const BaseValueInfo& pair, bool isBaseKey, int value) {
    // With `base_atk_min` 30 and `atk_min` 45, `atk_min` ends at 30 whichever column is read
    // first. With a base of 0 the twin takes the value of the column read last, so the plain
    // column has to follow the base one to count.
    int& base = block.*pair.field;
    if (isBaseKey && base == 0) base = value;
    block.*pair.twin = base > 0 ? base : value;
}

/// What a column of a stored block sets. A column of a base value sets nothing else.
struct ColumnUse {
    enum class Other { None, Price, SellPrice, Speed, Reform };
    const BaseValueInfo* basePair = nullptr;
    // Tells the base column from its twin; it has a meaning only when `basePair` is set.
    bool isBaseKey = false;
    const AttributeInfo* attribute = nullptr;
    Other other = Other::None;
};

/// Looked up by name once for all, since every column of every row of a block asks.
const ColumnUse& useOfColumn(std::string_view key) {
    // Built on the first call. The keys and pointers refer to literals and constant tables that
    // live as long as the program, so the map can hold them without copies.
    static const auto uses = [] {
        std::unordered_map<std::string_view, ColumnUse> byName;
        // The first pair that names the column counts.
        for (const BaseValueInfo& pair : kBaseValues) {
            byName.try_emplace(pair.key, ColumnUse{.basePair = &pair, .isBaseKey = true});
            byName.try_emplace(pair.twinKey, ColumnUse{.basePair = &pair, .isBaseKey = false});
        }
        for (const AttributeInfo& attribute : kAttributes) {
            ColumnUse& use = byName[attribute.key];
            // `hp`, `defence`, `atk_min` and `atk_max` were claimed as twins above and are passed
            // over, so that their columns go through `readBasePair` and cannot overwrite a base
            // value.
            if (!use.basePair && !use.attribute) use.attribute = &attribute;
        }
        const std::pair<std::string_view, ColumnUse::Other> others[] = {{"price", ColumnUse::Other::Price},
                                                                        {"sell_price", ColumnUse::Other::SellPrice},
                                                                        {"speed", ColumnUse::Other::Speed},
                                                                        {"reform", ColumnUse::Other::Reform}};
        for (const auto& [name, other] : others) {
            ColumnUse& use = byName[name];
            if (!use.basePair) use.other = other;
        }
        return byName;
    }();
    // An unknown column gets this empty use, and `caseKeyToAttr` then changes nothing.
    static const ColumnUse kUnused;
    const auto found = uses.find(key);
    return found == uses.end() ? kUnused : found->second;
}

// Draws an id from 1 to 25 and moves it past those taken: with 3 and 4 taken in that order, a
// drawn 3 becomes 4, then 5. The single pass counts on blocks in ascending order of id. An id
// pushed past 25, or one not meant for pets in a pet draw, is drawn anew, so the loop ends only if
// a suitable attribute is still free.
const AttributeInfo& drawAttribute(const AttributeBlocks& existing, BaseData::DrawKind kind) {
    while (true) {
        int id = random::between(1, kLastDrawableAttribute);
        for (const auto& block : existing) {
            if (id == BaseData::attrToId(block)) ++id;
        }
        if (id > kLastDrawableAttribute) continue;
        // The result needs no check, as each id from 1 to 25 has a row in `kAttributes`.
        const AttributeInfo& attribute = *std::ranges::find(kAttributes, id, &AttributeInfo::extraId);
        if (attribute.forPets || kind != BaseData::DrawKind::Pet) return attribute;
    }
}

}  // namespace

BaseData* BaseData::create() { return make<BaseData>(); }

// The cast limits the reset to the `Attributes` part; anything else the object holds stays.
void BaseData::resetData() { static_cast<Attributes&>(*this) = {}; }

// Base values are compared first and scaled afterwards: 100 against 80 at a factor of 0.5 leaves
// 50. The block's own base is thus scaled too, while its other attributes keep their full value
// and only the added part is scaled.
void BaseData::addOneData(const BaseData* other, float factor) {
    if (!other) return;
    takeLargerIdentity(*this, *other);
    for (const BaseValueInfo& base : kBaseValues) this->*base.field = scaledSum(0, this->*base.field, factor);
    // The other block's `atk` raises both ends of the range, which is why the loop skips it; its
    // own `atk_min` and `atk_max` follow there. Each step cuts to a whole number: `atk` 5 and
    // `atk_min` 5 at 0.5 add 2 and 2 to `atk_min`, not 5.
    atk_min = scaledSum(atk_min, other->atk, factor);
    atk_max = scaledSum(atk_max, other->atk, factor);
    for (const AttributeInfo& attribute : kAttributes) {
        if (attribute.field == &Attributes::atk) continue;
        this->*attribute.field = scaledSum(this->*attribute.field, other->*attribute.field, factor);
    }
    if (other->speed != 0) speed = other->speed;
    reform = reform || other->reform;
}

// The unscaled sum: `atk` stays an attribute of its own instead of going into the range, and base
// values take the larger one as it is.
void BaseData::initOneData(const BaseData* other) {
    if (!other) return;
    takeLargerIdentity(*this, *other);
    for (const AttributeInfo& attribute : kAttributes)
        this->*attribute.field = whole::sum(this->*attribute.field, other->*attribute.field);
    // Taken even when it is 0, whereas `addOneData` keeps the former speed then.
    speed = other->speed;
    reform = reform || other->reform;
}

void BaseData::addStrengthen(const BaseData* bonus) {
    if (bonus) shiftExisting(*this, *bonus, 1);
}

// Takes back `addStrengthen` of the same bonus as long as the values stayed positive and no sum
// was stopped at the end of the range.
void BaseData::reduceStrengthen(const BaseData* bonus) {
    if (bonus) shiftExisting(*this, *bonus, -1);
}

// A key missing from the entry leaves its field as it was, so entries can be laid over one
// another. Base values are neither read nor applied here.
void BaseData::analysisData(const Table& entry) {
    for (const AttributeInfo& attribute : kAttributes)
        this->*attribute.field = entry[attribute.key].intOr(this->*attribute.field);
    speed = entry["speed"].floatOr(speed);
}

void BaseData::caseKeyToAttr(std::string_view key, std::string_view value) {
    if (value.empty()) return;
    const ColumnUse& use = useOfColumn(key);
    if (use.basePair) return readBasePair(*this, *use.basePair, use.isBaseKey, toInt(value));
    if (use.attribute) this->*use.attribute->field = toInt(value);
    switch (use.other) {
        case ColumnUse::Other::None: break;
        case ColumnUse::Other::Price: price = toInt(value); break;
        case ColumnUse::Other::SellPrice: sell_price = toInt(value); break;
        case ColumnUse::Other::Speed: speed = static_cast<float>(toDouble(value)); break;
        // Any text other than these two counts as true; empty text has already returned above and
        // leaves the mark as it was.
        case ColumnUse::Other::Reform: reform = value != "0" && value != "false"; break;
    }
}

int BaseData::getIntFormDic(const Table& entry, std::string_view key) { return entry[key].intOr(0); }

float BaseData::getFloatFormDic(const Table& entry, std::string_view key) { return entry[key].floatOr(0); }

std::string BaseData::getStringFormDic(const Table& entry, std::string_view key) { return entry[key].stringOr({}); }

// Written out by hand, so a new row in `kAttributes` does not appear here by itself.
std::vector<std::string> BaseData::getAttrKeys() {
    return {"hp",           "mp",          "atk",      "atk_min",  "atk_max",   "speed",      "defence",
            "dodge",        "mage",        "reply_hp", "reply_mp", "atk_fire",  "atk_water",  "atk_wood",
            "atk_light",    "atk_dark",    "crit",     "luck",     "exp_extra", "coin_extra", "penetrate",
            "coin_percent", "exp_percent", "reform",   "steal_hp", "atk_speed"};
}

// Holds zero values too. The map sorts by name, and `shownAttribute` relies on that order to
// choose its first.
std::map<std::string, Value> BaseData::getAttrsMap() const {
    std::map<std::string, Value> values{{"speed", static_cast<double>(speed)}, {"reform", reform}};
    for (const AttributeInfo& attribute : kAttributes) values.emplace(attribute.key, this->*attribute.field);
    return values;
}

std::vector<std::string> BaseData::makeAttrDesArr() const {
    std::vector<std::string> lines;
    for (const AttributeInfo& attribute : kDescribedAttributes) {
        if (attribute.nameTextId != 0 && this->*attribute.field > 0)
            lines.push_back(fmt::format("{} +{}", localText(attribute.nameTextId), this->*attribute.field));
    }
    return lines;
}

// Without a row for the level the block stays unchanged. Otherwise the drawn value replaces the
// field, and an attribute that the row gives no full range for is set to 0.
void BaseData::createRendom(int equipLevel, const AttributeBlocks& existing, DrawKind kind) {
    const Table ranges = (kind == DrawKind::Pet ? definitions::petZones() : definitions::zones())[equipLevel];
    if (!ranges) return;
    const AttributeInfo& attribute = drawAttribute(existing, kind);
    this->*attribute.field = analysisZone(ranges[attribute.key]);
}

// The smallest id among the nonzero attributes, not the first in table order: a block with `mp`
// (8) and `atk` (2) gives 2. A null or empty block gives 0, which no drawn id equals, so it blocks
// nothing in `drawAttribute`.
int BaseData::attrToId(const BaseData* block) {
    int first = 0;
    for (const AttributeInfo& attribute : kAttributes) {
        if (!block || attribute.extraId == 0 || block->*attribute.field == 0) continue;
        if (first == 0 || attribute.extraId < first) first = attribute.extraId;
    }
    return first;
}

int BaseData::analysisZone(const Table& range) {
    if (!range.has("min") || !range.has("max")) return 0;
    const int low = range["min"].asInt();
    // A maximum below the minimum is raised to it: 10 and 5 give 10.
    return random::between(low, std::max(low, range["max"].asInt()));
}

namespace {

/// The attribute table gives the foundation's text lookups the display names of attribute keys.
class AttributeTableNames : public AttributeNames {
public:
    int nameTextId(std::string_view key) override {
        const AttributeInfo* attribute = findAttribute(key);
        return attribute ? attribute->nameTextId : 0;
    }
};

// Only the initialiser matters: it serves the names without a call from elsewhere. Static
// initialisers in other source files have no set order against it and cannot count on the names.
[[maybe_unused]] const bool kNamesServed = [] {
    static AttributeTableNames names;
    serveAttributeNames(&names);
    return true;
}();

}  // namespace
