/*
 * Draws one page of the bag at a time: a frame, a row of tabs and a view for each of the page's
 * goods. updateBag splits the goods into loose and worn ones and redraws the current page, while
 * taps on tabs come through clickBagPage or, for a locked page, through clickBuyBagPage and
 * buyPage. A page change takes two calls, switchToBagPage to mark the tab and updateBagPage to
 * rebuild the views. The tabs follow tabsDrawnFor_, which is compared with the inventory's answer
 * at each switch. The listener hears of tapped pages only, not of redraws made by the owner.
 */
#include "Layer/goods/BagBox.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/StoragePages.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Three rows of seven give 21 cells a page.
constexpr int kPageSize = BagBox::rowNum * BagBox::colNum;
constexpr int kMaxPages = kBagPageLimit;
constexpr int kBuyPageGuide = 1000019;

constexpr int kBuyWithGoldText = 700054;
constexpr int kBuyWithDiamondsText = 700020;

/// Tells the player why a page was not bought; answers whether it was.
bool bought(PagePurchase outcome) {
    // Being at the limit or having an unreadable save gives no message, only the answer false; the
    // other refusals speak to the player.
    switch (outcome) {
        case PagePurchase::Bought: return true;
        case PagePurchase::AtLimit:
        case PagePurchase::Unreadable: return false;
        case PagePurchase::TooLittleGold: TipsLayer::tell(localText(kTooLittleGoldText)); return false;
        case PagePurchase::TooFewDiamonds:
            TipsLayer::ask(localText(kTooFewDiamondsText),
                           [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); });
            return false;
        case PagePurchase::NotSaved: tellNotSaved(); return false;
        case PagePurchase::Held: tellSaveHeld(); return false;
    }
    return false;
}

}  // namespace

BagBox* BagBox::createWithListener(BagBoxListener* listener, BagBox_Type type, int page) {
    auto* grid = make<BagBox>();
    return grid->myInit(listener, type, page) ? grid : nullptr;
}

// The frame must exist before the tabs, because createBagPage places them by getContentSize, which
// is empty until createBag has run. The goods lists are still empty here, so no goods appear
// before the first updateBag.
bool BagBox::myInit(BagBoxListener* pageListener, BagBox_Type type, int page) {
    listener = pageListener;
    boxType = type;
    loadSheets({"game_general_bag.plist"});
    createBag();
    createBagPage();
    switchToBagPage(page);
    updateBagPage(page);
    return true;
}

void BagBox::createBag() {
    const bool service = boxType == BagBox_Type::Service;
    bgSprite = place(this, sprite(service ? "ui_banner_itemlist_back.png" : "ui_banner_itemlist.png"), {});
    highLightSprite = place(this, hidden(sprite("ui_banner_itemlist_highlight.png")), {});
    if (service) {
        Sprite* front = place(this, sprite("ui_banner_itemlist_front.png"), {});
        place(front, sprite("ui_banner_itemlist_back1.png"), pointOn(front, 0.5f, 0), anchor::kTop, -1);
    }
    constexpr const char* kCellGround = "banner_itemlist_item.png";
    cellSize_ = pictureSize(kCellGround);
    // The empty cell grounds are placed once and stay; updateBagPage only replaces the goods views
    // that lie over them.
    for (int i = 0; i < kPageSize; ++i) place(this, sprite(kCellGround), cellCentre(i));
}

// Takes an index into the whole list as well as one into the page, since the row wraps at the page
// size. Index 30 gives column 2 and row 9 / 7 = 1, so the centre is one cell width left of the
// middle and one and a half cell heights below the grid's upper edge.
Vec2 BagBox::cellCentre(int index) const {
    const int column = index % colNum;
    const int row = index % kPageSize / colNum;
    return {cellSize_.width * (column + 0.5f - colNum / 2.0f),
            heightOf(bgSprite) / 2 - 85 - cellSize_.height * (row + 0.5f)};
}

// Rebuilds the whole row and leaves no tab marked as current, so each caller goes on to
// switchToBagPage.
void BagBox::createBagPage() {
    for (Button* tab : pageMenus) tab->removeFromParent();
    pageMenus.clear();
    discard(equipPageItem);

    const Size frame = getContentSize();
    const Button* previous = nullptr;
    // Only the first tab uses its inset; the later ones stand 5 to the right of the one before. In
    // the service frame the tab for worn goods takes the 86, and the 30 passed for page 1 then has
    // no effect.
    const auto append = [&](Button* tab, float firstInset) {
        const Vec2 first{-frame.width / 2 + widthOf(tab) / 2 + firstInset, frame.height / 2 - heightOf(tab) / 2 - 17};
        previous = place(this, tab, previous ? previous->getPosition() + Vec2{widthOf(tab) + 5, 0} : first);
    };

    if (boxType == BagBox_Type::Service) {
        equipPageItem = pictureButton("ui_btn_equipment_pageequipped_0.png", [this] { clickBagEquipPage(); },
                                      {.disabled = "ui_btn_equipment_pageequipped_1.png"});
        append(equipPageItem, 86);
    }
    // While the save cannot tell the pages owned and has not told them since the game started, only the first page,
    // which every bag has, gets its tab: no page is shown owned, or offered for sale, on a guess.
    tabsDrawnFor_ = EquipmentManager::getInstance()->shownBagPages();
    if (!tabsDrawnFor_) tellSaveHeld();
    const int pagesOwned = tabsDrawnFor_.value_or(kFirstPage);
    const int lastTab = tabsDrawnFor_ ? kMaxPages : kFirstPage;
    for (int page = kFirstPage; page <= lastTab; ++page) {
        // A locked tab passes no page number, because the offer to buy does not depend on which
        // lock was tapped.
        pageMenus.push_back(page <= pagesOwned
                                ? pictureButton(fmt::format("ui_btn_equipment_page{}_0.png", page),
                                                [this, page] { clickBagPage(page); },
                                                {.disabled = fmt::format("ui_btn_equipment_page{}_2.png", page)})
                                : pictureButton("ui_btn_equipment_pagelock_0.png", [this] { clickBuyBagPage(); }));
        append(pageMenus.back(), 30);
    }
}

void BagBox::switchToBagPage(int page) {
    // Tabs drawn while the save could not tell the pages are drawn again once it can, as after another program's lock.
    if (EquipmentManager::getInstance()->shownBagPages() != tabsDrawnFor_) createBagPage();
    currentPage = page;
    // Pages are bought in order: with 2 pages owned, tabs 1 to 3 answer taps, except the current
    // one, and the locks from 4 on do not. On the worn page, numbered -1, no numbered tab counts
    // as current.
    const int firstLocked = tabsDrawnFor_.value_or(kFirstPage) + 1;
    for (int tab = kFirstPage; tab <= std::ssize(pageMenus); ++tab)
        pageMenus[tab - 1]->setEnabled(tab <= firstLocked && tab != page);
    if (equipPageItem) equipPageItem->setEnabled(page != kWornPage);
}

void BagBox::updateBagPage(int page) {
    for (GoodsView* cell : pageGoodsViews) cell->removeFromParent();
    pageGoodsViews.clear();

    const bool worn = page == kWornPage && boxType == BagBox_Type::Service;
    // The old views are gone by now, so the worn page asked of the plain bag frame, which has no
    // such tab, leaves an empty grid.
    if (!worn && page < kFirstPage) return;
    const Goods& goods = worn ? wearGoods : bagGoods;
    const int count = static_cast<int>(goods.size());
    const int first = worn ? 0 : kPageSize * (page - 1);
    // With 30 loose goods, page 2 runs from 21 to min(42, 30) = 30 and shows nine. A page beyond
    // the goods starts past the end, and the loop does not run.
    const int end = worn ? count : std::min(first + kPageSize, count);
    for (int i = first; i < end; ++i)
        pageGoodsViews.push_back(place(this, scaled(GoodsView::createWithData(goods[i]), 0.9f), cellCentre(i)));
}

// Both lists are complete before either member is replaced, so the argument may even be one of the
// box's own lists. Worn goods take no place on the numbered pages. The page stays as it was, so a
// change of the bag does not send the player back to the first.
void BagBox::updateBag(const Goods& goods) {
    Goods loose, worn;
    for (GoodsData* entry : goods) (entry->isWear ? worn : loose).push_back(entry);
    bagGoods = std::move(loose);
    wearGoods = std::move(worn);
    switchToBagPage(currentPage);
    updateBagPage(currentPage);
}

GoodsView* BagBox::cellAt(Vec2 world) const {
    for (GoodsView* cell : pageGoodsViews) {
        // The test is made on the view's rareBox, not on the whole view.
        if (cell->rareBox->containsWorldPoint(world)) return cell;
    }
    return nullptr;
}

Size BagBox::getContentSize() const { return bgSprite ? bgSprite->getBoundingBox().size : Size{}; }

void BagBox::clickBagEquipPage() { clickBagPage(kWornPage); }

void BagBox::clickBagPage(int page) {
    playTapSound();
    switchToBagPage(page);
    updateBagPage(page);
    // The listener comes last because it may work on pageGoodsViews, as EquipTab does to mark
    // picked cells, and must find the new page's views there.
    if (listener) listener->switchPageCallback();
}

void BagBox::clickBuyBagPage() {
    playTapSound();
    const std::optional<PageOffer> offer = storage_pages::knownOffer(PagedStore::Bag);
    if (!offer) return;
    // The offer is copied into the answer, since the local one is gone when the player replies;
    // the purchase is then tried with the very offer whose price was shown.
    TipsLayer::ask(localText(offer->price.inGold ? kBuyWithGoldText : kBuyWithDiamondsText, offer->price.amount),
                   keepingAlive(this, [this, offer = *offer] { buyPage(offer); }));
}

void BagBox::buyPage(const PageOffer& offer) {
    if (!bought(storage_pages::buy(offer))) return;
    // The new page turns from a lock into a numbered tab and the next lock opens to taps, while
    // the player stays on the page he was on.
    createBagPage();
    switchToBagPage(currentPage);
}

void BagBox::setHighLightBg(bool shown) { highLightSprite->setVisible(shown); }

void BagBox::showMultipleChoiceLayer() {
    // Dropping the effect first keeps repeated calls from stacking two of them.
    dismissMultipleChoiceLayer();
    multipleChoiceSkeleton =
        place(this, loopingSkeleton("fx_itemdestroy_line", "fx_itemdestroy_line"), bgSprite->getPosition(), 999);
    multipleChoiceSkeleton->setTimeScale(2);
    multipleChoiceSkeleton->setScaleX(bgSprite->getScaleX());
}

void BagBox::dismissMultipleChoiceLayer() { discard(multipleChoiceSkeleton); }

void BagBox::trigerGuide() {
    // An unknown number of pages also differs from 1 and ends here. With one page owned,
    // pageMenus[1] is the tab of page 2, the first lock.
    if (EquipmentManager::getInstance()->shownBagPages() != 1 || DataController::getIsFinishGuide(kBuyPageGuide))
        return;
    screens().showGuide(kBuyPageGuide, worldPositionOf(pageMenus[1]));
}
