// What is put on the views: face, race parts, clothes, helmet and weapon.

#include <algorithm>

#include "data/EquipmentData.h"
#include "data/FashionData.h"
#include "roles/RoleBag.h"
#include "roles/RoleRun.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;

namespace {

// Each name serves twice in updateHeroRaceSlot: in the slot and in the attachment that fills it.
constexpr const char* kRaceParts[] = {"head", "01a",     "08a",     "02a",   "05a",   "03a",    "06a",   "04a",
                                      "07a",  "n-upleg", "w-upleg", "n-leg", "w-leg", "n-foot", "w-foot"};
constexpr const char* kFrontRacePart = "mouth4";
constexpr const char* kStartingClothes = "3001";
constexpr int kWeaponEffects = 3;

Hero::Goods wornGoods() { return roleBag().goods(GOODS_TYPE::Worn); }

}  // namespace

// Face and race

std::string Hero::getRaceSpecifyString() const {
    // An empty result means that the hero keeps his own looks; updateHeroRaceSlot then leaves the
    // views alone. The return after the switch covers values outside the enum.
    switch (roleRun().raceLooks(race_)) {
        case RaceLooks::Raccoon: return "huanxiong";
        case RaceLooks::Goblin: return "goblin";
        case RaceLooks::Werewolf: return "werewolf";
        case RaceLooks::Own: return {};
    }
    return {};
}

std::string Hero::raceSuffix() const {
    const std::string race = getRaceSpecifyString();
    // The dash comes only with a race, so eye 3 in a view with the word "side" is
    // "hero-side-eye-3" for his own looks and "hero-side-goblin-eye-3" for a goblin.
    return race.empty() ? race : "-" + race;
}

void Hero::refreshModel(int eye, int mouth, int helm, bool helmetShown) {
    const FaceModel face{eye, mouth, helm};
    // A full rebuild is skipped when neither the face nor the helmet switch has changed.
    if (face == face_ && helmetShown == helmetShown_) return;
    face_ = face;
    helmetShown_ = helmetShown;
    // A copy is passed, because refreshAllEquipShow assigns its argument to shownEquipment_
    // itself.
    refreshAllEquipShow(Goods(shownEquipment_));
}

void Hero::refreshStoredModel() {
    refreshModel(stored().modelEye, stored().modelMouth, stored().modelHelm, stored().equipSwitch);
}

void Hero::refreshModelForCreate(int eye, int mouth, int helm) {
    const FaceModel face{eye, mouth, helm};
    // The exchange stores the new face and returns the old one for the comparison. Only face and
    // race parts are redrawn here, not the equipment.
    if (std::exchange(face_, face) != face) refreshModleShow();
}

// Mind the order: setModel takes eye, helm, mouth, while FaceModel is filled as eye, mouth, helm.
bool Hero::commitModel() { return stored().setModel(face_.eye, face_.helm, face_.mouth); }

void Hero::refreshModleShow() {
    forEachView([this, race = raceSuffix()](Skeleton& view, std::string_view word) {
        // A part numbered 0 is not set, so the slot keeps what it shows. The back view gets the
        // helm but neither eye nor mouth.
        if (face_.helm) view.setAttachment("hero-helm", fmt::format("helm/hero-{}-helm{}-{}", word, race, face_.helm));
        if (&view == back_) return;
        if (face_.eye) view.setAttachment("hero-eye", fmt::format("hero-{}{}-eye-{}", word, race, face_.eye));
        if (face_.mouth) view.setAttachment("hero-mouth", fmt::format("hero-{}{}-mouth-{}", word, race, face_.mouth));
    });
    updateHeroRaceSlot();
}

void Hero::updateHeroRaceSlot() {
    const std::string race = getRaceSpecifyString();
    if (race.empty()) return;
    forEachView([&](Skeleton& view, std::string_view word) {
        const auto putOn = [&](const char* part) {
            // The slot's name is the same for every race and only the attachment's name carries
            // it: for the word "side", slot "race-side-head" takes "race-side-goblin-head".
            view.setAttachment(fmt::format("race-{}-{}", word, part), fmt::format("race-{}-{}-{}", word, race, part));
        };
        std::ranges::for_each(kRaceParts, putOn);
        if (&view == front_) putOn(kFrontRacePart);
    });
}

void Hero::setHeroColor(Color color) {
    if (shown_) shown_->setColor(color);
}

// Equipment

void Hero::changeCloesth(const std::string& skin) {
    const std::string shown = skin == "3306" && GameController::getIsInspection() ? "3019" : skin;
    forEachView([&](Skeleton& view, std::string_view) {
        view.setSkin(shown);
        view.setToSetupPose();
    });
}

void Hero::changeWeapon(const std::string& name) {
    forEachView([&](Skeleton& view, std::string_view word) {
        view.setAttachment("hero-weapon", fmt::format("weapon/hero-{}-{}", word, name));
    });
}

void Hero::changeHelm(const std::string& name) {
    forEachView([&](Skeleton& view, std::string_view word) {
        view.setAttachment("hero-helm", fmt::format("helm/hero-{}-{}", word, name));
    });
}

void Hero::refreshWornEquipShow() { refreshAllEquipShow(wornGoods()); }

void Hero::refreshAllEquipShow(const Goods& worn) {
    // In wolf form the call ends before shownEquipment_ is stored, so the pieces passed in are not
    // remembered.
    if (isWolf()) return;
    shownEquipment_ = worn;
    std::vector<FashionData*> costumes;
    // With fashion off the list stays empty, and both costume loops below do nothing.
    if (showsFashion_) costumes = roleRun().wornCostumes();

    // Clothes come first, because changing the skin drops everything else.
    std::string clothes = "default";
    // Later choices win: "default" gives way to worn armour, and that to an armour costume.
    for (const GoodsData* piece : shownEquipment_)
        if (piece->equipSlot == EquipSlot::Armor) clothes = piece->getSkinName();
    for (const FashionData* costume : costumes)
        if (costume->position == FashionData::PART_ARMOUR) clothes = costume->skin;
    changeCloesth(clothes);
    // The face comes before the helmets because both use the "hero-helm" slot; in the other order
    // the model's helm would cover the worn one.
    refreshModleShow();

    for (const GoodsData* piece : shownEquipment_) {
        if (piece->equipSlot == EquipSlot::Helm && helmetShown_) changeHelm(piece->getSkinName());
        if (piece->equipSlot != EquipSlot::Weapon) continue;
        changeWeapon(piece->getSkinName());
        // Types 1 to 3 are kept and anything else becomes 1, so a piece of type 4 gets effect 1. A
        // weapon costume below changes the picture but not this effect.
        weaponEffect_ = piece->equipType >= 1 && piece->equipType <= kWeaponEffects ? piece->equipType : 1;
    }
    // Costumes go on last, over the real helmet and weapon. When the helmet is switched off, both
    // helmet kinds are skipped and the model's helm stays visible.
    for (const FashionData* costume : costumes) {
        if (costume->position == FashionData::PART_HELMET && helmetShown_) changeHelm(costume->skin);
        if (costume->position == FashionData::PART_ARMS) changeWeapon(costume->skin);
    }
    refreshBlood(false);
}

void Hero::refreshEquipDataShow(EquipmentData* equipment, bool wearing) {
    if (isWolf()) return;
    // Taking a piece off needs no knowledge of that piece: everything is rebuilt from what the bag
    // lists as worn.
    if (!wearing) return refreshWornEquipShow();
    if (!equipment || equipment->equipSlot != EquipSlot::Armor) return;
    // New clothes drop the face, helmet and weapon, so these are put back in that order from the
    // model and the bag.
    changeCloesth(equipment->getSkinName());
    refreshModleShow();
    for (const GoodsData* piece : wornGoods()) {
        if (piece->equipSlot == EquipSlot::Helm) changeHelm(piece->getSkinName());
        if (piece->equipSlot != EquipSlot::Weapon) continue;
        changeWeapon(piece->getSkinName());
        weaponEffect_ = piece->equipType;
    }
}

bool Hero::wearEquipment(EquipmentData* equipment) {
    // This only changes the views, and the result is true even when nothing was redrawn; whether
    // the piece may be worn is judegeWearEquipment's question.
    refreshEquipDataShow(equipment, true);
    return true;
}

bool Hero::takeOffEquipment(EquipmentData* equipment) {
    refreshEquipDataShow(equipment, false);
    return true;
}

bool Hero::judegeWearEquipment(EquipmentData* equipment) { return roleBag().canWear(equipment, kChosenWearer); }

void Hero::refreshAllEquipId(const std::vector<int>& goodsIds) {
    if (isWolf()) return;
    const auto slotOf = [](int goodsId) { return static_cast<EquipSlot>(goodsCategory(goodsId)); };
    // Any armour among the ids gives the same starting clothes, whichever id it is. It is looked
    // for before the loop, since a skin change would drop a helmet or weapon already put on.
    if (std::ranges::count(goodsIds, EquipSlot::Armor, slotOf) > 0) changeCloesth(kStartingClothes);
    for (const int goodsId : goodsIds) {
        // Integer division drops the last digit of the id: 12345 gives helmet "1234", and as a
        // weapon "weapon-1234".
        if (slotOf(goodsId) == EquipSlot::Helm) changeHelm(std::to_string(goodsId / 10));
        if (slotOf(goodsId) == EquipSlot::Weapon) changeWeapon(fmt::format("weapon-{}", goodsId / 10));
    }
}
