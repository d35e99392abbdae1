/*
 * Builds the town and keeps it running: a ring of buildings turned about one centre, the menus
 * around it, the hero and the guidepost. While the player is in the bar the same class serves as
 * an overlay, with an empty ring and no hero, music or guidepost. `runningTown` is the shared way
 * in for the buildings, so it is set early in `init` and cleared by the destructor. Changing mode
 * goes through the portal, whose cover hides the town while the mode is saved and the gate
 * exchanged. The last functions deal with the Back key and bring the town up to date when the bag
 * or pet screen closes.
 */
#include "Layer/town/TownsRootLayer.h"

#include "Layer/common/HeroUserNode.h"
#include "Layer/common/NotesTaskTolm.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/FishFarmingLakeLayer.h"
#include "Layer/town/RingRules.h"
#include "Layer/town/TownsDreamTolmLayer.h"
#include "Layer/town/TownsInfiniteTolmLayer.h"
#include "Layer/town/TownsMissionLayer.h"
#include "Layer/town/TownsShopLayer.h"
#include "Layer/town/TownsSmithyLayer.h"
#include "Layer/town/TownsTolmLayer.h"
#include "Layer/town/TownsWarehouseLayer.h"
#include "Layer/town/WealthStatusLayer.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/home/RecordManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/GiftCodes.h"
#include "managers/owed/OwedGoods.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/run/GameLogic.h"
#include "managers/store/PackGrants.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/town/TownsNPCManager.h"
#include "platform/UPManager.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The dream gate is drawn over the other buildings, the ordinary one beneath them.
constexpr int kGateZ = 1, kBuildingZ = 2, kDreamGateZ = 3;
constexpr int kRingZ = 2, kBillHintZ = 100;
constexpr int kPortalSound = 159;
constexpr int kPortalTrack = 1;
constexpr float kGuidepostGap = 6;

TownsRootLayer* runningTown = nullptr;

// Runs the other way from `stateOfMark`: a state that is neither to receive nor complete gets the
// daily mark.
const char* markOfState(const std::string& state) {
    if (state == kReceiveState) return kNewTaskMark;
    return state == kCompleteState ? kCompleteTaskMark : kDailyTaskMark;
}

}  // namespace

Scene* TownsRootLayer::createScene() {
    TownsRootLayer* town = makeWithInit<TownsRootLayer>();
    // A town whose `init` failed gives no scene, so callers must allow for null.
    if (!town) return nullptr;
    town->setTag(kTag);
    return Scene::with(town);
}

// Differs from `createScene` in giving neither scene nor tag. Whether the town is an overlay is
// decided in `init`, not by the choice of this function.
TownsRootLayer* TownsRootLayer::createMammoxView() { return makeWithInit<TownsRootLayer>(); }
TownsRootLayer* TownsRootLayer::shareTownsRootLayer() { return runningTown; }

bool TownsRootLayer::init() {
    if (!BaseLayer::init()) return false;
    _LAYER_ID = "TownsRootLayer";
    // Set before anything is built, because the buildings reach the town through this pointer and
    // dereference it unchecked.
    runningTown = this;
    showTownView(this);
    game().currentScene = GameScene::Town;
    // Read once and kept, so the later branches agree even if the player leaves the bar meanwhile.
    isOverlay_ = MammoxBarManager::getInstance()->isInBar;
    loadSheets({"general_ui_btn_package.plist", "ui_fish.plist", "ui_task.plist", "ui_mailbox.plist",
                "ui_stageselect_sheet.plist", "camp_general_right_btn.plist", "comic.plist"});

    if (isOverlay_) {
        // The overlay still gets a ring node, but no buildings, so `getBuilding` has none to give.
        ring_ = place(this, Node::create(), {});
    } else {
        createView();
        scheduleOnce(0, [this] { selInitSky(); });
        schedule("gestureSelector", 0, [this](float seconds) { gestureSelector(seconds); });
        createFishMenu();
    }
    createBagMenu();
    createPetMenu();
    createRightTopNode();

    listenToTouches(false);
    listen(kExitFishingEvent, [this] { exitFishPond(); });
    listen(kFirstPetEvent, [this] { unlockPetMenu(); });
    listen(kPetAtWarEvent, [this] {
        // The old pet is taken away first, or the new one would stand beside it.
        if (petHolder_) petHolder_->removeAllChildren();
        initPetNode();
    });
    listen(kRefreshGuideEvent, [this] { guideToRunes(); });
    UPManager::loadAdsAll();

    if (!isOverlay_) {
        createHero();
        SoundController::StopBGM();
        RecordManager::getInstance()->playNewMusic(RECORD_TYPE::Town);
    }
    addChild(WealthStatusLayer::create(chosenMode()), zorder::kScreen);
    if (!DataController::getIsCrash())
        KTPlayManager::getInstance()->setNotificationEnabled(GameController::judgeKtShow());
    if (chosenMode() == TOLM_MODE_NORMAL && !DataController::getIsDoneTheSlideGuide())
        slideGuide_ =
            place(this, loopingSkeleton("fx_guide_slide", "animation"), {windowCentre().x, 180}, zorder::kScreen);
    showPendingSettlement();
    // Goods of packs that were paid for but not given, as after a full bag or an ended game, come with the town, and
    // so do the other goods owed, and the answers to gift codes and coupon spends that never came.
    runAction(act::after(0.5f, [] {
        if (!DataController::getIsCrash()) settleWhatIsOwed();
    }));

    // Hidden until an update finds a place for it. The first update is asked for 0.1 seconds
    // later, through the same event that later changes of the tasks can use.
    if (!isOverlay_) {
        guidepost_ = place(this, hidden(sprite("ui_task_arrow.png")), {}, zorder::kScreen);
        listen(kTaskGuidepostEvent, [this] { updateGuidepost(); });
        runAction(act::after(0.1f, [] { events::post(kTaskGuidepostEvent); }));
    }
    discard(game().aboutToExitNode);
    return true;
}

void TownsRootLayer::settleWhatIsOwed() {
    PackGrants::getInstance()->grantOwed();
    OwedGoods::getInstance()->offerOwed();
    giftCodes::askAgain();
    couponSpending().settleOwed();
}

TownsRootLayer::~TownsRootLayer() {
    // A successor that is built already owns the hero and the scene state.
    if (runningTown != this) return;
    runningTown = nullptr;
    showTownView(nullptr);
    GameLogic::getInstance()->destroyHero();
    KTPlayManager::getInstance()->setNotificationEnabled(false);
    game().currentScene = GameScene::None;
    GameLogic::getInstance()->destroyAllTownHeros();
}

void TownsRootLayer::createView() {
    // The ring must exist before the gate and the other buildings, which are placed in it.
    ring_ = place(this, Node::create(), ring::home(), kRingZ);
    createTolmScene(chosenMode(), false);
    setBuilding(TOWNS_BUILDING::Shop, TownsShopLayer::create(), kBuildingZ);
    setBuilding(TOWNS_BUILDING::Warehouse, TownsWarehouseLayer::create(), kBuildingZ);
    setBuilding(TOWNS_BUILDING::Mission, TownsMissionLayer::create(), kBuildingZ);
    setBuilding(TOWNS_BUILDING::Smithy, TownsSmithyLayer::create(), kBuildingZ);
    setBuilding(TOWNS_BUILDING::Crack, TownsInfiniteTolmLayer::create(), kBuildingZ);
    lake_ = place(ring_, FishFarmingLakeLayer::create(), {}, kBuildingZ);
    changeSky(currentBuilding_);
    screens().openScreen(ScreenKind::ReceiptsHint, kBillHintZ, this);
}

// The spot's number is both the slot in `buildings_` and the number of steps the building is
// turned: number 2 stands at twice `ring::kStep`. Whatever held the slot is discarded first, so a
// spot never has two buildings.
void TownsRootLayer::setBuilding(TOWNS_BUILDING spot, TownsBaseLayer* building, int zOrder) {
    const int index = static_cast<int>(spot);
    discard(buildings_[index]);
    building->setRotation(static_cast<float>(ring::kStep * index));
    buildings_[index] = place(ring_, building, {}, anchor::kBottomLeft, zOrder);
}

// The gates

void TownsRootLayer::createTolmScene(TOLM_MODE mode, bool animate) {
    // Any mode other than normal and endless counts as dreaming.
    const bool dreaming = mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS;
    for (HeroUserNode* avatar : GameLogic::getInstance()->getTownHeros()) avatar->setVisible(!dreaming);
    if (dreaming) discard(slideGuide_);

    const TownsBaseLayer* standing = getBuilding(TOWNS_BUILDING::Gate);
    // The type of the standing gate tells which kind is up. It is exchanged only when there is
    // none or the kind is wrong, so going from normal to endless keeps the same gate.
    if (!standing || dreaming != (dynamic_cast<const TownsDreamTolmLayer*>(standing) != nullptr)) {
        if (dreaming) {
            setBuilding(TOWNS_BUILDING::Gate, TownsDreamTolmLayer::create(), kDreamGateZ);
        } else {
            setBuilding(TOWNS_BUILDING::Gate, TownsTolmLayer::create(), kGateZ);
        }
        // A new gate has played none of its begin clips yet, so they are started here.
        getBuilding(TOWNS_BUILDING::Gate)->animBeginDuring();
    }
    if (animate) playPortal("disappear_1");
}

void TownsRootLayer::takePortal(TOLM_MODE mode) {
    SoundController::PlaySoundWithType(kPortalSound);
    // The change waits for the end of the clip, when the cover is in place, and the player does
    // not see the gates exchanged.
    playPortal("appear_1", [this, mode] {
        const TOLM_MODE before = chosenMode();
        const bool kept = saveCycle::keptOrTold([mode, before] {
            if (game().setChooseTolmMode(mode)) return true;
            // The town is read back in the mode that the save holds.
            game().chooseTolmMode = before;
            return false;
        });
        // If the mode was not kept, gate, menu and guidepost stay as they were, and the cover is
        // simply removed.
        if (!kept) return;
        const bool awake = mode != TOLM_MODE_DREAM;
        if (fishMenu_ && canFish()) fishMenu_->setVisible(awake);
        // Comes after the mode is set, because the guidepost is hidden by the chosen mode.
        updateGuidepost();
        createTolmScene(mode, true);
        events::postValue(kTownsTaskEvent, 1);
    });
}

void TownsRootLayer::playPortal(const char* clip, std::function<void()> onEnd) {
    Skeleton* cover = place(this, Skeleton::create("fx_translate"), ring::home(), zorder::kScreen);
    // Keeps taps from reaching the town, so a second portal cannot be started while this one
    // plays.
    swallowTouches(cover);
    cover->setAnimation(kPortalTrack, clip, false);
    cover->update(0);
    cover->setCompleteListener([cover, onEnd = std::move(onEnd)](const ClipEvent& ended) {
        // Clips that end on other tracks must not finish the portal.
        if (ended.track != kPortalTrack) return;
        // The callback goes before the removal: `takePortal` lays the cover of the closing clip in
        // it, so the town is not bared between the two.
        if (onEnd) onEnd();
        cover->removeFromParent();
    });
}

void TownsRootLayer::updateGuidepost() {
    if (!guidepost_) return;
    // Works from the entries that the buildings write along with their task marks, and from the
    // building now in front.
    const auto post = ring::guidepostFor(TownsNPCManager::getInstance()->getNPCTaskSceneID(), currentBuilding_);
    // A guidepost hidden by the dream mode or a close-up is still positioned below; without a
    // target there is nothing to position.
    guidepost_->setVisible(post && chosenMode() != TOLM_MODE_DREAM && !closedUp_);
    if (!post) return;

    // Half-way up the side, unless the feature column or the mission strip reaches that far: then just below them,
    // so that the arrow hides none of their captions and takes none of their taps.
    const float margin = widthOf(guidepost_) / 2;
    float y = windowCentre().y;
    // With an edge at 300 and an arrow 60 high, the arrow's centre goes no higher than 300 - 30 -
    // 6 = 264. An edge at 500 allows 464, so a window centre of 400 stays as it is.
    if (const auto lowest = lowestEdgeBeside(post->pointsRight))
        y = std::min(y, *lowest - heightOf(guidepost_) / 2 - kGuidepostGap);
    guidepost_->setPosition(post->pointsRight ? windowSize().width - margin : margin, y);
    guidepost_->setFlippedX(post->pointsRight);
    // The badge of the last update goes first; an empty state then leaves the arrow bare.
    guidepost_->removeAllChildren();
    if (!post->state.empty())
        place(guidepost_, scaled(sprite(markOfState(post->state)), 0.55f),
              {post->pointsRight ? 44 : 66, heightOf(guidepost_) / 2});
}

std::optional<float> TownsRootLayer::lowestEdgeBeside(bool right) const {
    if (right) {
        if (!column_ || !column_->isVisible()) return std::nullopt;
        // Starts at the top of the window, so a column without visible children does not push the
        // arrow down.
        float lowest = windowSize().height;
        for (Node* child : column_->getChildren()) {
            if (child->isVisible()) lowest = std::min(lowest, child->getWorldBoundingBox().minY());
        }
        return lowest;
    }
    // The status bar is added in `init` without being kept in a member, so it is searched for
    // among the children.
    for (Node* child : getChildren()) {
        const auto* bar = dynamic_cast<WealthStatusLayer*>(child);
        // Takes the strip's unfolded bottom, in window coordinates like the column's edge, so the
        // arrow has room for the strip at full length.
        if (bar && bar->isVisible() && bar->getMissionStrip())
            return bar->convertToWorldSpace({0, bar->getMissionStrip()->unfoldedBottom()}).y;
    }
    return std::nullopt;
}

// Keys and returning screens

void TownsRootLayer::onKeyPressed(Key key) {
    logInfo("TownsRootLayer Key with onKeyPressed {} pressed, _LAYER_ID : {} ", static_cast<int>(key), _LAYER_ID);
}

void TownsRootLayer::onKeyReleased(Key key) {
    logKeyReleased("TownsRootLayer", key);
    if (key != Key::Back) return;
    // Logging out would go past the start-up load, which upgrades a downloaded save and empties the caches.
    if (gameServices().awaitsRestart()) return;
    if (KTPlayManager* community = KTPlayManager::getInstance(); community->isShowing()) community->hide();
    for (const TOWNS_BUILDING spot : {TOWNS_BUILDING::Smithy, TOWNS_BUILDING::Shop}) {
        // The first building that closes a menu uses up the key, and the question about logging
        // out is not reached. An overlay has no buildings, hence the null check.
        if (TownsBaseLayer* building = getBuilding(spot); building && building->dismissView()) return;
    }
    TipsLayer::ask(localText(700101), [] { screens().startLoading(LOADING_TYPE::LogOut); });
}

void TownsRootLayer::closeBagCallback() {
    createBagMenu();
    // The worn gear is committed before the hero is refreshed below.
    notActedOn(EquipmentManager::getInstance()->commitEquipData(TOLM_MODE_NORMAL), "told");
    // An overlay creates no hero of its own, so there may be none to refresh.
    Hero* hero = GameLogic::getInstance()->getHero();
    if (!hero) return;
    hero->refreshAttrData();
    hero->refreshWornEquipShow();
    hero->refreshStoredModel();
    hero->refreshItemPlus();
}

void TownsRootLayer::closePetRootCallback() {
    notActedOn(EquipmentManager::getInstance()->commitEquipData(TOLM_MODE_NORMAL), "told");
    // Rebuilds the pet shown in the town, since the choice may have changed while the screen was
    // open.
    initPetNode();
}
