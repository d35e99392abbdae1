/*
 * Joins the lower layers to the managers above them: the game state and the network code ask their
 * questions through interfaces, and the two classes here answer. `openServices` hands over the
 * address of one static object for each interface, so it has to run before those layers ask. Most
 * answers pass straight to a manager's single instance, and neither class has fields, so the state
 * stays with the managers. More is done where an answer needs several sources: the name of a buff
 * or an item, the music of the current place and the player's own leaderboard profile.
 */
#include "app/Services.h"

#include <optional>

#include "app/GlobalSchedule.h"
#include "engine/core/Table.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/pets/PetsInPlay.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/profile/OwnProfile.h"
#include "managers/profile/iCloudManager.h"
#include "managers/run/GameLogic.h"
#include "managers/run/GoodsInInventory.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "net/GamePlayer.h"
#include "net/NetServices.h"
#include "net/web/WebClient.h"
#include "platform/ChannelAnswers.h"
#include "platform/UPManager.h"
#include "roles/buffs/BuffWording.h"
#include "roles/hero/Hero.h"
#include "roles/skills/SkillsInPlay.h"
#include "state/GameController.h"
#include "state/GameServices.h"

using namespace engine;

namespace {

// Words a buff from the first entry of its target columns; further entries do not show. A row
// without a target text gives an empty string, and so does a `des_type` outside the four formats,
// which the cast lets through to the default case.
std::string describeBuff(const Table& buff) {
    if (buff["target_des"].empty()) return {};
    const std::string textId = buff["target_des"][0].asString();
    switch (static_cast<BuffLineFormat>(buff["des_type"][0].asInt())) {
        case BuffLineFormat::TextOnly: return localText(textId);
        case BuffLineFormat::Signed: return signedEffectLine(buff, 0);
        case BuffLineFormat::SignedPercent: return signedEffectLine(buff, 0, "%");
        // The value goes into the text as the string the table yields, not through
        // `signedEffectLine` as in the two signed formats.
        case BuffLineFormat::Bare: return localText(textId, buff["target_value"][0].asString());
        default: return {};
    }
}

// Outside the dungeon the tavern flag decides, inside it the chosen mode. A mode without a record
// of its own gives nothing, and `playMusicOfPlace` then starts no new music.
std::optional<RECORD_TYPE> placeOfMusic(const GameController& game) {
    if (game.currentScene != GameScene::Dungeon) {
        return MammoxBarManager::getInstance()->isInBar ? RECORD_TYPE::Tavern : RECORD_TYPE::Town;
    }
    switch (game.getChooseTolmMode()) {
        case TOLM_MODE_NORMAL: return RECORD_TYPE::NormalRun;
        case TOLM_MODE_DREAM: return RECORD_TYPE::DreamRun;
        case TOLM_MODE_ENDLESS: return RECORD_TYPE::EndlessRun;
        default: return std::nullopt;
    }
}

/// The game state's way to the run, the map, the features and the platform part.
class StateServices final : public GameServices {
public:
    // Without a hero the answer is false, so a caller need not check first whether one exists.
    bool isHeroBusy() override {
        const Hero* hero = GameLogic::getInstance()->getHero();
        return hero && hero->getHeroStatus() != HERO_STATUS::Free;
    }

    sql::Commit commitAllDataToDb() override { return GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor); }

    void dropHero() override { GameLogic::getInstance()->destroyHero(); }

    // The mode comes from the map, whereas `placeOfMusic` goes by the mode chosen in the game
    // state.
    std::optional<TOLM_MODE> floorMode() override { return MapManager::getInstance()->getGameMode(); }

    bool awaitsRestart() override { return iCloudManager::awaitsRestart(); }

    void placeRelicBox(const Vec2& cell, const std::string& key) override {
        TolmEventManager::getInstance()->showCommonCoverLoopOne(cell);
        MapManager::getInstance()->makeRelicTreasureObject(cell, key);
    }

    // Gains and spending feed different counters. A change of -50 adds 50 to the spending task,
    // since the amount is negated to count upwards; a change of 0 touches neither.
    void goldChanged(int amount) override {
        if (amount > 0) AchievementManager::getInstance()->doAchieveCollectCoins(amount);
        if (amount < 0)
            AdventureLicenseManager::getInstance()->addTaskDegreeOfCompletion(PassTaskType::SpendGold, -amount);
    }

    // Buffs are looked up first, so an id present in both tables gets the buff's wording. A buff
    // row that has no wording ends the search too, with an empty string. For other ids the goods
    // object is made just to read its name, and an id that yields none gives an empty string.
    std::string nameOfItemOrBuff(int id) override {
        if (const Table buff = GameController::getInstance()->tolmEventBuffConfig[id]) return describeBuff(buff);
        GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, id, true, true);
        return goods ? goods->getGoodsName() : std::string();
    }

    void playMusicOfPlace() override {
        if (const auto place = placeOfMusic(*GameController::getInstance()))
            RecordManager::getInstance()->playNewMusic(*place, false);
    }

    bool hasFreePack() override { return IapShopDataManage::getInstance()->isFreePacks(); }

    // Both hold data in memory that belongs to the save, so they are dropped together; forgetting
    // one alone would leave it out of step with the other.
    void forgetManagers() override {
        saveCycle::forgetCache();
        OwedGoods::getInstance()->forget();
    }

    bool videoReady(AdEventType type) override { return UPManager::getInstance()->isReady(type); }

    void offerVideo(AdEventType type, const std::string& place, std::function<void()> onReward) override {
        UPManager::getInstance()->checkADReady(type, place, std::move(onReward));
    }

    bool playTimeRulesApply() override { return GlobalSchedule::isAntiAddiction(); }
};

/// The leaderboard session's and the web services' way to the features.
class NetworkServices final : public NetServices {
public:
    // The basics are filled for any profile, and their level, points and gold are kept for the
    // scores below. An unranked profile ends there, without the floor, score and diamond values.
    void fillOwnProfile(GamePlayer* player, bool ranked) override {
        const auto [level, points, gold] = fillOwnProfileBasics(player);
        if (!ranked) return;

        GameController* game = GameController::getInstance();
        const int equipmentPoints = EquipmentManager::getInstance()->getEquipQualityNum();
        // The last argument picks the difficulty within the dream mode: 1 for the plain one, 2 for
        // nightmare. Each result goes into both a profile field and a leaderboard score, and
        // reading it once keeps the two equal.
        const int dreamFloor = game->getMaxFloor(TOLM_MODE_DREAM, 1);
        const int nightmareFloor = game->getMaxFloor(TOLM_MODE_DREAM, 2);
        const int dreamScore = GameController::getMaxDreamScore();
        player->setEquipmentPoint(equipmentPoints);
        player->setScore(LeaderboardType::HeroLevel, level);
        player->setScore(LeaderboardType::AchievementPoints, points);
        player->setScore(LeaderboardType::EquipmentScore, equipmentPoints);
        player->setScore(LeaderboardType::Gold, gold);
        KTPlayManager::getInstance();
        player->setIconURL("");
        player->setMaxGameFloorDL(dreamFloor);
        player->setMaxGameFloor2DL(nightmareFloor);
        player->setScore(LeaderboardType::DreamFloor, dreamFloor);
        player->setScore(LeaderboardType::DreamNightmareFloor, nightmareFloor);
        player->setMaxDreamScore(dreamScore);
        player->setScore(LeaderboardType::DreamScore, dreamScore);
        player->setMaxWealth(AchievementManager::getInstance()->getMaxCoins());
        player->setDiamond(GameController::getDiamond(DataController::DB_NAME));
        player->setPurchasedDiamond(GameController::getPurchasedDiamond());
    }

    void ensureGameUserId() override { CloudStorageManager::getInstance()->getGameUserId(); }

    // The received list replaces the former one as a whole; nothing is merged, so an empty list
    // clears the packages.
    void takeGiftPackages(std::vector<std::shared_ptr<GiftPackageData>> packages) override {
        GiftPackageManager::getInstance()->packages = std::move(packages);
    }

    bool creditOwed(const std::vector<std::string>& askedIds) override {
        return OwedGoods::getInstance()->creditAsked(askedIds);
    }
    void offerOwed() override { OwedGoods::getInstance()->offerOwed(); }
};

}  // namespace

// The objects are static because their addresses outlive this call. A second call serves the same
// objects again, but also makes `OwedGoods` forget once more what it holds in memory.
void openServices() {
    static StateServices state;
    static NetworkServices network;
    static ChannelAnswers channel;
    // What a game that ended held in memory is gone; the goods it still owed are in the save.
    OwedGoods::getInstance()->forget();
    serveGameServices(&state);
    serveNetServices(&network);
    serveChannelView(&channel);
    GoodsInInventory::serve();
    PetsInPlay::serve();
    SkillsInPlay::serve();
    // Opened last, when the services above are already in place to answer it.
    WebClient::open();
}
