/*
 * Builds the message boxes that show goods and currencies, either just received or not fitting
 * into a full bag. The public creators all end in createProductShot, which stores goods, amounts
 * and handlers in the box. buildGoodsLayout later draws from those members, so changes to them
 * must come before it runs. There are three arrangements: no goods, a single row of up to six, and
 * a scrolling list from seven on. Most offsets follow from that choice, from bagFull and from
 * whether there are currency gains.
 */
#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonTexts.h"
#include "roles/FloorView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRewardTitle = 700067;
constexpr int kBagFullWarning = 700068;

// The banner is placed after the goods and currencies, so its lower z order is what keeps it
// behind them.
constexpr int kBannerZ = 2;
constexpr int kTextZ = 22;
constexpr int kGoodsZ = 23;
/// More goods than fit into one row go into a scrolling list on a larger banner.
constexpr int kGoodsPerRow = 6;
/// Without goods the title comes down by this much, and the confirm button goes up by half of it.
constexpr int kEmptyGoodsShift = -35;
constexpr engine::Size kGoodsContainerSize{700, 200};

/// By `TIPS_CURRENCY_TYPE`.
constexpr const char* kCurrencyIcons[] = {
    "symbol_gaming_money.png",
    "symbol_gaming_diamond.png",
    "symbol_gaming_ordinary.png",
    "symbol_gaming_senior.png",
    "symbol_gaming_daily.png",
    "symbol_gaming_rune.png",
    "symbol_gaming_upgrade.png",
    "symbol_voucher.png",
    "symbol_gold.png",
    "symbol_ore.png",
    "symbol_hammer.png",
};

}  // namespace

TipsLayer* TipsLayer::createProductShotNotFull(Goods goods, int gold, int diamonds, Handler onOk) {
    return createNewProductShotNotFull(std::move(goods), {TIPS_CURRENCY_TYPE::Gold, TIPS_CURRENCY_TYPE::Diamond},
                                       {gold, diamonds}, std::move(onOk));
}

TipsLayer* TipsLayer::createNewProductShotNotFull(Goods goods, const std::vector<TIPS_CURRENCY_TYPE>& types,
                                                  const std::vector<int>& amounts, Handler onOk) {
    return createProductShot(false, std::move(goods), types, amounts, std::move(onOk), {});
}

TipsLayer* TipsLayer::createProductShotFull(Goods goods, int gold, int diamonds, Handler onOk, Handler onDiscard) {
    return createNewProductShotFull(std::move(goods), {TIPS_CURRENCY_TYPE::Gold, TIPS_CURRENCY_TYPE::Diamond},
                                    {gold, diamonds}, std::move(onOk), std::move(onDiscard));
}

TipsLayer* TipsLayer::createNewProductShotFull(Goods goods, const std::vector<TIPS_CURRENCY_TYPE>& types,
                                               const std::vector<int>& amounts, Handler onOk, Handler onDiscard) {
    // The floor's controls are closed before the box is created; the boxes for goods received skip
    // this step.
    floorView().closeControls();
    return createProductShot(true, std::move(goods), types, amounts, std::move(onOk), std::move(onDiscard));
}

TipsLayer* TipsLayer::createProductShot(bool bagFull, Goods goods, const std::vector<TIPS_CURRENCY_TYPE>& types,
                                        const std::vector<int>& amounts, Handler onOk, Handler onDiscard) {
    // onDiscard is tested here and on the next line before it is moved away, because a moved-from
    // handler no longer tells whether there was one. Without it the box has the confirm button
    // alone.
    TipsLayer* box = createBasis(onDiscard ? kBothButtons : kOkButton, {1, 0.82f}, true);
    if (onDiscard) box->switchBtImage(enumBtImage::CleanDiscard);
    box->setBtCallBack(std::move(onOk), std::move(onDiscard));
    box->setTitle(localText(bagFull ? kBagFullText : kRewardTitle));
    box->layoutKind = Layout::Goods;
    box->bagFull = bagFull;
    box->goods = std::move(goods);
    // Null entries are dropped here because the size of the list later picks the arrangement, and
    // the cells are created from the entries without another check.
    std::erase_if(box->goods, [](const auto& entry) { return !entry.get(); });
    // Types and amounts are paired by index up to the end of the shorter list. A type listed twice
    // keeps its last amount: Gold with 5 and then 7 gives 7, not 12.
    for (std::size_t i = 0; i < std::min(types.size(), amounts.size()); ++i) {
        const int type = static_cast<int>(types[i]);
        if (type >= 0 && type < kCurrencyCount) box->currencyAmounts[type] = amounts[i];
    }
    return box;
}

void TipsLayer::prepareGoodsBox(PicturesAhead& pictures) {
    loadSheets({"ui_tips.plist", "ui_tips_btn.plist"});
    // Both banners are prepared, since the number of goods decides which one a box uses.
    pictures.prepareFrames({"ui_tips_banner.png", "ui_tips_banner_01.png", kOkPicture});
}

void TipsLayer::buildGoodsLayout() {
    const Vec2 centre = windowCentre();
    const bool empty = goods.empty();
    const bool many = goods.size() > kGoodsPerRow;

    // The container must exist before buildGoodsAndCurrencies runs, which places the goods in it.
    goodsContainer = place(this, Node::create(), {}, kGoodsZ);
    goodsContainer->setContentSize(kGoodsContainerSize);
    buildGoodsAndCurrencies();
    banner = place(this, sprite(many ? "ui_tips_banner_01.png" : "ui_tips_banner.png"), centre, kBannerZ);
    banner->setScaleY(bgScale.y);

    emptyGoodsShift = empty ? kEmptyGoodsShift : 0;
    // Only an empty box adjusts to the banner's scale. At 0.82 the stretch is 0.02, so buttonY is
    // -80 - 2.4 = -82.4; with a list of goods it is -140.
    const float stretch = empty ? bgScale.y - 0.8f : 0;
    const float buttonY = -80 - stretch * 120 - (many ? 60 : 0);
    // A lone button stands in the middle, two stand 110 to either side. The shift is an int, so
    // -35 / 2 is -17 and the confirm button of an empty box rises by 17.
    buildButtons(centre + Vec2{showCancel ? -110 : 0, buttonY - emptyGoodsShift / 2},
                 centre + Vec2{showOk ? 110 : 0, buttonY});
    if (!title.empty()) {
        // The title sits 110 above the centre over a single row, 145 over the list, and 120 - 35 +
        // 1.4 = 86.4 in an empty box at scale 0.82.
        const float titleY = 120 + emptyGoodsShift + (empty ? stretch * 70 : -10) + (many ? 35 : 0);
        place(this, textLabel(title, many ? 0.8f : 1, kCream, {.align = HAlign::Center}), centre + Vec2{0, titleY},
              kTextZ);
    }
}

void TipsLayer::buildGoodsAndCurrencies() {
    const bool many = goods.size() > kGoodsPerRow;
    const float listLift = many ? 45 : 0;
    const float rowLift = bagFull ? 0 : -10;
    // The currency row is built first because its number of gains decides how high the goods sit.
    // In a reward box a single row of goods lies 6 above the centre with gains (26 - 10 - 10) and
    // 25 above it without (45 - 10 - 10).
    const int currencies = buildCurrencyRow(goods.empty() ? -43 + (bagFull ? -35 : -20) : rowLift + listLift);

    const float goodsLift = currencies == 0 ? (bagFull ? 15 : 45) : (bagFull ? 0 : 26);
    if (bagFull) {
        place(this, textLabel(localText(kBagFullWarning), 0.6f, {255, 59, 55}, {.align = HAlign::Center}),
              windowCentre() + Vec2{0, 39 + goodsLift + listLift}, kTextZ);
    }
    if (many)
        buildGoodsList();
    else
        buildGoodsRow(goodsLift + rowLift - 10);
}

int TipsLayer::buildCurrencyRow(float lift) {
    const auto gains = static_cast<int>(
        std::count_if(currencyAmounts.begin(), currencyAmounts.end(), [](int amount) { return amount > 0; }));
    // More gains start the row further left: -25 for one, -120 for two, -170 for three. With a
    // step of 125, three icons stand at -170, -45 and 80.
    Vec2 at = windowCentre() + Vec2{gains < 2 ? -25 : -70 - 50 * (gains - 1), lift + 72};
    for (int type = 0; type < kCurrencyCount; ++type) {
        if (currencyAmounts[type] == 0) continue;
        const Sprite* icon = place(this, sprite(kCurrencyIcons[type]), at, kTextZ);
        place(this, textLabel(fmt::format("x{}", currencyAmounts[type]), 0.55f), at + Vec2{widthOf(icon) / 2 + 5, -5},
              anchor::kLeft, kTextZ);
        at.x += 125;
    }
    return gains;
}

void TipsLayer::buildGoodsRow(float lift) {
    // Centres the row around column 0: three goods take -1, 0 and 1, two take -0.5 and 0.5.
    // Starting from a float keeps the unsigned size from wrapping.
    float column = (1.0f - goods.size()) / 2;
    for (GoodsData* entry : goods) {
        GoodsView* cell = GoodsView::createWithData(entry);
        place(goodsContainer, cell, windowCentre() + Vec2{column++ * widthOf(cell->rareBox), lift});
    }
}

void TipsLayer::buildGoodsList() {
    constexpr float kPitch = 77;
    constexpr Size kView{470, 175};
    const int count = static_cast<int>(goods.size());

    Node* rows = Node::create();
    for (int i = 0; i < count; ++i) {
        // The integer division picks the row and the remainder the column, before the half cell is
        // added. Entry 7 is column 1 of row 1, at 118.5 and -118.5; rows grow downwards from the
        // top.
        const Vec2 at{3 + kPitch * (i % kGoodsPerRow + 0.5f), -3 - kPitch * (i / kGoodsPerRow + 0.5f)};
        place(rows, GoodsView::createWithData(goods[i]), at);
    }
    // Rounds up, so that a partly filled last row still counts: 13 goods give 18 / 6 = 3 rows.
    const int rowCount = (count + kGoodsPerRow - 1) / kGoodsPerRow;
    place(goodsContainer, verticalList(kView, rows, kPitch * rowCount), windowCentre() - kView.centre() - Vec2{0, 17});
}
