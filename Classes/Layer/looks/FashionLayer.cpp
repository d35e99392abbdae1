// The wardrobe's frame: opening, the header with the coupon balance, the guide, and closing.

#include "Layer/looks/FashionLayer.h"

#include "Layer/common/HelperLayer.h"
#include "engine/actions/Actions.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521197, kHintText = 521188;
constexpr Color kTitleColour{255, 244, 208}, kHintColour{190, 173, 143};
// Used for both the growing when the panel opens and the shrinking when it closes.
constexpr float kOpeningSeconds = 0.2f;
constexpr int kGridGuide = 1000042, kSlotsGuide = 1000043, kSwitchGuide = 1000044;
/// The panel's share of the design frame, which is centred in the window.
constexpr Size kDesignFrame{640, 1136};
constexpr float kPanelMargin = 30, kPanelWidth = 580;

bool finished(int step) { return DataController::getIsFinishGuide(step); }

void showGuide(int step, Vec2 point, std::function<void()> next) {
    screens().showGuide(step, point, std::move(next), false);
}

}  // namespace

// The sheets are loaded in the constructor so that their pictures are there when init builds the
// sprites.
FashionLayer::FashionLayer() {
    loadSheets({"transmogrify.plist", "transmogrify_btn.plist", "general_ui_symbol.plist", "box_quality_sheet.plist",
                "general_icon_item.plist", "ui_tips.plist", "game_general_bag.plist"});
}

// Releases only two of the sheets; the others that the constructor loaded are left as they are.
FashionLayer::~FashionLayer() { unloadSheets({"transmogrify.plist", "transmogrify_btn.plist"}); }

bool FashionLayer::init() {
    BaseLayer::staysOnBack(this);
    addChild(dimmer(150));
    // The panel starts at a hundredth of its size, and everything placed on it grows along with it
    // in the action at the end of init.
    bgSprite = scaled(place(this, sprite("ui_transmogrify_bg.png"), windowCentre()), 0.01f);
    onTapOutsideKeepingMark(
        this, [this](Vec2 point) { return panelInWindow().contains(point); }, [this] { close(); });
    initStaticObjectView();
    refreshWearsPanel();
    refreshFashionOperatingNode();
    // The guide waits for the end of the growth, since its points are worked out from the panel's
    // full size.
    bgSprite->runAction(act::sequence({act::scaleTo(kOpeningSeconds, 1), act::call([this] { runGuide(); })}));
    return true;
}

void FashionLayer::initStaticObjectView() {
    buildHeader();
    buildTryOn();
    place(bgSprite, sprite("ui_transmogrify_gradient.png"), {78, 45}, anchor::kBottomLeft, 10);
    // The stored marks have to be read before the bar is built, because buildFilterBar ends by
    // drawing itself from them.
    refreshFilterCondition();
    buildFilterBar();
    buildPartTabs();
}

void FashionLayer::buildHeader() {
    const float width = widthOf(bgSprite), height = heightOf(bgSprite);
    place(bgSprite, titleLabel(localText(kTitleText), 0.85f, kTitleColour), {width / 2, height - 78});
    place(bgSprite, scaled(sprite("symbol_gaming_reel.png"), 0.8f), {93, height - 135});
    place(
        bgSprite,
        pictureButton("ui_transmogrify_btn_firstchageget.png",
                      withTapSound([] { screens().openStore(kStoreCouponTab, zorder::kScreen); }), {.pressedScale = 1}),
        {238, height - 138});
    couponLabel = place(bgSprite, bitmapLabel(kNumberFont, "0", 0.7f), {120, height - 138}, anchor::kLeft);
    // Replaces the "0" straight away; after that the listener below keeps the label in step with
    // the balance carried by the event.
    couponLabel->setText(MyUtil::getAdjustedNumberStringB(GameController::getInstance()->getCoupon()));
    couponListener = listen(SET_COUPON_EVENT, [this](const Event& event) {
        couponLabel->setText(MyUtil::getAdjustedNumberStringB(event.value<int>()));
    });
    place(bgSprite, textLabel(localText(kHintText), 0.7f, kHintColour), {width - 187, height - 138});
    place(bgSprite, pictureButton("ui_btn_help.png", [] { HelperLayer::open(HELPER_LAYER_TYPE::Fashion); }),
          {width - 80, height - 82});
}

void FashionLayer::refreshView() {
    refreshWearsPanel();
    refreshFashionOperatingNode();
}

// The guide, once the panel has opened

void FashionLayer::runGuide() {
    // Guide points are window coordinates, so a position on the panel is moved by the panel's
    // lower left corner. In a window 640 wide, a panel 580 wide starts at 320 - 290 = 30, and a
    // slot at x = 100 is pointed at 130.
    const Size window = windowSize();
    const float width = widthOf(bgSprite), height = heightOf(bgSprite);
    const float panelBottom = window.height / 2 - height / 2;
    const Vec2 slot = helmetWearNode->getParent()->getPosition();
    const Vec2 slotPoint{window.width / 2 - width / 2 + slot.x, panelBottom + slot.y};
    const Vec2 switchPoint{window.width / 2 - 135, panelBottom + heightOf(helmetWearNode)};
    // The steps are built from last to first because each one holds the next. They capture by
    // value, since they can run after runGuide has returned.
    const auto third = [switchPoint] { showGuide(kSwitchGuide, switchPoint, {}); };
    const auto second = [slotPoint, third] { showGuide(kSlotsGuide, slotPoint, third); };

    // Starts at the first unfinished step and passes the following ones on as the chain. If the
    // grid step is done but the slots step is not, the slots step is shown with the switch step
    // after it.
    if (!finished(kGridGuide))
        showGuide(kGridGuide, {window.width / 2, panelBottom + 46 + 255.0f / 2}, second);
    else if (!finished(kSlotsGuide))
        second();
    else if (!finished(kSwitchGuide))
        third();
}

// Closing by a tap outside the panel

Rect FashionLayer::panelInWindow() const {
    // The width comes from the design frame and the height from the picture. With the middle at x
    // = 320 the area runs from 320 - 320 + 30 = 30 to 610; vertically the terms reduce to middle.y
    // - height / 2, so it is centred.
    const Vec2 middle = windowCentre();
    const float height = heightOf(bgSprite);
    return {{middle.x - kDesignFrame.width / 2 + kPanelMargin,
             middle.y - kDesignFrame.height / 2 + (kDesignFrame.height - height) / 2},
            {kPanelWidth, height}};
}

void FashionLayer::close() {
    // The layer stays alive while it shrinks, so more taps can arrive. The first call sets the
    // flag and gets the old false back; later ones get true and leave.
    if (std::exchange(closing_, true)) return;
    transFilterConditionToLocal();
    bgSprite->runAction(act::sequence({act::scaleTo(kOpeningSeconds, 0), act::call([this] { removeFromParent(); })}));
    // Comes before the hero is redrawn, so that the redraw follows the reloaded data and not
    // costumes that were merely tried on.
    FashionManager::getInstance()->readSqlData(TOLM_MODE_NORMAL);
    // There may be no hero at this point, in which case there is nothing to redraw.
    if (Hero* hero = GameLogic::getInstance()->getHero())
        hero->refreshAllEquipShow(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
}
