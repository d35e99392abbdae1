#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "engine/core/Value.h"

/// The attribute values of a game object. Each field's name is also its configuration key and its column name.
struct Attributes {
    int level = 0;
    int price = 0;
    int sell_price = 0;

    // Before strengthening. A positive one overrides its plain twin when either is read by `caseKeyToAttr`.
    int base_atk_min = 0;
    int base_atk_max = 0;
    int base_hp = 0;
    int base_def = 0;

    int hp = 0;
    int mp = 0;
    int atk = 0;  ///< a scaled sum adds it to both ends of the attack range
    int atk_min = 0;
    int atk_max = 0;
    float speed = 0;  ///< seconds between attacks; it replaces and never adds
    int defence = 0;
    int dodge = 0;
    int mage = 0;
    int reply_hp = 0;
    int reply_mp = 0;
    int atk_fire = 0;
    int atk_water = 0;
    int atk_wood = 0;
    int atk_light = 0;
    int atk_dark = 0;
    int def_fire = 0;
    int def_water = 0;
    int def_wood = 0;
    int def_light = 0;
    int def_dark = 0;
    int crit = 0;
    int penetrate = 0;
    int luck = 0;
    int exp_extra = 0;
    int coin_extra = 0;
    int exp_percent = 0;
    int coin_percent = 0;
    int steal_hp = 0;
    int atk_speed = 0;

    bool reform = false;  ///< came out of a remodel

    bool operator==(const Attributes&) const = default;
};

class BaseData;
using AttributeBlocks = std::vector<engine::RefPtr<BaseData>>;

/// The attribute block: base of every record with attributes and, on its own, a bonus or a running sum.
class BaseData : public engine::Ref, public Attributes {
public:
    /// Which zone table a random attribute comes from, and which attributes it may be.
    enum class DrawKind { Hero = 0, Pet = 1 };

    static BaseData* create();

    // Combining; a null block changes nothing

    /// Scaled sum, truncated after each step.
    void addOneData(const BaseData* other, float factor = 1.0f);
    /// Plain sum; into a cleared block it is a copy.
    void initOneData(const BaseData* other);
    /// Strengthening moves only the attributes that the block already has.
    void addStrengthen(const BaseData* bonus);
    void reduceStrengthen(const BaseData* bonus);
    /// Clears everything but `new_pool`.
    virtual void resetData();

    // Reading

    void analysisData(const engine::Table& entry);
    void caseKeyToAttr(std::string_view key, std::string_view value);
    static int getIntFormDic(const engine::Table& entry, std::string_view key);
    static float getFloatFormDic(const engine::Table& entry, std::string_view key);
    static std::string getStringFormDic(const engine::Table& entry, std::string_view key);

    // Exporting

    static std::vector<std::string> getAttrKeys();
    std::map<std::string, engine::Value> getAttrsMap() const;
    /// One "name +value" line for each positive attribute that has a name.
    std::vector<std::string> makeAttrDesArr() const;

    // Random extra attributes

    /// Draws one attribute into this cleared block, stepping past those that `existing` holds.
    void createRendom(int equipLevel, const AttributeBlocks& existing, DrawKind kind);
    /// The id of the block's first attribute that is not zero; 0 when there is none.
    static int attrToId(const BaseData* block);
    /// A value from the entry's "min" to its "max"; 0 when either is missing.
    static int analysisZone(const engine::Table& range);

    int new_pool = 0;  ///< the award list that an unidentified piece is rolled from
};
