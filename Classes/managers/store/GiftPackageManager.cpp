/*
 * Looks up the listed packs and keeps the purchase count of each pack in one text held by the
 * save. Counts are parsed from that text on each query and the whole text is rewritten for each
 * purchase, independently of the list, so a pack no longer listed keeps its count.
 */
#include "managers/store/GiftPackageManager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"

namespace {

// Reads leading digits and gives 0 for text without any, so a damaged id or count becomes 0
// instead of an error.
int number(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

GiftPackageManager* GiftPackageManager::getInstance() {
    return soleInstance<GiftPackageManager>([](void* at) { new (at) GiftPackageManager; });
}

std::shared_ptr<GiftPackageData> GiftPackageManager::getPackageDataById(int id) const {
    const auto found = std::ranges::find(packages, id, &GiftPackageData::id);
    return found == packages.end() ? nullptr : *found;
}

// The counts are kept as "7x2_9x1": the pack id and its purchases, one record a pack bought at least once.

namespace {

// In "7x2_9x1", id 9 gives 1 and id 4 gives 0. The first record with the id decides, and one
// without an "x" part counts as 0.
int purchasesIn(const std::string& counts, int id) {
    for (const std::string& record : GameController::split(counts, "_")) {
        const std::vector<std::string> pieces = GameController::split(record, "x");
        if (!pieces.empty() && number(pieces[0]) == id) return pieces.size() > 1 ? number(pieces[1]) : 0;
    }
    return 0;
}

}  // namespace

int GiftPackageManager::getPackagePurchasedNumberById(int id) const {
    return purchasesIn(GameController::DB_getWebPackagesIdAndLimitNum(), id);
}

std::optional<int> GiftPackageManager::shownPackagePurchasedNumberById(int id) const {
    // The copy is replaced only when the save answers, so a later failed read still shows the last
    // known counts.
    if (std::optional<std::string> told = GameController::knownWebPackagesIdAndLimitNum()) countsLastRead_ = told;
    if (!countsLastRead_) return std::nullopt;
    return purchasesIn(*countsLastRead_, id);
}

// Rebuilds the text record by record in its old order: on "7x2_9x1", id 9 gives "7x2_9x2" and id 4
// gives "7x2_9x1_4x1". Records without pieces are left out of the new text.
bool GiftPackageManager::addPackagePurchasedNumberById(int id) {
    std::string counts;
    bool found = false;
    const auto append = [&counts](const std::string& record) { counts += (counts.empty() ? "" : "_") + record; };
    for (const std::string& record : GameController::split(GameController::DB_getWebPackagesIdAndLimitNum(), "_")) {
        const std::vector<std::string> pieces = GameController::split(record, "x");
        if (pieces.empty()) {
            engine::logInfo("package limite data error!");
            continue;
        }
        const std::string bought = pieces.size() > 1 ? pieces[1] : "0";
        if (number(pieces[0]) == id) {
            found = true;
            append(pieces[0] + "x" + std::to_string(number(bought) + 1));
        } else {
            append(pieces[0] + "x" + bought);
        }
    }
    if (!found) append(std::to_string(id) + "x1");
    return GameController::DB_setWebPackagesIdAndLimitNum(sql::quote(counts));
}

int GiftPackageManager::getPackageRechargeAmountById(int id) const {
    const std::shared_ptr<GiftPackageData> pack = getPackageDataById(id);
    if (!pack) return 0;
    // The cast drops the fraction, so a price of 6.9 gives 6.
    return static_cast<int>(IapShopDataManage::getInstance()->priceOfLevel(pack->grade));
}
