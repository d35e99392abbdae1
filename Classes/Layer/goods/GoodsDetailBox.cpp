/*
 * Draws the panel for one piece of goods and rebuilds it from scratch on each showing.
 * showGoodsBox replaces the background first, because the later steps measure it and place their
 * parts on it. buildHeading then hands back the rarity frame and the left edge of the quality
 * mark, which position the main values, the divider and the scrolling list; the story comes last,
 * above the price row or the bottom margin. The lock hangs on the panel itself, not on the
 * background, so it can be redrawn alone when toggled. The listener hears of the goods before they
 * are drawn and again after each toggle.
 */
#include "Layer/goods/GoodsDetailBox.h"

#include <cmath>
#include <optional>

#include "Layer/goods/GoodsDescription.h"
#include "Layer/goods/GoodsView.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace goods_description;

namespace {

constexpr int kFastText = 512004;
constexpr int kNormalSpeedText = 512005;
constexpr int kSlowText = 512006;
/// How far text keeps from the card's right edge.
constexpr float kInnerMargin = 18;

// Measures that differ between the backgrounds. lowerArrowY counts from the background's bottom
// edge, lockInset leftwards and downwards from its upper right corner.
struct BoxLayout {
    const char* background;
    float listHeight;
    float lowerArrowY;
    Vec2 lockInset;
};

// Workshop and Shop share the taller list; only the price row, added later for Shop alone, tells
// them apart. Both layouts are static, so the returned reference stays valid.
const BoxLayout& layoutOf(GoodsDetailBox_Type type) {
    static constexpr BoxLayout kInBag{"ui_banner_iteminfo.png", 226, 70, {28, 30}};
    static constexpr BoxLayout kAtService{"ui_banner_iteminfo_shop.png", 250, 110, {22, 35}};
    return type == GoodsDetailBox_Type::Bag ? kInBag : kAtService;
}

struct Price {
    int amount = 0;
    const char* symbol = "symbol_gaming_money.png";
};

// Sell and Buy leave the symbol out and so keep the money picture that Price starts with. A kind
// without a case, such as None, gives an amount of 0 with that same picture.
Price priceOf(const GoodsData& goods, GoodsDetailBox_ShowType kind) {
    switch (kind) {
        case GoodsDetailBox_ShowType::Sell: return {goods.sell_price};
        case GoodsDetailBox_ShowType::Buy: return {goods.price};
        case GoodsDetailBox_ShowType::Diamond: return {goods.diamondPrice, "symbol_gaming_diamond.png"};
        case GoodsDetailBox_ShowType::Point: return {goods.pointPrice, "symbol_gaming_dreamcrystal.png"};
        default: return {};
    }
}

}  // namespace

GoodsDetailBox* GoodsDetailBox::createWithListener(GoodsDetailBoxListener* listener, GoodsDetailBox_Type type) {
    auto* box = make<GoodsDetailBox>();
    return box->myInit(listener, type) ? box : nullptr;
}

bool GoodsDetailBox::myInit(GoodsDetailBoxListener* goodsListener, GoodsDetailBox_Type type) {
    listener = goodsListener;
    boxType = type;
    loadSheets({"general_equip_detail.plist", "box_quality_sheet.plist", "general_ui_symbol.plist",
                "ui_icon_loadingcircle.plist"});
    createView();
    return true;
}

// The scroll arrows stand on the background and the button in lockMenu, so hints_ and lockItem are
// cleared along with their parents. Until createLock runs again, the lock setters find no button
// and leave the screen as it is.
void GoodsDetailBox::createView() {
    hints_ = {};
    discard(bgSprite);
    discard(lockMenu);
    lockItem = nullptr;
    bgSprite = place(this, sprite(layoutOf(boxType).background), {});
}

void GoodsDetailBox::showGoodsBox(GoodsData* goods, GoodsDetailBox_ShowType price) {
    showGoodsBox(goods, allWornPieces(), price);
}

void GoodsDetailBox::showGoodsBox(GoodsData* goods, const Goods& worn, GoodsDetailBox_ShowType price) {
    // Holds the goods until the end of the call, even if the listener drops its own reference to
    // them.
    const RefPtr<GoodsData> shown = goods;
    if (goods) {
        goods->setWasNew(false);
        if (listener) listener->detailBoxCallback(goods);
    }
    // Runs for null too, which leaves a bare background without a lock.
    createView();
    if (!goods) return;

    createLock(goods);
    const auto [frame, qualityLeft] = buildHeading(goods);
    // The first line passes above the quality mark, the second must stop short of it.
    writeValues(bgSprite, mainValuesOf(goods), {frame.maxX() + 4, frame.centre().y}, 0.73f,
                {widthOf(bgSprite) - kInnerMargin, qualityLeft - 4});
    const float middle = widthOf(bgSprite) / 2;
    const float listTop = frame.minY() + 4;
    place(bgSprite, sprite("ui_banner_iteminfo_line.png"), {middle, listTop});
    buildLines(goods, worn, listTop);

    // The story must clear whatever lies below it: a banner that stands at 20 and is 40 high ends
    // at 60, so the story starts at 70. Without a price row it starts at 30.
    writeStory(bgSprite, *goods, boxType == GoodsDetailBox_Type::Shop ? buildPrice(goods, price) + 10 : 30);
}

// Each part is placed by the box of the one before: the name's lower edge is the frame's top, the
// frame's lower edge sets the quality mark, and the mark's right edge starts the score. Changing
// the name's height therefore moves everything below it.
GoodsDetailBox::Heading GoodsDetailBox::buildHeading(GoodsData* goods) {
    const float middle = widthOf(bgSprite) / 2;
    const Label* name =
        place(bgSprite, nameLabel(goods->getGoodsName(), 0.7f * 220), {middle, heightOf(bgSprite) - 26}, anchor::kTop);
    const Rect frame =
        place(bgSprite, GoodsView::createRareBox(goods), {14, name->getBoundingBox().minY()}, anchor::kTopLeft)
            ->getBoundingBox();

    const Rect symbol =
        place(bgSprite, sprite("symbol_rank_equipmentlevel.png"), {middle + 80, frame.minY() + 4}, anchor::kBottom)
            ->getBoundingBox();
    Label* score = textLabel(std::to_string(goods->quality), 0.6f, kBrownInk);
    // The score may fill only what is left beside the mark: on a background 300 wide with the mark
    // ending at 250, that is 300 - 18 - 250 = 32.
    shrinkToWidth(score, widthOf(bgSprite) - kInnerMargin - symbol.maxX());
    place(bgSprite, score, {symbol.maxX(), symbol.centre().y}, anchor::kLeft);
    return {frame, symbol.minX()};
}

void GoodsDetailBox::buildLines(GoodsData* goods, const Goods& worn, float top) {
    LineList list(widthOf(bgSprite));
    list.addAttributes(*goods);
    list.addEnchantments(*goods);
    list.addSpecialAndSuit(*goods, worn);

    const Size size{widthOf(bgSprite), layoutOf(boxType).listHeight};
    // The view is placed by its lower edge, so its height is taken off to make its upper edge meet
    // the divider: with top at 300, the bag's list starts at 74.
    ScrollView* view = place(bgSprite, verticalList(size, list.rows, list.height()), {0, top - size.height});
    view->setBounceable(false);
    // A list that fits gets neither arrows nor a delegate; hints_ then stays as empty as
    // createView left it.
    if (list.height() <= size.height) return;

    const float arrowX = size.width - 30;
    hints_ = ScrollHints::placeOn(bgSprite, {arrowX, top - 10}, {arrowX, layoutOf(boxType).lowerArrowY});
    view->setDelegate(this);
    // Nothing has scrolled yet, so the arrows are brought into line with the starting position by
    // hand.
    scrollViewDidScroll(view);
}

void GoodsDetailBox::scrollViewDidScroll(ScrollView* view) { hints_.follow(*view); }

float GoodsDetailBox::buildPrice(GoodsData* goods, GoodsDetailBox_ShowType kind) {
    constexpr float kGap = 4;
    const Price price = priceOf(*goods, kind);
    Sprite* banner =
        place(bgSprite, sprite("ui_banner_iteminfo_itemprice.png"), {widthOf(bgSprite) / 2, 20}, anchor::kBottom);
    Sprite* symbol = scaled(sprite(price.symbol), 0.8f);
    Label* amount = textLabel(std::to_string(price.amount), 0.7f, kDarkInk);

    // Shifts the joint between symbol and amount so that the pair as a whole is centred. With a
    // symbol 40 wide and an amount 60 wide the joint moves 10 to the left: the symbol spans -52 to
    // -12 and the amount -8 to 52 around the banner's centre.
    const float imbalance = (symbol->getBoundingBox().size.width - amount->getBoundingBox().size.width) / 2;
    const Vec2 joint = banner->getContentSize().centre() + Vec2{imbalance, 0};
    place(banner, symbol, joint - Vec2{kGap / 2, 0}, anchor::kRight);
    place(banner, amount, joint + Vec2{kGap / 2, 0}, anchor::kLeft);
    return banner->getBoundingBox().maxY();
}

void GoodsDetailBox::createLock(GoodsData* goods) {
    // The button's handler owns a reference, so the goods live at least as long as the button that
    // toggles them.
    const auto toggle = [this, goods = RefPtr<GoodsData>(goods)] {
        playTapSound();
        goods->setLock(!goods->lock);
        createLock(goods);
        if (listener) listener->detailBoxCallback(goods);
    };
    discard(lockMenu);
    lockItem = nullptr;
    // The panel is centred on its origin, so half its size is the upper right corner; the bag's
    // lock sits 28 left of it and 30 below.
    lockMenu = place(this, Node::create(), getContentSize().centre() - layoutOf(boxType).lockInset);
    lockItem = place(lockMenu,
                     pictureButton(goods->lock ? "ui_btn_iteminfo_locked.png" : "ui_btn_iteminfo_unlock.png", toggle,
                                   {.disabled = "ui_btn_iteminfo_unlock_disable.png"}),
                     {});
    lockItem->setEnabled(canUseLock);
}

// The setting is remembered because every showing and every toggle makes a new button, which
// createLock enables from it.
void GoodsDetailBox::setCanUseLock(bool usable) {
    canUseLock = usable;
    if (lockItem) lockItem->setEnabled(usable);
}

// Reaches only the present button and is not remembered, so it has to be called again after
// showGoodsBox.
void GoodsDetailBox::setLockIsVisble(bool visible) {
    if (lockItem) lockItem->setVisible(visible);
}

Size GoodsDetailBox::getContentSize() const { return bgSprite ? bgSprite->getContentSize() : Size{}; }

std::string GoodsDetailBox::getAttackSpeed(float speed) {
    // Compared as a double, a speed stored as 1.2 is already slow.
    const double seconds = speed;
    return localText(seconds <= 0.75 ? kFastText : seconds <= 1.2 ? kNormalSpeedText : kSlowText);
}
