#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/EquipmentSuitData.h"
#include "data/GoodsData.h"

enum class SUIT_CONDITION_TYEP { Reached = 0, Outstanding = 1 };

/// One piece of hero or pet equipment. Its own attributes are the sum of its base, extra and enchant blocks.
class EquipmentData : public GoodsData {
public:
    static constexpr int kUnidentifiedType = 3;  ///< an `equipType`
    static constexpr int kMaxSuitPieces = 5;

    /// Null for an id without a definition. A piece made for display has only its name, icon, skin and rarity.
    static EquipmentData* create(TOLM_MODE mode, int goodsId, bool assignHaveId, bool displayOnly);
    EquipmentData();

    EquipmentData* asEquipment() override { return this; }
    bool isPetEquipment() const;
    bool isUnidentified() const { return equipType == kUnidentifiedType; }
    /// Whether its level follows the player's progress and its base values are drawn.
    bool isLevelScaled() const;
    EQUIP_RARITY getEquipRarity() const { return static_cast<EQUIP_RARITY>(rare); }

    // Making a piece (EquipmentData.cpp)

    bool initData(TOLM_MODE mode, int goodsId, bool assignHaveId, bool displayOnly);
    /// Reads the definition. A piece `fromSave` keeps its stored extra attributes and gets no fixed ones.
    bool initEquipAttr(TOLM_MODE mode, int goodsId, bool fromSave, bool displayOnly);
    /// Sets `equipSlot` from the goods id.
    void refreshEquipType();
    static int calculationAttrNum(EQUIP_RARITY rarity);
    AttributeBlocks makeRandomAttr(int equipLevel, int count) const;
    BaseData* makeKeyAttr(const std::string& attributeKey, int equipLevel) const;
    void analysisSuit(const engine::Table& bonuses);
    void analysisBase(const engine::Table& base);
    void newAnalysisBase(const engine::Table& base, int equipLevel, float factor);
    void analysisAdd(const engine::Table& fixedAttributes);
    DrawKind drawKind() const { return isPetSlot(equipSlot) ? DrawKind::Pet : DrawKind::Hero; }

    // Final attributes (EquipmentData.cpp)

    /// Sums the blocks again and answers the new quality.
    int refreshEndData();

    // What a piece asks of the game around it, through the inventory's view (EquipmentData.cpp)

    /// Replaces the enchantment (null removes it) and has the inventory store it.
    bool setPlusData(BaseData* block);
    /// The level that pieces of a scaled level get: in the dungeon, where the hero stands; elsewhere, the deepest that
    /// the player has been.
    static int levelOfProgress();
    /// How many pieces of its suit count among these, as the bonuses judge it.
    int countedSuitPieces(const GoodsList& worn) const;

    // Suits and descriptions (EquipmentDescriptions.cpp)

    SuitList getEquipmentSuitVec(SUIT_CONDITION_TYEP condition, int pieceCount) const;
    const std::string& getSuitNameDes() const { return suitNameDes; }
    void setSuitNameDes(std::string text) { suitNameDes = std::move(text); }  ///< The game never calls it.
    static std::string makeSuitDes(const EquipmentSuitData* suit, int threshold);
    std::vector<AttributeLine> getDesAttr() const override;
    std::string getSpecialDes() const override;
    std::optional<SuitDescription> getSuitDes(const GoodsList& worn) const override;
    std::vector<std::string> getEnchantDes() const override;

    // Tables of a place (EquipmentTables.cpp)

    static sql::Statements makeInitSql(bool isTemp, SAVE_TYPE place);
    static sql::Statements makeDropSql(bool isTemp, SAVE_TYPE place);
    static sql::Statements makeDeleteAllDataSql(bool isTemp, SAVE_TYPE place);
    /// The tables of a place that hold its pieces and their blocks.
    static std::vector<std::string> tablesOf(SAVE_TYPE place, bool isTemp);
    /// Removes the pieces that are too common to be taken home.
    static sql::Statements makeCleanSql(bool isTemp, SAVE_TYPE place);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    /// Adds the columns that the tables of an older save lack.
    [[nodiscard]] static bool upgradeTables();
    static GoodsList selectAllEquip(TOLM_MODE mode, bool isTemp, SAVE_TYPE place);

    // The table of who wears what (EquipmentTables.cpp)

    static std::string makeInitEquipWearSql(TOLM_MODE mode, bool isTemp);
    static std::string makeDeleteAllWearSql(TOLM_MODE mode, bool isTemp);
    static sql::Rows selectAllWearEquip(TOLM_MODE mode, bool isTemp);
    std::string makeSaveWearSql(TOLM_MODE mode, bool isTemp) const;

    // Rows of this piece (EquipmentTables.cpp)

    sql::Statements makeSaveSql(bool isTemp) const override;
    sql::Statements makeInsertSql(bool isTemp) const override;
    sql::Statements makeEnchantSql(bool isTemp) const override;
    sql::Statements makeDeleteSql(bool isTemp) const override;
    std::string makeBaseChangeSql(bool isTemp) const override;
    std::string makeNewMarkSql(bool isTemp) const override;
    std::string makeOneInsertAddSql(const BaseData* block, int attrType, const std::string& table) const;
    GoodsRows makeRows(bool isTemp) const override;
    GoodsImage makeImage(bool isTemp) const override;
    bool showsImage(const GoodsImage& image, bool isTemp) const override;
    /// The fields of the piece's own row, in the order of its columns.
    auto savedFields() const {
        return std::tie(have_id, goods_id, gold_point, rare, enchant, lock, have_num, reform_num, in_ware_house,
                        strengthen_level, new_goods, base_atk_min, base_atk_max, base_hp, base_def, price, sell_price,
                        level, new_pool, unlock_reform_num);
    }
    /// The columns of the rows of `makeRows`: a piece's, and a block's.
    static const std::vector<std::string>& pieceColumns();
    static const std::vector<std::string>& blockColumns();
    bool analysisSqlBase(TOLM_MODE mode, const sql::Row& row);
    void analysisSqlAdd(const sql::Rows& rows);

    int suitId = -1;
    int suitNum = 0;     ///< pieces of the full suit
    int wearNumber = 0;  ///< the wearer; 0 while not worn
    std::string suitNameDes;
    engine::RefPtr<EquipmentSuitData> specialSuit;  ///< in force whenever the piece is worn
    SuitList suitVec;                               ///< the suit's bonuses, by threshold
    engine::RefPtr<BaseData> baseData;              ///< strengthening included
    AttributeBlocks addAttrVec;                     ///< one attribute each; the fixed ones come first
    engine::RefPtr<BaseData> plusData;              ///< the enchantment

protected:
    void swapStrengthenBonus(int oldLevel, int newLevel) override;

private:
    // Reading a definition (EquipmentData.cpp)

    BaseData& baseBlock();
    void readLooks(const engine::Table& definition);
    void readSuit(const engine::Table& definition);
    void readBaseValues(const engine::Table& definition);
    /// An unidentified piece learns at once which pool it will be drawn from.
    void drawUnidentifiedPool();
};

/// Equipment worn by a pet.
class PetEquipmentData : public EquipmentData {};
