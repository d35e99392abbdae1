/*
 * Turns taps on one building's skeleton into a screen, a web page or a change of floor. init
 * dresses the skeleton's signs, and from then on onTapped tests the named boxes in order and hands
 * over to the first that is hit. Opening the warehouse moves the town into its close-up view,
 * which the screen's cancel handler ends again. Entering the tavern is a chain in which the walk,
 * the light clip, the save and the loading each start the next.
 */
#include "Layer/town/TownsWarehouseLayer.h"

#include "Layer/common/SlideInUILayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/common/WebAddress.h"
#include "Layer/town/LanguageSigns.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/CommonUtils.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr TownsBaseLayer::Plan kPlan{TOWNS_BUILDING::Warehouse, "camp_warehouse", "warehouse_sheet.plist", 5, 1, 4, 0};

constexpr char kNoticeSign[] = "warehouse-bbsborad";
constexpr int kCatSound = 154;
constexpr int kChestTrack = 15;

}  // namespace

TownsWarehouseLayer::TownsWarehouseLayer() : TownsBaseLayer(kPlan) {}

bool TownsWarehouseLayer::init() {
    if (!TownsBaseLayer::init()) return false;
    showSigns();
    addNameBar(1, 299909, 299809);
    addNameBar(2, 299908, 299808);
    return true;
}

void TownsWarehouseLayer::showSigns() {
    showLanguageSign(*skeleton_, kNoticeSign, kNoticeSign, GameController::getCurrentLanguage());

    const bool hidesMoreGames =
        GameController::getIsInspection() || CommonUtils::getSystemLanguage() == LANGUAGE_CHINESE;
    // The slot gets an attachment in both cases; the "none" one takes the place of the picture.
    skeleton_->setAttachment("warehouse-moregame-2",
                             hidesMoreGames ? "warehouse-moregame-none" : "warehouse-moregame-2");

    if (GameController::judgeKtShow()) {
        listen("KTPlayNewActivity", [this](const Event& news) {
            skeleton_->setAttachment("warehouse-bbsmessage",
                                     news.value<bool>() ? "warehouse-bbsmessage-1" : "warehouse-bbsmessage-0");
        });
    } else {
        playOnce(1, "disable_1");
    }
    // Tracks 1 and 2 are separate, so both disabling clips can hold at the same time.
    if (!game().isMoreGameOpen) playOnce(2, "disable_2");
    skeleton_->update(0);
}

void TownsWarehouseLayer::onTapped(Vec2 point) {
    if (hits("bound_3", point)) {
        enterTavern();
    } else if (hits("bound_1", point)) {
        openWarehouse();
    } else if (hits("bound_4", point)) {
        screens().openScreen(ScreenKind::Wardrobe, zorder::kScreen, &town());
    } else if (hits(kNoticeSign, point) && isWebAddress(game().pubUrl)) {
        // Without a web address in pubUrl the sign does not answer.
        CommonUtils::openUrl(game().pubUrl);
    }
}

void TownsWarehouseLayer::triggerBoundBox(const std::string& box) {
    if (box == "bound_2") SoundController::PlaySoundWithType(kCatSound);
}

void TownsWarehouseLayer::openWarehouse() {
    auto* screen = dynamic_cast<SlideInUILayer*>(screens().makeService(ServiceKind::Warehouse));
    // The cast gives null for a screen of another kind. Leaving before enterNPCView matters,
    // because only the cancel handler set below brings the town back out of the close-up.
    if (!present(screen, 0)) return;
    town().enterNPCView(kCloseUpSeconds);
    screen->setRemoveAfterHide(true);
    screen->setCancelHandler(whileAlive(this, [this] {
        town().exitNPCView(kCloseUpSeconds);
        playOnce(kChestTrack, "default_5");
    }));
}

void TownsWarehouseLayer::enterTavern() {
    if (!MammoxBarManager::isOpenAfter(game().getCompleteMaxTolmLevel())) {
        TipsLayer::tell(localText(540012));
        return;
    }
    // Neither callback captures this layer, so the chain rests on the town and the game alone.
    walkThroughDoor([] {
        Skeleton* light = place(&town(), playingSkeleton("effect_opendoor_light", "trigger-lightup"), windowCentre(),
                                zorder::kScreen);
        light->setCompleteListener([](const ClipEvent&) {
            // The unlock comes before the save, so it happens also when the floor is not kept and
            // no loading follows.
            game().unLockView();
            if (saveCycle::keptOrTold([] { return game().setCurrentFloor(kTavernFloor); }))
                screens().startLoading(LOADING_TYPE::Tavern);
        });
    });
}
