/*
 * Offers the goods of a relic in a two-column list, lets the player tick up to kPicks of them, and
 * sells the ticked ones together for one price. A tap on a cell opens its detail panel, whose
 * button ticks or unticks the cell and rebuilds the panel. The ticks live in the cells alone; the
 * count, the buttons and the purchase text are derived from them each time. Buying spends the
 * coupons first, then offers the goods, then closes the layer. Every way of closing reports
 * through onClose whether the relic was bought.
 */
#include "Layer/relic/RelicLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/UnknownItemPanelLayer.h"
#include "Layer/relic/RelicCell.h"
#include "data/GoodsData.h"
#include "engine/core/Table.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/run/CouponSpending.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPicks = RelicOffer::kPicks;
constexpr int kTitleText = 521248, kHintText = 521249, kCountText = 521250, kPicksLeftQuestion = 521251;
constexpr Color kInk{57, 42, 4};
constexpr Size kListSize{190, 288};
constexpr int kCellPitch = 94;
/// Where the goods can be tapped, on the panel: the list without the left edge that its frame covers.
constexpr Rect kTappableList{93, 433, 190, 288};

/// From "goods id,count"; null for a record that names no goods.
GoodsData* offeredGoods(const std::string& record, bool viewOnly) {
    const std::vector<std::string> fields = GameController::split(record, ",");
    // Further fields after the first two are ignored.
    if (fields.size() < 2) return nullptr;
    GoodsData* goods =
        EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, toInt(fields[0]), true, viewOnly);
    if (!goods) return nullptr;
    goods->setHaveNum(toInt(fields[1]));
    goods->gild();
    return goods;
}

Sprite* priceTag(const char* picture, int price, Color color) {
    Sprite* tag = sprite(picture);
    place(tag, bitmapLabel(kNumberFont, std::to_string(price), 1, color), {95, heightOf(tag) / 2 - 4});
    return tag;
}

Vec2 detailCorner(const Node* panel) { return {widthOf(panel) / 2 - 31, 373}; }

}  // namespace

RelicLayer* RelicLayer::create(const std::string& relicText, CloseCallback onClose) {
    return makeWithInit<RelicLayer>(relicText, std::move(onClose));
}

// The order matters: the table is needed to read the offer, the offer's price is printed on the
// buy button, and its rewards fill the list.
bool RelicLayer::init(const std::string& text, CloseCallback callback) {
    BaseLayer::init();
    loadSheets({"tolm_relic.plist", "tolm_relic_btn.plist", "general_equip_detail.plist",
                "general_ui_unknownItemPanel.plist"});
    loadGoodsSheets();
    onClose = std::move(callback);
    relicTable = Table::load(RelicOffer::kTable);
    readOffer(text);

    addChild(dimmer(150));
    panel = place(this, sprite("ui_relic_bg_01.png"), windowCentre());
    buildTexts();
    place(panel, sprite("ui_relic_box.png"), {widthOf(panel) / 2 - 11, 291});
    buildBuyButton();
    refreshView();
    // Placed after the list and at depth 1, so that this frame picture covers the list's edge.
    place(panel, Sprite::createWithFile("ui_relic_up.png"), {84, 432}, anchor::kBottomLeft, 1);

    // A tap outside this area closes the layer without buying. The area is 240 lower than the
    // panel picture and centred in the window.
    const Size size{550, heightOf(panel) - 240};
    const Rect window(windowCentre() - size.centre(), size);
    onTapOutsideKeepingMark(
        this, [window](Vec2 point) { return window.contains(point); }, [this] { close(false); }, outsideTouch);
    return true;
}

void RelicLayer::readOffer(const std::string& text) {
    relicText = text;
    const RelicOffer offer = RelicOffer::of(relicText, relicTable);
    rewards = offer.rewards;
    price = offer.price;
}

void RelicLayer::buildTexts() {
    place(panel, textLabel(localText(kTitleText), 0.88f, kInk, {.align = HAlign::Center, .dimensions = {278, 0}}),
          {widthOf(panel) / 2, heightOf(panel) - 334});
    place(panel,
          textLabel(fmt::format("({})", localText(kHintText)), 0.6f, kInk,
                    {.align = HAlign::Center, .dimensions = {196, 0}}),
          {182, 736}, anchor::kBottom);
    countLabel = place(panel, textLabel("", 0.7f, kInk), {182, 397});
    // There are no cells yet, so the count starts at 0.
    showCount();
}

void RelicLayer::buildBuyButton() {
    constexpr Color kPriceColor{247, 254, 226};
    // Three separate tags for the normal, pressed and disabled looks; the first two are the same,
    // and the disabled one is grey with a paler price.
    MenuItem* item = MenuItemSprite::create(
        priceTag("ui_btn_relic_buy.png", price, kPriceColor), priceTag("ui_btn_relic_buy.png", price, kPriceColor),
        priceTag("ui_btn_relic_buy_gray.png", price, {232, 232, 232}), withTapSound([this] { buy(); }));
    buyItem = place(panel, Button::create(item), {widthOf(panel) / 2, 222});
    // Stays disabled until showEquipView finds at least one ticked cell.
    buyItem->setEnabled(false);
}

// Puts the layer in its starting state: a placeholder where the details go, and a freshly built
// list with nothing ticked.
void RelicLayer::refreshView() {
    discard(detailPanel);
    // These buttons hang under the detail panel, so their pointers are dropped along with it.
    selectMenu = cancelMenu = nullptr;
    selectItem = nullptr;
    discard(placeholder);
    placeholder = place(panel, sprite("ui_generalpanel_bg_01.png"), detailCorner(panel), anchor::kBottomLeft);

    const std::vector<std::string> records = GameController::split(rewards, ";");
    const int count = static_cast<int>(records.size());
    Node* content = Node::create();
    discard(listView);
    // The content gets a row more than an even count fills: 5 goods give (5 / 2 + 1) * 94 + 14 =
    // 296, and so do 4. An empty offer gets a height of 10.
    listView =
        place(panel, verticalList(kListSize, content, count == 0 ? 10 : (count / 2 + 1) * kCellPitch + 14), {82, 433});
    selectEffect = place(content, hidden(Skeleton::create("fx_itemlist_itemselect")), {}, 10);
    // The old cells belonged to the discarded list, so their pointers must not be kept.
    cells.clear();
    for (int index = 0; index < count; ++index) addCell(content, index, records[index]);
}

void RelicLayer::addCell(Node* content, int index, const std::string& record) {
    GoodsData* goods = offeredGoods(record, true);
    // A record without goods leaves its place in the grid empty, because positions follow the
    // record's index.
    if (!goods) return;
    // Two columns, filled row by row downwards from the content's top: index 3 lands at x 50 + 94
    // = 144 and y -50 - 94 = -144.
    const Vec2 position{50 + kCellPitch * (index % 2), -50 - kCellPitch * (index / 2)};
    const auto describe = [this, position, record] {
        selectEffect->setVisible(true);
        selectEffect->setPosition(position);
        selectEffect->setAnimation(0, "equipmentchange", false);
        // Each tap creates new goods from the record, this time without the view-only flag that
        // the cell's own goods were made with.
        showEquipView(offeredGoods(record, false));
    };
    // Cells scrolled out of the list still have a place on the screen, so a tap must also fall
    // within the visible part. The point is converted to the panel's space, in which kTappableList
    // is given.
    const auto inWindow = [panel = WeakRef<Node>(panel)](Vec2 point) {
        return panel && kTappableList.contains(panel->convertToNodeSpace(point));
    };
    cells.push_back(place(content, RelicCell::create(goods, withTapSound(describe), inWindow), position));
}

// Shows the details of one of the goods with a select or cancel button, and brings the buy button
// and the count up to date. Ticking comes back here, so everything that depends on the ticks is
// refreshed in one place.
void RelicLayer::showEquipView(GoodsData* goods) {
    discard(placeholder);
    discard(detailPanel);
    selectMenu = cancelMenu = nullptr;
    selectItem = nullptr;
    detailPanel = place(panel, UnknownItemPanelLayer::create(goods, false), detailCorner(panel));

    RelicCell* cell = nullptr;
    // The described goods are a different object from the cell's, so the cell is found by goods
    // id.
    for (RelicCell* candidate : cells)
        if (candidate->goods->goods_id == goods->goods_id) cell = candidate;
    // The toggle rebuilds the panel that holds its own button. It therefore keeps a reference to
    // the goods, which are needed again after the old panel is discarded.
    const auto toggle = withTapSound([this, cell, described = RefPtr(goods)] {
        if (cell) cell->chooseRelic();
        showEquipView(described);
    });

    const bool chosen = cell && cell->isSelectRelic();
    const Vec2 at{widthOf(detailPanel->bgSprite) / 2, 54};
    selectMenu = place(detailPanel->bgSprite, Node::create(), at);
    selectItem = place(
        selectMenu, pictureButton("ui_btn_relic_select.png", toggle, {.disabled = "ui_btn_relic_select_gray.png"}), {});
    cancelMenu = place(detailPanel->bgSprite, Node::create(), at);
    place(cancelMenu, pictureButton("ui_btn_relic_cancel.png", toggle), {});
    // Both buttons sit at the same spot, and just the one that fits the cell's state is visible.
    selectMenu->setVisible(!chosen);
    cancelMenu->setVisible(chosen);
    // Once kPicks goods are ticked, no further one can be selected. Cancelling stays possible, and
    // it makes room again.
    selectItem->setEnabled(tickedCount() < kPicks);
    buyItem->setEnabled(tickedCount() > 0);
    showCount();
}

int RelicLayer::tickedCount() const {
    return static_cast<int>(std::ranges::count_if(cells, &RelicCell::isSelectRelic));
}

void RelicLayer::showCount() {
    countLabel->setText(fmt::format("{} {}/{}", localText(kCountText), tickedCount(), kPicks));
}

// Writes the ticked goods in the form that refreshView and offeredGoods read, "id,count" joined by
// semicolons, such as "12,1;35,4".
std::string RelicLayer::tickedRewards() const {
    std::vector<std::string> records;
    for (const RelicCell* cell : cells)
        if (cell->isSelectRelic())
            records.push_back(fmt::format("{},{}", cell->goods->goods_id, cell->goods->have_num));
    return XqUtils::combine(records, ';');
}

// With all picks used the purchase goes ahead at once; with some left the player is asked first.
// The ticks are read again on the answer. The case of no ticks doesn't reach this point, as the
// buy button is then disabled.
void RelicLayer::buy() {
    const int picksLeft = kPicks - tickedCount();
    if (picksLeft == 0) return pay(tickedRewards());
    TipsLayer::ask(localText(kPicksLeftQuestion, picksLeft), whileAlive(this, [this] { pay(tickedRewards()); }));
}

// Spends the coupons for the chosen goods and closes the layer as bought once they are waiting or
// have been dealt with.
void RelicLayer::pay(const std::string& rewardText) {
    const auto deliver = [this](const CouponSpendOutcome& outcome) {
        // Goods whose spend waits are bought all the same: the relic is used up, and they come at the next start.
        if (outcome.goodsWait) return close(true);
        // Any other result leaves the layer open with its ticks, and onClose isn't called.
        if (outcome.result != CouponSpendOutcome::Given) return;
        // Paid is paid: the relic is used up whatever becomes of the goods, which are owed until they are in the bag
        // or let go.
        const long long owedRow = std::atoll(outcome.given.c_str());
        OwedGoods::getInstance()->offerWith(owedRow, keepingAlive(this, [this] { close(true); }));
    };
    // The price is passed as a positive amount whatever its sign in the offer, and the detail text
    // records both the relic and the chosen goods.
    couponSpending().spend({CouponPurchase::Relic, std::abs(price), relicSpendDetail(relicText, rewardText)},
                           keepingAlive(this, deliver));
}

void RelicLayer::onKeyReleased(Key key) {
    // Back counts as closing without a purchase.
    if (key == Key::Back) close(false);
}

void RelicLayer::close(bool bought) {
    // The callback runs before the removal, which may destroy the layer and the callback with it.
    if (onClose) onClose(bought);
    removeFromParent();
}
