// The game controller's operations that reach the managers, the roles or the map, which stand above it.

#include <fmt/format.h>

#include <optional>

#include "data/GoodsData.h"
#include "engine/scene/Director.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "roles/buffs/BuffWording.h"
#include "roles/hero/Hero.h"
#include "state/Column.h"
#include "state/GameController.h"

using namespace engine;
using namespace state;

namespace {

constexpr Column<bool> kMusic{COL_NAME_MUSIC_FLAG};

// clang-format off
constexpr const char* kLimitReachedText =
    "【健康系统】您今日累计游戏时间已经超过一个半小时，根据健康系统规则，您今日将无法登录游戏。请合理安排游戏时间，劳逸结合。";
constexpr const char* kComeBackTomorrowText =
    "【健康系统】您今日的游戏时间已经很长了，根据健康系统规则，您在一段时间内无法登陆游戏。您下次可登录的时间为次日00：00后，请劳逸结合，合理安排游戏时间。";
// clang-format on

bool isHeroBusy() {
    // No hero counts as not busy.
    const Hero* hero = GameLogic::getInstance()->getHero();
    return hero && hero->getHeroStatus() != HERO_STATUS::Free;
}

// Describes the first effect only, as it reads entry 0 of each column. A buff without target_des,
// or with a des_type not listed here, gives an empty string.
std::string describeBuff(const Table& buff) {
    if (buff["target_des"].empty()) return {};
    const std::string textId = buff["target_des"][0].asString();
    switch (static_cast<BuffLineFormat>(buff["des_type"][0].asInt())) {
        case BuffLineFormat::TextOnly: return localText(textId);
        case BuffLineFormat::Signed: return signedEffectLine(buff, 0);
        case BuffLineFormat::SignedPercent: return signedEffectLine(buff, 0, "%");
        case BuffLineFormat::Bare: return localText(textId, buff["target_value"][0].asString());
        default: return {};
    }
}

// Outside the dungeon there is always a place, the tavern or the town. Inside it the mode alone
// decides, and a mode without music of its own gives nothing.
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

}  // namespace

// Counters

void GameController::addGold(TOLM_MODE mode, int amount) {
    // Earning counts towards the achievement and spending towards the license task, which takes a
    // positive number: an amount of -30 lowers the counter by 30 and reports 30 spent. Zero
    // reaches the counter alone.
    if (amount > 0) AchievementManager::getInstance()->doAchieveCollectCoins(amount);
    addCounter(Counter::Gold, mode, amount);
    if (amount < 0) AdventureLicenseManager::getInstance()->addTaskDegreeOfCompletion(PassTaskType::SpendGold, -amount);
}

// Drops

std::string GameController::getItemOrBuffName(int id) const {
    if (id == 0) return {};
    // Buffs are looked up first, so an id known as a buff is never tried as goods, even if its
    // description is empty.
    if (const Table buff = tolmEventBuffConfig[id]) return describeBuff(buff);
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, id, true, true);
    return goods ? goods->getGoodsName() : std::string();
}

void GameController::refreshRelicBox(const Vec2& cell, int monsterId) const {
    if (currentScene != GameScene::Dungeon || getChooseTolmMode() != TOLM_MODE_NORMAL) return;

    const int difficulty = getChooseDifficulty(TOLM_MODE_NORMAL);
    // Difficulty 2, floor 15 and monster 301 give "2;15;301".
    const std::string key = fmt::format("{};{};{}", difficulty, getCurrentFloor(), monsterId);
    const std::string found = DB_getBossRelicIds();
    if (found.find(key) != std::string::npos) return;

    // The box stands one cell further on both axes: for cell (3, 4) it is put on (4, 5).
    const Vec2 boxCell = cell + Vec2(1, 1);
    TolmEventManager::getInstance()->showCommonCoverLoopOne(boxCell);
    MapManager::getInstance()->makeRelicTreasureObject(boxCell, key);
    // Saved as soon as the box is made, not when it is opened, so a later call with the same key
    // makes no second box. Keys are joined with an underscore: "1;5;40" becomes "1;5;40_2;15;301".
    DB_setBossRelicIds(sql::quote(found.empty() ? key : found + "_" + key));
}

// Overlays

void GameController::showItsGameTime(bool limitReachedInPlay, float) {
    const bool inDungeon = currentScene == GameScene::Dungeon;
    // The schedule asks again at its next update.
    if (inDungeon && isHeroBusy()) return;
    // While a notice is up, further calls open no second one and commit nothing.
    if (gameTimeTips) return;

    // Written before the notice appears, because answering it ends the game. An abandoned run is
    // left out, so that it is not saved again.
    if (inDungeon && !isAbandonRun) GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor);
    gameTimeTips = notices().tell(limitReachedInPlay ? kLimitReachedText : kComeBackTomorrowText,
                                  [] { Director::getInstance()->end(); });
    isGameTimeTipsShown = true;
}

// Settings

bool GameController::getMusicFlag() {
    // The save is read once, on the first call; afterwards the value in memory answers, and
    // setMusicFlag fills it too.
    if (musicFlag == kNotLoaded) musicFlag = DB_getMusicFlag();
    return musicFlag != 0;
}

void GameController::setMusicFlag(bool on) {
    // First, because the record player asks for it.
    musicFlag = on;
    // Switching on where placeOfMusic finds no place starts nothing, but the setting is still kept
    // below.
    if (!on) {
        SoundController::StopBGM();
    } else if (const auto place = placeOfMusic(*this)) {
        RecordManager::getInstance()->playNewMusic(*place, false);
    }
    // The choice is kept twice, in the save's column and through DataController, so a change has
    // to reach both.
    kMusic.set(on);
    DataController::setPromotedMazeMusicSoundFlag(on);
}

// Reads the column directly, past the value in memory that getMusicFlag keeps.
bool GameController::DB_getMusicFlag() { return kMusic.get(); }

// Store bookkeeping

bool GameController::isRedMarket() { return IapShopDataManage::getInstance()->isFreePacks(); }
