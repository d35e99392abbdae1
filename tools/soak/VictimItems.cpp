// The errands of items used from the bag in town: an egg, a key and the daily dungeon's key. Each use is one commit,
// which takes the piece with all that it gives; a game killed in it must find the piece, or all that it gave.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "state/GameController.h"
#include "tools/soak/Errand.h"
#include "tools/soak/Jobs.h"
#include "tools/soak/Victim.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kBagPages = 3;
/// The eggs are their pet's id above this; 107 has no egg.
constexpr int kEggBase = 90400, kFirstPet = 101, kLastPet = 110, kPetWithoutEgg = 107;
constexpr int kDailyKey = 90212;
/// The keys of the difficulties, with the mode and the difficulty that each opens.
constexpr struct {
    int goodsId;
    TOLM_MODE mode;
    int difficulty;
} kDifficultyKeys[] = {{90215, TOLM_MODE_DREAM, 2},
                       {90216, TOLM_MODE_NORMAL, 2},
                       {90217, TOLM_MODE_NORMAL, 3},
                       {90218, TOLM_MODE_NORMAL, 4}};
constexpr float kPatience = 15;

EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

int piecesInBag(int goodsId) { return bag().getUseItemNum(goodsId); }

}  // namespace

/// What the save holds of what these items open: the modes and difficulties, and the daily dungeon with its points.
std::string unlocksHeld() {
    const sql::Access access;
    return fmt::format("unlocks {}:{}:{} daily {}:{}", GameController::getUnlockTolmMode(),
                       GameController::DB_getUnlockDifficulty(TOLM_MODE_NORMAL, false),
                       GameController::DB_getUnlockDifficulty(TOLM_MODE_DREAM, false),
                       DataController::getDailyDuplicateSwitch(), GameController::getEndlessScore());
}

void Victim::hatchEgg() {
    readOn();
    std::optional<int> petId;
    for (int pet = kFirstPet; pet <= kLastPet && !petId; ++pet)
        if (pet != kPetWithoutEgg && !PetManager::getInstance()->getPetByPetID(pet)) petId = pet;
    reach(petId.has_value(), "every pet is hatched already");
    const int egg = kEggBase + *petId;
    if (piecesInBag(egg) == 0) bringToBag(egg, false);
    useFromBag(egg);
    tally(PetManager::getInstance()->getPetByPetID(*petId) ? "eggs hatched" : "eggs not hatched");
}

void Victim::useKey() {
    readOn();
    // The key of a difficulty still locked, if one is; otherwise one that opens nothing new and still goes.
    const auto locked = [](const auto& key) {
        return GameController::getInstance()->getUnlockDifficulty(key.mode) < key.difficulty;
    };
    const auto* key = std::ranges::find_if(kDifficultyKeys, locked);
    if (key == std::end(kDifficultyKeys)) key = &kDifficultyKeys[random_() % std::size(kDifficultyKeys)];
    if (piecesInBag(key->goodsId) == 0) bringToBag(key->goodsId, false);
    const int pieces = piecesInBag(key->goodsId);
    useFromBag(key->goodsId);
    tally(piecesInBag(key->goodsId) < pieces ? "keys used" : "keys not used");
}

void Victim::unlockDailyDungeon() {
    readOn();
    // The veteran has the daily dungeon open: it is closed again, as it stands on a save from before it opened, so
    // that the key opens it and pays its points.
    const bool wasOpen = DataController::getDailyDuplicateSwitch();
    if (piecesInBag(kDailyKey) == 0 || wasOpen) bringToBag(kDailyKey, true);
    const int points = GameController::getEndlessScore();
    useFromBag(kDailyKey);
    tally(DataController::getDailyDuplicateSwitch() && GameController::getEndlessScore() > points
              ? "daily dungeons opened with their points"
              : "daily dungeons not opened");
}

/// A find of one piece, kept in a commit of its own before the use, and written down as what the errand may leave.
void Victim::bringToBag(int goodsId, bool closeDailyDungeon) {
    {
        sql::Transaction find;
        GoodsData* goods = bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
        require(goods != nullptr, fmt::format("no goods {}", goodsId));
        goods->setHaveNum(1);
        // A bag that earlier errands filled takes no find: the errand waits for a turn with room.
        reach(bag().judgeJoinBag(GoodsList{goods}), "the bag has no room for the find");
        if (!bag().addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true)) find.abandon();
        if (closeDailyDungeon && !DataController::setDailyDuplicateSwitch(false)) find.abandon();
        require(find.commit().kept(), fmt::format("the find of {} is not kept", goodsId));
    }
    noteStep();
}

/// Opens the bag, double-taps the item's cell on whichever page it lies, reads on through what the use shows, and
/// closes the bag.
void Victim::useFromBag(int goodsId) {
    reach(driver_.tap("ui_icon_package.png") && driver_.until("BagEquipLayer", 3), "the bag does not open");
    driver_.wait(0.5f);
    const GoodsView* item = nullptr;
    for (int page = 1; page <= kBagPages && !item; ++page) {
        (void)driver_.tap(fmt::format("ui_btn_equipment_page{}_0.png", page));
        driver_.wait(0.3f);
        for (const GoodsView* cell : driver_.find<BagBox>()->pageGoodsViews)
            if (!item && cell->getGoodsData() && cell->getGoodsData()->goods_id == goodsId) item = cell;
    }
    require(item != nullptr, fmt::format("the bag shows no {}", goodsId));
    const Vec2 place = worldPositionOf(item);
    driver_.tap(place);
    driver_.tap(place);
    driver_.wait(1);
    // A pet's show swallows every tap until its end scene, which a tap closes.
    for (int taps = 0; taps < 20 && driver_.sees("PetPerformLayer"); ++taps) {
        driver_.wait(1);
        driver_.tap(windowCentre());
    }
    require(!driver_.sees("PetPerformLayer"), "the pet's show stays");
    answerTips();
    require(driver_.tap("ui_icon_package_back.png") &&
                driver_.until([this] { return !driver_.sees("BagEquipLayer"); }, kPatience),
            "the bag does not close");
    readOn();
}
