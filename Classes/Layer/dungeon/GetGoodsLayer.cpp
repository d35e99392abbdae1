/*
 * Fills a side banner with the icon, quality, name and details of one piece of goods, slides it in
 * and then starts the guide that fits its kind. createWithGoods runs myInit, which keeps the goods
 * and builds the view, and everything visible hangs on container_. With autoHide a one-shot timer
 * calls hideAnim; the popup does not remove itself but asks GameLayer to dismiss it once the
 * banner is out.
 */
#include "Layer/dungeon/GetGoodsLayer.h"

#include "Layer/common/FightWording.h"
#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "Layer/dungeon/SideBanner.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "data/GoodsData.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The wait is not chained to the slide-in, so the time of the slide comes out of it.
constexpr float kShownSeconds = 1.6f;
constexpr int kMaterialGuide = 1000025;
constexpr float kTextScale = 0.7f;

/// The two lines under the name; an attack of nothing reads as a single 0.
std::pair<std::string, std::string> mainAttributes(const GoodsData& piece) {
    using enum EquipSlot;
    const bool harmless = piece.atk_min == 0 && piece.atk_max == 0;
    const std::string attack = harmless ? attackLine(0) : attackLine(piece.atk_min, piece.atk_max);
    switch (piece.equipSlot) {
        case Weapon: return {attack, GoodsDetailBox::getAttackSpeed(piece.speed)};
        // Of the pet slots only this one shows attack, with an empty second line; the others show
        // defence and health like armour.
        case Pet1: return {attack, {}};
        case Helm:
        case Armor:
        case Leg:
        case Shoes:
        case Gloves:
        case Pet2:
        case Pet3: return {defenceLine(piece.defence), healthLine(piece.hp)};
        default: return {};
    }
}

void guideOnItemBar(GAME_ITEM_GUIDE_TYPE guide) {
    if (GameItemLayer* bar = dungeon::itemBar()) bar->triggerGuide(guide);
}

}  // namespace

// Defined here, where GoodsData is a complete type; the header holds a RefPtr to it but only
// declares the class.
GetGoodsLayer::GetGoodsLayer() = default;
GetGoodsLayer::~GetGoodsLayer() = default;

GetGoodsLayer* GetGoodsLayer::createWithGoods(GoodsData* goods, bool autoHide) {
    auto* popup = make<GetGoodsLayer>();
    return popup->myInit(goods, autoHide) ? popup : nullptr;
}

bool GetGoodsLayer::myInit(GoodsData* goods, bool autoHide) {
    // Must come before createView, which uses the goods unchecked. createWithGoods then returns
    // null.
    if (!goods) return false;
    goods_ = goods;
    createView();
    if (autoHide) scheduleOnce("hideAnim", kShownSeconds, [this](float) { hideAnim(); });
    return true;
}

void GetGoodsLayer::createView() {
    loadGoodsSheets();
    addChild(container_ = SideBanner::create("ui_banner_gaming_iteminfo.png"));
    const Rect banner = container_->bounds();

    Sprite* frame = place(container_, sprite(fmt::format("box_quality_{}.png", goods_->rare)), {0, 42});
    placeCentred(frame, sprite(goods_->getIconName()));
    buildQuality(banner.maxY() - 36);
    // The name overlaps the frame's box by 8: with the frame's lower edge at y -8, the top of the
    // name is at 0.
    place(container_, textLabel(goods_->getGoodsName(), kTextScale), {0, frame->getBoundingBox().minY() + 8},
          anchor::kTop);

    if (goods_->wasEquipment())
        buildAttributes(frame);
    else if (goods_->goodsType != GOODS_TYPE::ItemPlus)
        place(container_, textLabel(goods_->getDes(), kTextScale, {}, {.wrap = banner.size.width - 50}), {0, -70});

    // The guide waits for the end of the slide because guideToGoods may pass on the banner's world
    // position, which has to be the resting one.
    container_->runAction(act::sequence({container_->slideIn(), act::call([this] { guideToGoods(); })}));
}

void GetGoodsLayer::buildQuality(float top) {
    // The score is measured first so that symbol and score are centred as a pair. With a score 40
    // wide and a symbol 30 wide, the symbol spans -35 to -5 and the score -5 to 35.
    Label* score = textLabel(std::to_string(goods_->quality), 0.5f);
    const Sprite* symbol = place(container_, sprite("symbol_rank_equipmentlevel.png"),
                                 {-score->getBoundingBox().size.width / 2, top}, anchor::kTop);
    const Rect box = symbol->getBoundingBox();
    place(container_, score, {box.maxX(), box.centre().y}, anchor::kLeft);
}

void GetGoodsLayer::buildAttributes(Node* rarityFrame) {
    if (isPetSlot(goods_->equipSlot))
        place(rarityFrame, sprite("banner_itemlist_claws.png"), {8, heightOf(rarityFrame) - 8}, anchor::kTopLeft);

    const auto [first, second] = mainAttributes(*goods_);
    const Label* upper = place(container_, textLabel(first, kTextScale), {0, -53});
    place(container_, textLabel(second, kTextScale), {0, upper->getBoundingBox().minY()}, anchor::kTop);
}

void GetGoodsLayer::guideToGoods() const {
    // Tested before goodsType, or a town scroll that is also of type Item would get the general
    // item guide.
    if (goods_->itemType == ItemType::TownScroll)
        guideOnItemBar(GAME_ITEM_GUIDE_TYPE::TownScroll);
    else if (goods_->goodsType == GOODS_TYPE::Item)
        guideOnItemBar(GAME_ITEM_GUIDE_TYPE::Item);
    else if (goods_->goodsType == GOODS_TYPE::Equipment)
        guideOnItemBar(GAME_ITEM_GUIDE_TYPE::Equipment);
    else if (goods_->goodsType == GOODS_TYPE::Material && !DataController::getIsFinishGuide(kMaterialGuide))
        screens().showGuide(kMaterialGuide, worldPositionOf(container_));
}

void GetGoodsLayer::hideAnim(float) {
    const auto dismiss = [] {
        // The screen is looked up when the slide ends, not when it starts, so one that has gone by
        // then is simply skipped.
        if (GameLayer* screen = GameLayer::getInstance()) screen->dismissGoodsLayer();
    };
    container_->runAction(act::sequence({container_->slideOut(), act::call(dismiss)}));
}
