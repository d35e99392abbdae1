#include "app/Upgrades.h"

#include <string>

#include "engine/io/Files.h"
#include "foundation/Answers.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Sql.h"
#include "managers/store/ExploreSupplyManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// Earlier times mean that the server has not told the time yet.
constexpr long long kEarliestServerTime = 1400000000;

/// Version 2.6.3 brought a new first-purchase gift, which those who had the old one may claim too.
void offerFirstPurchaseGiftAgain() {
    if (!GameController::getIsGivenIsFirstPay()) return;
    // Both marks or neither, so that the gift is not offered before a purchase nor lost with the old one.
    notActedOn(saveCycle::keptOrTold(
                   [] { return GameController::setIsGivenIsFirstPay(false) && GameController::setIsFirstPay(true); }),
               "told");
}

void removeAnalyticsCaches() {
    for (const char* cache : {"/umeng_analytics_cache", "/umeng_analytics_envelope_cache"}) {
        if (const std::string path = files::getWritablePath() + cache; files::exists(path)) files::remove(path);
    }
}

void startExplorerSupplyCountdown() {
    const long long now = DataController::getNetworkTime();
    if (now <= kEarliestServerTime) return;
    const long long minutes = GameController::getInstance()->generalConfig["explorerSupply"].asInt();
    ExploreSupplyManager* supply = ExploreSupplyManager::getInstance();
    // The countdown is written with the rest of the row, so the row is read in the same operation: written from a row
    // that could not be read, it would take away a supply that was bought and the rewards that were taken.
    sql::Transaction starting;
    if (!saveCycle::openedOrTold(starting)) return;
    if (!supply->readSqlData(TOLM_MODE_NORMAL) || !supply->setAdventurerCountdown(std::to_string(now + minutes * 60)))
        starting.abandon();
    if (const sql::Commit kept = starting.commit(); !kept) saveCycle::readBackAndTell(kept);
}

}  // namespace

void upgrades::runAtLaunch() {
    if (DataController::getIsFirstPlayGame() || !files::exists(DataController::databasePath())) return;
    const std::string stored = GameController::getVersion(DataController::DB_NAME);
    const std::string running = CommonUtils::getMyVersion();
    const auto passes = [&](const char* version) {
        return MyUtil::checkToVersionUpgrade(stored, version) && !MyUtil::checkToVersionUpgrade(running, version);
    };
    if (passes("1.2.0")) removeAnalyticsCaches();
    if (passes("2.6.3")) offerFirstPurchaseGiftAgain();
}

void upgrades::runOnLoadedSave() {
    const std::string stored = GameController::getVersion(DataController::DB_NAME);
    if (!MyUtil::checkToUpdataTable(stored, CommonUtils::getMyVersion())) return;
    if (MyUtil::checkToVersionUpgrade(stored, "2.6.3")) offerFirstPurchaseGiftAgain();
    if (MyUtil::checkToVersionUpgrade(stored, "2.6.11")) startExplorerSupplyCountdown();
}
