#pragma once

#include <string>
#include <utility>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "managers/shops/ShopStock.h"
#include "state/StoredManager.h"

/// What the dungeon merchant, the camp shop and the two point shops have on offer.
///
/// Each shop has the same members, which hand the call on to its stock; they stay whole as the shops' interface,
/// though the game itself never calls these: the merchant's `saveAllData`, `sortTolm`, `initTable` and its
/// statements; the camp's `initCampTable`, `clearCampSaveData`, `updateCampShopData` and its statements; the dream's
/// `initDlPointShopTable`, `saveAllDlPointData`, `clearDlPointSaveData`, `updateDlPointData`, `sortDlPoint` and its
/// statements; and every member of the endless twin.
class TolmShopManager : public StoredManager {
public:
    static constexpr int kNoMerchant = -1;

    static TolmShopManager* getInstance();

    static std::string makeTableName(const std::string& name, TOLM_MODE mode);
    /// Of all four shops.
    [[nodiscard]] bool dropTable();
    [[nodiscard]] bool updateTable();

    // The merchant of the chosen mode (TolmShopManager.cpp). His stock lasts for one floor, and sales reach its table
    // with the next commit.

    /// A saved stock wins over that of `merchantId`; `kNoMerchant` lets it go (`leaveWares`).
    void initData(int merchantId);
    /// The wares go with the floor or the run that the hero leaves; their table goes with the next commit of the run,
    /// so that a run continued from the floor left behind finds its merchant with the wares that the run left him.
    /// A run given up leaves it to the next run's start.
    void leaveWares();
    [[nodiscard]] bool commitDataToDB();
    void readAllSaveData() { merchant().read(); }
    [[nodiscard]] bool saveAllData() { return merchant().save(); }
    /// Within the operation that starts or ends a run.
    [[nodiscard]] bool clearSaveData() { return merchant().clearSaved(); }
    /// Takes goods off the list once they are sold out.
    bool refreshData(const GoodsData* goods);
    bool removeData(const GoodsData* goods);
    void sortTolm() { merchant().sort(); }
    static engine::Table getTolmShopDict(TOLM_MODE mode);
    [[nodiscard]] bool initTable(TOLM_MODE mode) { return merchant(mode).createTable(); }
    std::string makeSaveSql(const GoodsData* goods, TOLM_MODE mode) { return merchant(mode).saveSql(goods); }
    std::string makeUpdateSql(const GoodsData* goods, TOLM_MODE mode) { return merchant(mode).updateSql(goods); }
    std::string makeDeleteSql(const GoodsData* goods, TOLM_MODE mode) { return merchant(mode).deleteSql(goods); }

    // The camp shop: seven goods, drawn by the progress in the normal mode (TownStocks.cpp).

    /// Draws the stock anew when the save has none, as a load does: one that the save refused is drawn again next time.
    /// While the save cannot be read just now, nothing is read or drawn: the list keeps the stock last read from the
    /// save. Answers whether the save could be read.
    bool initCampData() { return readOrDraw(camp(), &TolmShopManager::refreshCampShop); }
    void readCampSaveData() { camp().read(); }
    [[nodiscard]] bool refreshCampShop();
    /// Prices the saved stock at tenths of its full prices; discounts do not multiply.
    [[nodiscard]] bool discountCampData(int tenths);
    /// A watched video prices the saved stock at a draw of `kVideoDiscounts`, in tenths of the full prices; where the
    /// save holds no stock yet, one is drawn for it first.
    static constexpr std::pair<int, int> kVideoDiscounts{5, 9};
    [[nodiscard]] bool discountCampByVideo();
    [[nodiscard]] bool saveAllCampData() { return camp().save(); }
    [[nodiscard]] bool clearCampSaveData() { return camp().clearSaved(); }
    [[nodiscard]] bool removeCampShopData(GoodsData* goods) { return camp().remove(goods); }
    [[nodiscard]] bool updateCampShopData(const GoodsData* goods) { return camp().storeCount(goods); }
    void sortCamp() { camp().sort(); }
    static engine::Table getCampShopDict();
    [[nodiscard]] bool initCampTable() { return camp().createTable(); }
    std::string makeCampSaveSql(const GoodsData* goods) { return camp().saveSql(goods); }
    std::string makeCampUpdateSql(const GoodsData* goods) { return camp().updateSql(goods); }
    std::string makeCampDeleteSql(const GoodsData* goods) { return camp().deleteSql(goods); }

    // The dream's point shop: all goods of the stages that the normal mode has opened (TownStocks.cpp).

    /// As the camp's.
    bool initDlData() { return readOrDraw(dream(), &TolmShopManager::refreshDlPointShop); }
    void readDlPointSaveData() { dream().read(); }
    [[nodiscard]] bool refreshDlPointShop() { return dream().replaceWith(openStagesOf(getDlPointShopDict())); }
    [[nodiscard]] bool saveAllDlPointData() { return dream().save(); }
    [[nodiscard]] bool clearDlPointSaveData() { return dream().clearSaved(); }
    [[nodiscard]] bool removeDlPointData(GoodsData* goods) { return dream().remove(goods); }
    [[nodiscard]] bool updateDlPointData(const GoodsData* goods) { return dream().storeCount(goods); }
    void sortDlPoint() { dream().sort(); }
    static engine::Table getDlPointShopDict();
    [[nodiscard]] bool initDlPointShopTable() { return dream().createTable(); }
    std::string makeDlShopSaveSql(const GoodsData* goods) { return dream().saveSql(goods); }
    std::string makeDlShopUpdateSql(const GoodsData* goods) { return dream().updateSql(goods); }
    std::string makeDlShopDeleteSql(const GoodsData* goods) { return dream().deleteSql(goods); }

    // Its twin for the endless mode, which no screen shows (TownStocks.cpp).

    void initElData() { endless().isSaved() ? readElPointSaveData() : notActedOn(refreshElPointShop(), "loading"); }
    void readElPointSaveData() { endless().read(); }
    [[nodiscard]] bool refreshElPointShop() { return endless().replaceWith(openStagesOf(getElPointShopDict())); }
    [[nodiscard]] bool saveAllElPointData() { return endless().save(); }
    [[nodiscard]] bool clearElPointSaveData() { return endless().clearSaved(); }
    [[nodiscard]] bool removeElPointData(GoodsData* goods) { return endless().remove(goods); }
    [[nodiscard]] bool updateElPointData(const GoodsData* goods) { return endless().storeCount(goods); }
    void sortElPoint() { endless().sort(); }
    static engine::Table getElPointShopDict();
    [[nodiscard]] bool initElPointShopTable() { return endless().createTable(); }
    std::string makeElShopSaveSql(const GoodsData* goods) { return endless().saveSql(goods); }
    std::string makeElShopUpdateSql(const GoodsData* goods) { return endless().updateSql(goods); }
    std::string makeElShopDeleteSql(const GoodsData* goods) { return endless().deleteSql(goods); }

    GoodsList tolmShopGoods;
    GoodsList campShopGoods;
    GoodsList dlPointShopGoods;
    GoodsList elPointShopGoods;

    // Its steps of the save cycle
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    bool commitToSave(TOLM_MODE) override { return commitDataToDB(); }
    void carryHome(TOLM_MODE) override { notActedOn(clearSaveData(), "transaction"); }
    /// The merchant's table holds the wares of the floor that the run goes on from.
    void loadForRun(TOLM_MODE, bool) override { waresLeft_ = false; }

private:
    /// The floor's wares were let go with it, and their table waits for a commit to drop it.
    bool waresLeft_ = false;

    /// Reads the stock, or draws it with `draw` where the save holds none, in one opening of the save; reads and draws
    /// nothing while the save cannot be read just now, and answers false then.
    bool readOrDraw(const ShopStock& stock, bool (TolmShopManager::*draw)());
    ShopStock merchant();
    ShopStock merchant(TOLM_MODE mode);
    ShopStock camp();
    ShopStock dream();
    ShopStock endless();
    static GoodsList openStagesOf(const engine::Table& stages);
};
