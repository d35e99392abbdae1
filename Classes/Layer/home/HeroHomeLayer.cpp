/*
 * Runs the visit to the house as a small state machine driven by the door light's skeleton. Its
 * rising clip leads into its fading clip; an event in the fading clip shows the room on the way
 * in, or runs the leave callback on the way out, and the end of that clip starts the guide or
 * removes the layer. createView rebuilds the room, racks and record player from HomeManager and
 * runs again on three house events. Touches are matched against named boxes of the room skeleton,
 * open another screen and send the hero walking. The flags leaving and isRunning decide which
 * touches still count.
 */
#include "Layer/home/HeroHomeLayer.h"

#include <utility>

#include "Layer/common/HomeWidgets.h"
#include "Layer/home/HeroHomeInTheRoomRootLayer.h"
#include "Layer/home/HeroHomeOutSideRoomRootLayer.h"
#include "Layer/home/RecordLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/home/HomeManager.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The track number doubles as the phase of the visit: entering and leaving play the same two
// clips, so the listeners can tell them apart only by track.
enum LightTrack { kEnterUp = 0, kEnterOff = 1, kLeaveUp = 2, kLeaveOff = 3 };
// Each moving part of the room has a track of its own, so starting one clip does not replace
// another that is still playing.
enum RoomTrack { kRoomTrack = 0, kDoorTrack = 20, kRatTrack = 21, kBagTrack = 22, kBlackTrack = 30 };
constexpr int kSofaTrack = 40, kTableTrack = 41, kBedTrack = 42;
constexpr int kDoorSound = 205, kRatSound = 208, kBagSound = 209;
constexpr const char* kSuitBone = "indoor-level0-zhuangbeitai";
constexpr const char* kWeaponBone = "indoor-level0-banzi";
constexpr const char* kPlayerBone = "ecord_player";
constexpr Size kPlayerZone{100, 150};
/// The racks draw no more than this many sets.
constexpr int kMostDrawn = 4;
constexpr float kWalkSeconds = 0.75f, kWeaponHeight = 80;
constexpr float kHeroScale = 1.2f;

HomeManager& house() { return *HomeManager::getInstance(); }

}  // namespace

HeroHomeLayer* HeroHomeLayer::create(std::function<void()> onLeave) {
    return makeWithInit<HeroHomeLayer>(std::move(onLeave));
}

bool HeroHomeLayer::init(std::function<void()> onLeave) {
    BaseLayer::init();
    leaveCallback = std::move(onLeave);
    const Size window = windowSize();
    // Both spots are fractions of the window. The hero starts at the front one, which has to agree
    // with heroAtFront being true at first.
    frontSpot = {0.422f * window.width, 0.183f * window.height};
    backSpot = {0.456f * window.width, 0.5577f * window.height};
    auto* touches = swallowTouches(this);
    touches->ended = [this](const Touch& touch) { touched(touch.location); };

    doorLight = place(this, Skeleton::create("effect_opendoor_light"), windowCentre(), 99999);
    doorLight->setCompleteListener([this](const ClipEvent& done) { onLightDone(done.track); });
    doorLight->setEventListener([this](const SkeletonEvent& event) { onLightEvent(event.track, event.name); });
    doorLight->setAnimation(kEnterUp, "trigger-lightup", false);

    houseView = place(this, hidden(Skeleton::create("home")), windowCentre());
    // The room is stretched in height only: a window 1136 high gives a scale of 1, one 1278 high
    // gives 1.125. Whatever is laid over the room must therefore go through its coordinate
    // conversion, as createView does.
    houseView->setScaleY(window.height / 1136);
    // A change of decoration, an unlock and a change on the racks all end in a full rebuild, so
    // createView must stand being called any number of times.
    for (const char* event : {HOUSE_CHAGE_DECORATION, HOUSE_UNLOCK_LISTENER, HOUSE_CHAGE_RACK})
        listen(event, [this] { createView(); });
    displayNode = place(this, Node::create(), {}, 20);

    hero = Hero::create(kHeroScale, MammoxBarManager::getInstance()->getSetOffRace());
    hero->initSide(false, true);
    hero->setAbleToDisplayFashion(true);
    hero->refreshAllEquipShow(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
    const HeroManager& looks = *HeroManager::getInstance();
    hero->refreshModel(looks.modelEye, looks.modelMouth, looks.modelHelm, looks.equipSwitch);
    // The hero stays hidden until createView shows it together with the room, and stands one step
    // above displayNode, so in front of the rack pictures.
    place(this, hidden(hero), frontSpot, 21);
    RecordManager::getInstance()->playNewMusic(RECORD_TYPE::Home, false);
    return true;
}

// Moves the light on to its next phase when a clip ends. The way out is kLeaveUp, then kLeaveOff,
// and only the end of the latter unlocks the view that back() locked.
void HeroHomeLayer::onLightDone(int track) {
    switch (track) {
        // A way out taken while the light still rises lets the room and its guide go unshown.
        case kEnterUp:
            if (!leaving) doorLight->setAnimation(kEnterOff, "trigger-lightoff", false);
            break;
        case kEnterOff:
            if (!leaving) checkGuide();
            break;
        case kLeaveUp: doorLight->setAnimation(kLeaveOff, "trigger-lightoff", false); break;
        case kLeaveOff:
            doorLight->removeFromParent();
            RecordManager::getInstance()->playNewMusic(RECORD_TYPE::Town, false);
            GameController::getInstance()->unLockView();
            // Taking the layer out comes last because it can release the layer, after which no
            // member may be touched.
            removeFromParent();
            break;
    }
}

// The room appears, or the caller's callback runs, in the middle of the fading clip and not at its
// end. An empty callback is allowed.
void HeroHomeLayer::onLightEvent(int track, const std::string& name) {
    if (name != "event_ui") return;
    if (track == kEnterOff) createView();
    if (track == kLeaveOff && leaveCallback) leaveCallback();
}

// The rat needs the table at exactly level 2, not 2 or more. Once touched it stays away for the
// life of this layer, since ratTouched is not reset, even when createView runs again.
bool HeroHomeLayer::canSeeRat() const { return house().getFurnitureLevel(FURNITURE_TABLE) == 2 && !ratTouched; }
bool HeroHomeLayer::canSeeBag() const { return house().level == 2 && !bagTouched; }

// Builds the room from nothing: old tracks and pictures are dropped first, so repeated calls do
// not pile up mannequins or weapons.
void HeroHomeLayer::createView() {
    hero->setVisible(true);
    houseView->setVisible(true);
    houseView->clearTracks();
    displayNode->removeAllChildren();
    HomeManager& home = house();
    houseView->setAnimation(kRoomTrack, formatText("default_level%d_2", home.level), true);
    const std::tuple<int, ROMM_FURNITURE_TYPE, const char*> furniture[] = {{kSofaTrack, FURNITURE_SOFA, "shafa"},
                                                                           {kTableTrack, FURNITURE_TABLE, "shuzuo"},
                                                                           {kBedTrack, FURNITURE_BED, "chaung"}};
    for (const auto& [track, kind, stem] : furniture) {
        // A sofa at level 2 with index 3 gives "default_level2_shafa3", so each pairing of level
        // and index that can be shown needs a clip of that name in the skeleton.
        const std::string clip =
            formatText("default_level%d_%s%d", home.getFurnitureLevel(kind), stem, home.getFurnitureIndex(kind));
        houseView->setAnimation(track, clip, true);
    }
    houseView->setAnimation(kBlackTrack, "default_black", true);
    if (canSeeRat()) houseView->setAnimation(kRatTrack, "idle_level2_rat", true);
    if (canSeeBag()) houseView->setAnimation(kBagTrack, "idle_level2_bag", true);
    // Bone positions are in the stretched space of the room, while displayNode is unscaled. Going
    // through world space puts a picture on its bone without stretching the picture itself.
    const auto anchorOf = [this](const char* bone) {
        return displayNode->convertToNodeSpace(houseView->convertToWorldSpace(houseView->getBonePosition(bone)));
    };
    if (!home.equipmentRackDatas.empty()) {
        // Sorting reorders the manager's own list, and has to come before drawing because only the
        // first four shown sets get a place.
        home.sortEquipmentRackDatas();
        drawSuits(anchorOf(kSuitBone));
    }
    if (!home.armsRackDatas.empty()) {
        home.sortArmsRackDatas();
        drawWeapons(anchorOf(kWeaponBone));
    }
    // A room whose skeleton lacks this bone has no record player, and touched() looks for the same
    // bone before it answers a tap there.
    if (houseView->findBonePosition(kPlayerBone)) {
        place(displayNode, named(loopingSkeleton("ecord_player", "idle"), "record player"), anchorOf(kPlayerBone));
    }
}

// Stands one mannequin per shown set. Hidden sets use up no place, and goods that are not found
// are left off while the mannequin still stands.
void HeroHomeLayer::drawSuits(Vec2 anchor) {
    int drawn = 0;
    for (const RackEntry& entry : house().equipmentRackDatas) {
        if (!entry->isShow) continue;
        GoodsList pieces;
        for (const auto& [goodsId, haveId] : entry->equipIds) {
            if (GoodsData* goods = EquipmentManager::getInstance()->getHomeSuitGoodsData(goodsId))
                pieces.push_back(goods);
        }
        Skeleton* mannequin = loopingSkeleton("hero_front", "model");
        home::dress(mannequin, pieces);
        // The second set stands near the anchor and the others around it: offsets in x are -81, 6,
        // 93 and 180 for the four places.
        place(displayNode, mannequin, {anchor.x + (drawn - 1) * 87.0f + 6, anchor.y + 14});
        if (++drawn == kMostDrawn) return;
    }
}

// Hangs one picture per shown set, the first of its goods that is found as a weapon. A shown set
// with none still uses up its place, because the count goes up after the inner loop.
void HeroHomeLayer::drawWeapons(Vec2 anchor) {
    int drawn = 0;
    for (const RackEntry& entry : house().armsRackDatas) {
        if (!entry->isShow) continue;
        for (const auto& [goodsId, haveId] : entry->equipIds) {
            const GoodsData* weapon = EquipmentManager::getInstance()->getHomeArmsGoodsData(goodsId);
            if (!weapon) continue;
            Sprite* picture = sprite(weapon->getIconName());
            // Brings every picture to a height of 80: one 160 high is scaled by 0.5, one 40 high
            // by 2. The floor of 1 keeps an empty picture from dividing by zero.
            picture->setScale(kWeaponHeight / std::max(1.0f, heightOf(picture)));
            place(displayNode, picture, {anchor.x + (drawn - 1) * 86.0f, anchor.y + 5});
            break;
        }
        if (++drawn == kMostDrawn) return;
    }
}

Rect HeroHomeLayer::zone(std::string_view box) const {
    const Rect around = houseView->getBox(box);
    const Vec2 scale{houseView->getScaleX(), houseView->getScaleY()};
    return {Vec2{around.origin.x * scale.x, around.origin.y * scale.y},
            {around.size.width * scale.x, around.size.height * scale.y}};
}

// The first matching box wins, so the order matters where boxes overlap. The door, rat and bag
// answer while the hero walks; the racks, furniture and record player wait until he stands.
void HeroHomeLayer::touched(Vec2 world) {
    // On the way out nothing in the room answers, even when the lock was taken away.
    if (!houseView->isVisible() || leaving) return;
    const Vec2 point = houseView->convertToNodeSpace(world);
    const auto in = [&](std::string_view box) { return zone(box).contains(point); };
    const auto openRack = [this](ROOM_TAB_TYPE rack, bool toFront) {
        playTapSound();
        present(HeroHomeInTheRoomRootLayer::create(rack));
        heroRunning(toFront);
    };
    const auto openFurniture = [this](ROMM_FURNITURE_TYPE kind, bool toFront) {
        playTapSound();
        present(HeroHomeOutSideRoomRootLayer::create(OUT_SIDE_FURNITURE, kind));
        heroRunning(toFront);
    };
    if (in("bound-door")) {
        SoundController::PlaySoundWithType(kDoorSound);
        houseView->setAnimation(kDoorTrack, formatText("trigger_level%d_door", house().level), false);
        return back();
    }
    if (!isRunning && in("bound-zhuangbeitai")) return openRack(ROOM_TAB_SUIT_RACK, false);
    if (!isRunning && in("bound-banzi")) return openRack(ROOM_TAB_WEAPON_RACK, true);
    if (!isRunning && in("bound-shafa")) return openFurniture(FURNITURE_SOFA, true);
    if (!isRunning && in("bound-shuzuo")) return openFurniture(FURNITURE_TABLE, false);
    if (!isRunning && in("bound-chuang")) return openFurniture(FURNITURE_BED, false);
    if (canSeeRat() && in("bound-rat")) {
        SoundController::PlaySoundWithType(kRatSound);
        houseView->clearTrack(kRatTrack);
        // Set before the one-off clip starts, so canSeeRat() turns false at once: a second tap
        // cannot restart the clip, and a rebuild does not bring back the idle loop.
        ratTouched = true;
        houseView->setAnimation(kRatTrack, "trigger_level2_rat", false);
        return;
    }
    if (canSeeBag() && in("bound-bag")) {
        SoundController::PlaySoundWithType(kBagSound);
        houseView->clearTrack(kBagTrack);
        bagTouched = true;
        houseView->setAnimation(kBagTrack, "trigger_level2_bag", false);
        return;
    }
    if (const auto player = houseView->findBonePosition(kPlayerBone); player && !isRunning) {
        // The player has no box of its own, so its area is centred on the bone in x and starts at
        // it in y: a bone at (200, 300) gives x 150 to 250 and y 300 to 450.
        const Rect area{player->x - kPlayerZone.width / 2, player->y, kPlayerZone.width, kPlayerZone.height};
        if (area.contains(point)) present(RecordLayer::create());
    }
}

// Walks the hero out past the left edge and back in at the other depth, 1.5 seconds in all.
// heroAtFront changes at the start, so during the walk it names the goal; a call for the side he
// is already on does nothing.
void HeroHomeLayer::heroRunning(bool toFront) {
    if (heroAtFront == toFront) return;
    isRunning = true;
    heroAtFront = toFront;
    const Vec2 target = toFront ? frontSpot : backSpot;
    if (!hero) {
        isRunning = false;
        return;
    }
    hero->runMove(1.0f);
    hero->changeDirection(Direction::Left);
    // The distance takes him out of sight from either spot. In a window 640 wide backSpot.x is
    // about 292, so he ends at x -200 from the back and about -222 from the front. The jump in y
    // then happens unseen.
    hero->runAction(act::sequence({act::moveBy(kWalkSeconds, {-(200 + backSpot.x), 0}), act::call([this, target] {
                                       hero->changeDirection(Direction::Right);
                                       hero->setPosition({hero->getPosition().x, target.y});
                                   }),
                                   act::moveTo(kWalkSeconds, target), act::call([this] {
                                       isRunning = false;
                                       hero->runIdle();
                                   })}));
}

void HeroHomeLayer::back() {
    // The exchange lets only the first call through, so the view is locked once and matches the
    // single unlock at the end of the light.
    if (std::exchange(leaving, true)) return;
    GameController::getInstance()->lockView(false, true);
    doorLight->setAnimation(kLeaveUp, "trigger-lightup", false);
}

// Back leaves as the door does, so that the town gets its view back.
void HeroHomeLayer::onKeyReleased(Key key) {
    logKeyReleased("HeroHomeLayer", key);
    if (key == Key::Back) back();
}

// Runs once the entering light has faded, when the room is laid out and its bones can be turned
// into screen points. The first two stops follow the racks; the third is a fixed offset from the
// window's centre.
void HeroHomeLayer::checkGuide() {
    const auto onScreen = [this](const char* bone) {
        return houseView->convertToWorldSpace(houseView->getBonePosition(bone));
    };
    const Size window = windowSize();
    home::showGuideChain(this,
                         {{1000054, onScreen(kWeaponBone)},
                          {1000055, onScreen(kSuitBone) + Vec2{0, 70}},
                          {1000056, {window.width / 2 + 213, window.height / 2 - 201}}},
                         0);
}
