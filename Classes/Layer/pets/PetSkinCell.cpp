#include <algorithm>

#include "Layer/pets/PetCells.h"
#include "Layer/pets/PetGetSkinLayer.h"
#include "data/ItemData.h"
#include "data/PetData.h"
#include "engine/input/Events.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr Size kCardSize{152, 226};
constexpr char kDefaultSkin[] = "normal";
constexpr int kRewardSound = 148;
constexpr int kShowZ = 2997;
/// Cost types: by an item, or by an item or the achievement for taking the rabbit on an expedition.
constexpr int kByItem = 1, kByItemToo = 4, kByAchievement = 3;
constexpr int kSkinAchievement = 222001;
constexpr float kLongestText = 130, kShrunkText = 110.5f;

ItemData* unlockingItem(int goodsId) {
    ItemData* item = EquipmentManager::getInstance()->getItem(TOLM_MODE_NORMAL, goodsId, false);
    return item && item->have_num > 0 ? item : nullptr;
}

void fitText(Node* label) {
    if (widthOf(label) * label->getScaleX() > kLongestText) label->setScale(kShrunkText / widthOf(label));
}

}  // namespace

PetSkinCell* PetSkinCell::create(int petId, const std::string& skinId) {
    auto* card = make<PetSkinCell>();
    card->init(petId, skinId);
    return card;
}

bool PetSkinCell::init(int petId, const std::string& skinId) {
    petId_ = petId;
    skinId_ = skinId;
    setContentSize(kCardSize);
    setCascadeOpacity(true);
    const Table fashion = Table::load("petfashion.plist")[skinId];
    skinName_ = skinId.empty() ? kDefaultSkin : fashion["skin"].asString();
    const std::string nameId = skinId.empty() ? "731019" : fashion["name"].asString();
    const Pet* pet = PetManager::getInstance()->getPetByPetID(petId);
    record_ = pet ? pet->getPetData() : nullptr;

    background_ = place(this, sprite("ui_prepare_background.png"), pointOn(this, 0.5f, 1), {0.5f, 1});
    const float w = widthOf(background_), h = heightOf(background_);
    highlight_ = place(background_, sprite("ui_prepare_base_1.png"), {w / 2, 17}, {0.5f, 0});
    auto* figure = scaled(Pet::createSideView(petId, skinName_), petId == 106 ? 0.5f : 0.65f);
    figure->setAnimation(0, "idle1", true);
    place(background_, figure, {w / 2, 23});
    auto* name = place(background_, textLabel(localText(nameId), 0.85f, kDarkInk), {w / 2, h - 28});
    status_ = place(background_, textLabel("", 0.85f, kDarkInk), {w / 2, -18});
    hook_ = place(background_, sprite("ui_prepare_hook.png"), {w - 18, 20});

    const std::vector<std::string> ownedSkins = record_ ? record_->getSkinIDVector() : std::vector<std::string>{};
    owned_ = skinName_ == kDefaultSkin || std::ranges::find(ownedSkins, skinId) != ownedSkins.end();
    if (owned_) {
        status_->setText(localText("731017"));
    } else {
        if (!skinId.empty()) offerUnlock(fashion["costtype"].asInt(), fashion["costvalue"].asInt());
        place(background_, sprite("ui_prepare_lock1.png"), {0, 0}, {0, 0}, 1);
    }
    const bool inUse = record_ && skinName_ == record_->pet_using_skin_id;
    hook_->setVisible(inUse);
    if (inUse) status_->setText(localText("731018"));
    fitText(status_);
    fitText(name);
    setHighlighted(false);

    onTap(background_, [this] {
        if (owned_ && record_) {
            if (Pet* pet = PetManager::getInstance()->getPetByPetID(petId_)) {
                pet->setPetSkin(skinName_);
                PetManager::getInstance()->savePetToSql(pet);
                pet->refreshAttrData();
            }
        }
        events::postValue(kPetLayerTopSpineEvent, skinName_);
        playTapSound();
    });
    return true;
}

void PetSkinCell::setHighlighted(bool shown) { highlight_->setVisible(shown); }

void PetSkinCell::offerUnlock(int costType, int goodsId) {
    const bool hasItem = unlockingItem(goodsId) != nullptr;
    const bool byAchievement = costType == kByAchievement;
    if (costType != kByItem && costType != kByItemToo && !byAchievement) return;
    const bool offered =
        hasItem || (byAchievement && AchievementManager::getInstance()->isAchieveFinished(kSkinAchievement));
    if (!offered) {
        status_->setText(localText(byAchievement ? "731046" : "731016"));
        return;
    }
    place(background_, pictureButton("ui_prepare_btn_lock.png", [this, byAchievement] { unlock(byAchievement); }),
          {widthOf(background_) / 2, -25}, 2);
}

void PetSkinCell::unlock(bool byAchievement) {
    const int goodsId = Table::load("petfashion.plist")[skinId_]["costvalue"].asInt();
    ItemData* item = unlockingItem(goodsId);
    const bool achieved = byAchievement && AchievementManager::getInstance()->isAchieveFinished(kSkinAchievement);
    if (skinId_.empty() || (!item && !achieved)) return;
    Pet* pet = PetManager::getInstance()->getPetByPetID(petId_);
    if (!pet) return;
    if (item) EquipmentManager::getInstance()->useItem(item, 1);
    pet->getPetData()->addSkinID(skinId_);
    PetManager::getInstance()->savePetToSql(pet);
    pet->refreshAttrData();
    events::post(kPetLayerRefreshEvent);
    present(PetGetSkinLayer::create(petId_, skinId_), kShowZ);
    SoundController::PlaySoundWithType(kRewardSound);
}
