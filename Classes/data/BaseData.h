#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Attributes.h"
#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "engine/core/Value.h"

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

    void analysisData(const engine::Table& entry);  ///< The game never calls it.
    void caseKeyToAttr(std::string_view key, std::string_view value);
    static int getIntFormDic(const engine::Table& entry, std::string_view key);
    static float getFloatFormDic(const engine::Table& entry, std::string_view key);
    static std::string getStringFormDic(const engine::Table& entry, std::string_view key);

    // Exporting

    static std::vector<std::string> getAttrKeys();  ///< The game never calls it.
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
