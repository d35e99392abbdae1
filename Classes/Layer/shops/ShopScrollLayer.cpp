/*
 * Lays out goods and price tags in one row and animates a renewal. refreshShow first lets
 * dismissCells send the old cells off and uses the time it returns to delay the new ones. The
 * order of cells_ follows the goods and fixes a cell's place through placeOf. A tag carries its
 * goods' have_id, by which dismissCells finds it again.
 */
#include "Layer/shops/ShopScrollLayer.h"

#include <algorithm>

#include "Layer/goods/GoodsView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPitch = 80;
constexpr int kLeftMargin = 37;
constexpr int kCellY = ShopScrollLayer::kHeight * 2 / 5;
constexpr Vec2 kTagOffset{0, -50};
// Old goods leave by this way, and new ones start as far off on the other side: the first cell
// begins at x 2037 and comes to rest at 37.
constexpr Vec2 kSlideWay{-2000, 0};
constexpr float kStaggerSeconds = 0.1f;

bool isRenewal(SHOP_REFRESH_TYPE type) {
    return type == SHOP_REFRESH_TYPE::CampRenewed || type == SHOP_REFRESH_TYPE::DreamRenewed;
}

ShopPrice priceShown(const GoodsData& goods, SHOP_REFRESH_TYPE type) {
    switch (type) {
        case SHOP_REFRESH_TYPE::Merchant: return merchantPrice(goods);
        case SHOP_REFRESH_TYPE::Dream:
        case SHOP_REFRESH_TYPE::DreamRenewed: return dreamPrice(goods);
        default: return campPrice(goods);
    }
}

Action slide(float delay, Action then = {}) {
    return act::sequence({act::delay(delay), act::easeSineIn(act::moveBy(0.45f, kSlideWay)), then});
}

}  // namespace

const char* currencyIcon(ShopCurrency currency) {
    // Indexed by the value of ShopCurrency, so the order here has to match the enum's.
    constexpr const char* kIcons[] = {"symbol_gaming_money.png", "symbol_gaming_diamond.png",
                                      "symbol_gaming_dreamcrystal.png"};
    return kIcons[static_cast<int>(currency)];
}

ShopScrollLayer::ShopScrollLayer() { loadGoodsSheets(); }

ShopScrollLayer::~ShopScrollLayer() = default;

void ShopScrollLayer::refreshShow(const GoodsList& goods, SHOP_REFRESH_TYPE type) {
    const float settled = dismissCells(type);
    cells_.clear();
    if (!goods.empty()) runAction(act::after(settled, [this] { setPositionX(0); }));

    for (GoodsData* offer : goods) {
        // The size is read before the cell is added. After three old camp cells settled is 0.3, so
        // the new ones start at 0.4, 0.5 and so on.
        const float delay = settled + kStaggerSeconds * static_cast<float>(cells_.size() + 1);
        GoodsView* cell = cells_.emplace_back(GoodsView::createWithData(offer));
        // placeOf searches cells_, so the cell has to be in there by now.
        place(this, cell, placeOf(cell) - (isRenewal(type) ? kSlideWay : Vec2{}));
        Node* tag = makePrice(cell, type);
        tag->setPosition(cell->getPosition() + kTagOffset);
        if (!isRenewal(type)) continue;
        cell->runAction(slide(delay));
        tag->runAction(slide(delay));
    }
    // The strip ends half a pitch past the last cell's centre: four goods give 37 + 320 - 40 =
    // 317.
    stripSize = {kLeftMargin + kPitch * std::ssize(goods) - kPitch / 2, kHeight};
}

Vec2 ShopScrollLayer::placeOf(const GoodsView* cell) const {
    const auto index = std::ranges::find(cells_, cell, &RefPtr<GoodsView>::get) - cells_.begin();
    return {kLeftMargin + kPitch * index, kCellY};
}

float ShopScrollLayer::dismissCells(SHOP_REFRESH_TYPE type) {
    if (!isRenewal(type)) {
        removeAllChildren();
        return 0;
    }
    // The dream's row is long: only what could be seen takes the time to leave.
    const bool longRow = type == SHOP_REFRESH_TYPE::DreamRenewed;
    float delay = 0;
    for (GoodsView* cell : cells_) {
        const bool slides = !longRow || isNearView(*cell);
        for (Node* part : {static_cast<Node*>(cell), getChildByTag(cell->getGoodsData()->have_id)}) {
            // refreshShow clears cells_ right after this, but a sliding part stays a child of the
            // row until removeSelf at the end of its slide.
            if (part) slides ? part->runAction(slide(delay, act::removeSelf())) : part->removeFromParent();
        }
        if (slides) delay += kStaggerSeconds;
    }
    // Counts the staggered starts, not the whole slides: three camp cells give 0.3, while the
    // third, started at 0.2, moves until 0.65.
    return longRow ? delay + 0.15f : delay;
}

bool ShopScrollLayer::isNearView(const GoodsView& cell) const {
    // With the row at x -800, left is 720 and right 1520, so cells at x between 0 and 1600 count
    // as near.
    const float left = std::trunc(-getPositionX() - kPitch), right = std::trunc(9 * kPitch - getPositionX());
    return cell.getPositionX() - kPitch < right && cell.getPositionX() + 9 * kPitch > left;
}

Node* ShopScrollLayer::makePrice(GoodsView* cell, SHOP_REFRESH_TYPE type) {
    if (!cell) return nullptr;
    const ShopPrice price = priceShown(*cell->getGoodsData(), type);
    Node* tag = place(this, Node::create(), kTagOffset);
    tag->setTag(cell->getGoodsData()->have_id);
    Sprite* icon = scaled(sprite(currencyIcon(price.currency)), 0.5f);
    Label* number = numberLabel(std::to_string(price.amount), 0.6f);
    // Each part moves by half the other's drawn width, which centres the pair: an icon 20 wide and
    // a number 30 wide stand at -15 and 10, filling -25 to 25.
    place(tag, icon, {-widthOf(number) * number->getScale() / 2, 0});
    place(tag, number, {widthOf(icon) * icon->getScale() / 2, 0});
    return tag;
}

void ShopScrollLayer::makeSoldOut(GoodsView* cell) {
    if (!cell || !cell->getGoodsData()) return;
    if (cell->getGoodsData()->have_num > 0) return cell->setDisable(false);
    loadSheets({"ui_camp_shop.plist"});
    cell->addChild(sprite("ui_tolmshop_icon_soldout.png"));
}

void ShopScrollLayer::handlePosition() {
    if (getPositionX() >= 0) return;
    const int scrolled = static_cast<int>(-getPositionX());
    const int cellsPassed = scrolled / kPitch + (scrolled % kPitch > kPitch / 2 ? 1 : 0);
    runAction(act::moveTo(0.1f, {-kPitch * cellsPassed, getPositionY()}));
}
