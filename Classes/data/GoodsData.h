#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/BaseData.h"
#include "data/GoodsTypes.h"
#include "foundation/GameModes.h"
#include "foundation/PreparedInserts.h"
#include "foundation/Sql.h"

class EquipmentData;
class ItemData;

/// One line of the attributes that a detail box lists.
struct AttributeLine {
    std::string text;
    bool reformed = false;

    bool operator==(const AttributeLine&) const = default;
};

/// The rows that goods keep in the tables of their place, each as the values of its table's columns in order: the row
/// of its own table, and for equipment the rows of its blocks.
struct GoodsRows {
    std::vector<sql::Value> own;
    std::vector<std::vector<sql::Value>> blocks;

    bool operator==(const GoodsRows&) const = default;
};

/// What the rows of `makeRows` are made of: the same image makes the same rows, so that a commit can keep it beside the
/// rows that it wrote and tell, without making them again, whether they would differ now.
struct GoodsImage {
    std::vector<std::int64_t> own;                   ///< the own row's fields, in the row's order
    std::vector<std::pair<int, Attributes>> blocks;  ///< each block's kind and attributes, in the rows' order

    bool operator==(const GoodsImage&) const = default;
};

/// The fields of a row, `std::tie`d, as the whole numbers of a `GoodsImage`.
template <class Fields>
std::vector<std::int64_t> wholeNumbersOf(const Fields& fields) {
    return std::apply([](const auto&... field) { return std::vector<std::int64_t>{std::int64_t(field)...}; }, fields);
}

/// Whether `numbers` are the fields of a row, `std::tie`d, as `wholeNumbersOf` gives them.
template <class Fields>
bool areWholeNumbersOf(const std::vector<std::int64_t>& numbers, const Fields& fields) {
    return std::apply(
        [&numbers](const auto&... field) {
            std::size_t at = 0;
            return numbers.size() == sizeof...(field) && ((numbers[at++] == std::int64_t(field)) && ...);
        },
        fields);
}

struct SuitDescription {
    std::vector<std::string> reached;  ///< the suit's header, then the bonuses in force
    std::vector<std::string> outstanding;
};

/// One stack or piece of anything the player can hold.
class GoodsData : public BaseData {
public:
    /// Told whether the goods was used.
    using UseCallback = std::function<void(bool used)>;

    static constexpr int kFullPrice = 10;

    // Kind

    void refresType();
    bool wasEquipment() const { return goodsType == GOODS_TYPE::Equipment; }
    /// Null for goods of the other kind.
    virtual EquipmentData* asEquipment() { return nullptr; }
    virtual ItemData* asItem() { return nullptr; }
    int calculationQuality() const;

    // Texts; empty when the goods has none

    const std::string& getGoodsName() const { return goodsName_; }
    void setGoodsName(std::string text) { goodsName_ = std::move(text); }
    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string text) { iconName_ = std::move(text); }
    const std::string& getSkinName() const { return skinName_; }
    void setSkinName(std::string text) { skinName_ = std::move(text); }
    const std::string& getDes() const { return des_; }
    void setDes(std::string text) { des_ = std::move(text); }
    const std::string& getBackgroundDes() const { return getDes(); }  ///< The game never calls it.
    virtual std::vector<AttributeLine> getDesAttr() const { return {}; }
    virtual std::string getSpecialDes() const { return {}; }
    virtual std::optional<SuitDescription> getSuitDes(const GoodsList& /*worn*/) const { return std::nullopt; }
    virtual std::vector<std::string> getEnchantDes() const { return {}; }

    // Changes. The first three have the inventory store the change at once.

    void setLock(bool locked);
    void setEnchant(bool enchanted);  ///< The game never calls it.
    void setWasNew(bool isNew);
    void setHaveNum(int count) { have_num = count; }
    void setReformNum(int count) { reform_num = count; }
    void setUnlockReformNum(int count) { unlock_reform_num = count; }
    /// Swaps the old level's bonus on a piece's base block for the new one's.
    void setStrengthenLevel(int newLevel);
    /// Sets the gold mark and makes the goods at least golden, so that it survives the return to town.
    void gild();
    /// Gilds the goods, or takes the mark away.
    void setGoldPoint(bool marked);

    // Use

    virtual bool judgeUse() const { return true; }
    virtual void use(const UseCallback& /*done*/, bool /*showEffect*/) {}

    // Statements for the tables of the goods' own place

    virtual sql::Statements makeSaveSql(bool /*runCopy*/) const { return {}; }
    /// Saves into tables that are known to hold no rows of these goods.
    virtual sql::Statements makeInsertSql(bool runCopy) const { return makeSaveSql(runCopy); }
    virtual sql::Statements makeEnchantSql(bool /*runCopy*/) const { return {}; }
    virtual sql::Statements makeDeleteSql(bool /*runCopy*/) const { return {}; }
    virtual std::string makeBaseChangeSql(bool /*runCopy*/) const { return {}; }
    virtual std::string makeNewMarkSql(bool /*runCopy*/) const { return {}; }
    /// What `makeInsertSql` writes, as values to bind; nothing where it writes nothing.
    virtual GoodsRows makeRows(bool /*runCopy*/) const { return {}; }
    /// What `makeRows` makes its rows of, as they stand.
    virtual GoodsImage makeImage(bool /*runCopy*/) const { return {}; }
    /// Whether `makeImage` would give `image`, told without making it.
    virtual bool showsImage(const GoodsImage& image, bool runCopy) const { return image == makeImage(runCopy); }

    // What a record asks of the inventory that holds it, through its view (data/InventoryView.h)

    /// Takes the next serial number of the player's goods.
    static int nextHaveId();
    /// The base block's bonus of so many strengthening levels at an equipment level; null beyond the table.
    static BaseData* strengthenBonus(int levels, int equipLevel, bool pet);

    int have_id = 0;  ///< serial number, unique among the player's goods
    int goods_id = 0;
    std::string objectId;  ///< the piece's record in the cloud, for pieces of other players
    GOODS_TYPE goodsType = GOODS_TYPE::Equipment;
    SAVE_TYPE in_ware_house = SAVE_TYPE::Bag;
    int have_num = 0;
    int rare = kRarityCommon;
    int quality = 1;
    bool gold_point = false;
    bool enchant = false;
    bool lock = false;
    bool new_goods = false;

    // Equipment
    EquipSlot equipSlot = EquipSlot::None;
    int equipType = 0;  ///< the table's "type": a weapon's effect, or unidentified
    int pet_equipment_type = 0;
    bool isWear = false;
    int strengthen_level = 0;
    int reform_num = 0;
    int unlock_reform_num = 0;

    // Items
    ItemType itemType = ItemType::None;
    int value = 0;
    int mpcost = 0;
    std::string rewardvalue = "0";  ///< a package's contents

    // In a shop's list
    int diamondPrice = 0;       ///< 0: not sold for diamonds
    int pointPrice = 0;         ///< in dream crystals
    int shopStage = 0;          ///< the point shop stage that offers it
    int discount = kFullPrice;  ///< in tenths of the full price
    int perDShopGems = 0;       ///< diamonds before the discount
    int perDPrice = 0;          ///< coins before the discount

protected:
    /// A piece swaps the strengthening bonus of its base block; other goods have none.
    virtual void swapStrengthenBonus(int /*oldLevel*/, int /*newLevel*/) {}

private:
    std::string goodsName_;
    std::string iconName_;
    std::string skinName_;
    std::string des_;
};
