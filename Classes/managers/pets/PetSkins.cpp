#include <algorithm>

#include "data/ItemData.h"
#include "data/PetData.h"
#include "engine/core/Table.h"
#include "foundation/Sql.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

/// Cost types: by an item, or by an item or the achievement for taking the rabbit on an expedition.
constexpr int kByItem = 1, kByItemToo = 4, kByItemOrAchievement = 3;
constexpr int kSkinAchievement = 222001;

engine::Table fashionOf(const std::string& skinId) { return engine::Table::load("petfashion.plist")[skinId]; }

/// The bag's stack of the item that unlocks the skin, while it holds any.
ItemData* unlockingItem(const std::string& skinId) {
    ItemData* item = inventory().getItem(TOLM_MODE_NORMAL, fashionOf(skinId)["costvalue"].asInt(), false);
    return item && item->have_num > 0 ? item : nullptr;
}

bool owns(const PetData& record, const std::string& skinId) {
    return std::ranges::count(record.getSkinIDVector(), skinId) > 0;
}

/// The default look, or one that the pet owns, by the name of the skin inside its skeleton.
bool mayWear(const PetData& record, const std::string& skinName) {
    if (skinName == PetManager::kDefaultSkin) return true;
    return std::ranges::any_of(record.getSkinIDVector(), [&](const std::string& skinId) {
        return fashionOf(skinId)["skin"].asString() == skinName;
    });
}

}  // namespace

PetManager::SkinOffer PetManager::skinOffer(const std::string& skinId) {
    if (skinId.empty()) return {};
    const int costType = fashionOf(skinId)["costtype"].asInt();
    const bool byItem = costType == kByItem || costType == kByItemToo;
    if (!byItem && costType != kByItemOrAchievement) return {};
    const bool held = unlockingItem(skinId) != nullptr;
    if (byItem) return {SkinWay::ByItem, held};
    return {SkinWay::ByItemOrAchievement,
            held || AchievementManager::getInstance()->judgeAchieveComplete(kSkinAchievement)};
}

PetManager::SkinChange PetManager::unlockSkin(Pet* pet, const std::string& skinId) {
    if (!pet || !pet->getPetData() || !skinOffer(skinId).open) return SkinChange::Closed;
    PetData& record = *pet->getPetData();
    if (owns(record, skinId)) return SkinChange::Closed;
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return SkinChange::Unreadable;

    // Through the achievement the skin costs nothing, but an item in the bag is used all the same.
    ItemData* item = unlockingItem(skinId);
    const std::string skinsBefore = record.pet_skin_ids;
    if (item && !inventory().useItem(item, 1)) together.abandon();
    record.addSkinID(skinId);
    if (!savePetToSql(pet)) together.abandon();
    if (const sql::Commit kept = together.commit(); !kept) {
        record.pet_skin_ids = skinsBefore;
        // The town's bag writes through, so the save still holds the item as it was.
        if (item && GameController::getInstance()->isWriteToDb)
            notActedOn(inventory().updateData(TOLM_MODE_NORMAL, false), "loading");
        return sql::refusedAs<SkinChange>(kept);
    }
    pet->refreshAttrData();
    return SkinChange::Done;
}

PetManager::SkinChange PetManager::wearSkin(Pet* pet, const std::string& skinName) {
    if (!pet || !pet->getPetData() || !mayWear(*pet->getPetData(), skinName)) return SkinChange::Closed;
    const std::string before = pet->getPetData()->pet_using_skin_id;
    pet->setPetSkin(skinName);
    sql::Transaction alone;
    if (!savePetToSql(pet)) alone.abandon();
    if (const sql::Commit kept = alone.commit(); !kept) {
        pet->setPetSkin(before);
        return sql::refusedAs<SkinChange>(kept);
    }
    pet->refreshAttrData();
    return SkinChange::Done;
}
