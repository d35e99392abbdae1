/*
 * Draws the goods one page at a time over a fixed set of cells and sells the locked room beneath
 * its covers. createBag lays the cells once, createBagPage makes the page buttons, and
 * switchToBagPage fills the cells and sets the covers. Buttons and covers both go by
 * sectionsDrawnFor_, the count last drawn, so they agree with each other. A purchase runs from a
 * tap on the priced cover through a question to storage_pages, after which the buttons and the
 * page are drawn again, whatever the outcome.
 */
#include "Layer/warehouse/WareHouseBox.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/StoragePages.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kColumns = 5;
constexpr int kPageSize = 30;
// With 30 cells in 5 columns a page has 6 rows, so a section is 2 rows or 10 cells.
// coverLockedSections counts on those 2 rows.
constexpr int kSectionsPerPage = 3;
constexpr int kMaxPages = kWarehouseSectionLimit / kSectionsPerPage;
constexpr float kPitch = 98;
/// The top left corner of the first cell.
constexpr Vec2 kFirstCorner{-235, 230};
constexpr const char* kCellPicture = "ui_warehouse_box.png";
constexpr const char* kCoverPicture = "ui_warehouse_occlude.png";

constexpr int kBuyQuestion = 700021;
constexpr int kUnlockText = 700166;

int sectionsOwned() { return storage_pages::owned(PagedStore::Warehouse); }
/// As the grid draws them: nothing while the save cannot tell them and has not told them since the game started.
std::optional<int> sectionsShown() { return EquipmentManager::getInstance()->shownWarehouseSections(); }

}  // namespace

bool WareHouseBox::init(WareHouseBoxListener* listener) {
    listener_ = listener;
    loadSheets({"ui_camp_warehouse.plist", "game_general_bag.plist", "general_ui_unknownItemPanel.plist",
                "general_ui_symbol.plist"});
    // createBag goes first: the page buttons need the background's height, and the page needs the
    // cell size and the cover node.
    createBag();
    createBagPage();
    switchToBagPage(1);
    return true;
}

Size WareHouseBox::getContentSize() const { return background_ ? background_->getContentSize() : Size{}; }

Vec2 WareHouseBox::cellCentre(int index) const {
    // The index runs through the whole list, and the remainder gives the cell on its page: index
    // 37 is place 7, so column 2 and row 1, which is 196 to the right of and 98 below the first
    // cell.
    const int place = index % kPageSize;
    return kFirstCorner +
           Vec2{cellSize_.width / 2 + place % kColumns * kPitch, -cellSize_.height / 2 - place / kColumns * kPitch};
}

void WareHouseBox::createBag() {
    background_ = place(this, sprite("ui_warehouse_bg.png"), {});
    cellSize_ = pictureSize(kCellPicture);
    for (int index = 0; index < kPageSize; ++index) place(this, sprite(kCellPicture), cellCentre(index));
    // The high order keeps the covers above goods that are placed later.
    covers_ = place(this, Node::create(), {}, 99);
}

void WareHouseBox::createBagPage() {
    constexpr float kGap = 5;
    for (Button* old : std::exchange(pageButtons_, {})) old->removeFromParent();

    // Stored before drawing, so that switchToBagPage finds it equal to the save's count. A full
    // page brings the next one, still locked, where more room can be bought: 2 sections give 1
    // page, 3 give 2, up to kMaxPages.
    sectionsDrawnFor_ = sectionsShown();
    if (!sectionsDrawnFor_) tellSaveHeld();
    // Without the sections, only the first page, which holds the first section that every warehouse has.
    const int pages = sectionsDrawnFor_ ? std::min(*sectionsDrawnFor_ / kSectionsPerPage + 1, kMaxPages) : 1;
    for (int page = 1; page <= pages; ++page) {
        const auto picture = [page](int state) { return fmt::format("ui_btn_equipment_page{}_{}.png", page, state); };
        Button* button = pictureButton(picture(0), [this, page] { clickBagPage(page); },
                                       {.disabled = picture(2), .pressedScale = 1});
        // Tags count from 0 and pages from 1, which switchToBagPage allows for.
        button->item()->setTag(page - 1);
        // Centres the buttons as a group: 3 pages stand at -1, 0 and 1 steps, 2 pages at -0.5 and
        // 0.5. Dividing by 2.0f keeps the half step.
        const float x = (page - (pages + 1) / 2.0f) * (widthOf(button) + kGap);
        pageButtons_.push_back(
            place(this, scaled(button, 0.9f), {x, 45 + (heightOf(button) - heightOf(background_)) / 2}));
    }
}

void WareHouseBox::updateBag(const GoodsList& goods) {
    goods_ = goods;
    // Worn goods are dropped before anything is counted, so they take up no cell and leave no gap.
    std::erase_if(goods_, [](const GoodsData* entry) { return entry->isWear; });
    switchToBagPage(currentPage_);
}

void WareHouseBox::switchToBagPage(int page) {
    // Drawn again once the save tells other sections than the page buttons were drawn for, as after a lock has gone.
    if (sectionsShown() != sectionsDrawnFor_) createBagPage();
    currentPage_ = page;
    // The current page's button is disabled, which also gives it the picture of the chosen state.
    // New buttons need this too, so it follows createBagPage.
    for (Button* button : pageButtons_) button->setEnabled(button->item()->getTag() != page - 1);
    updateBagPage(page);
}

void WareHouseBox::updateBagPage(int page) {
    // The exchanged list holds its references until the loop ends, so a view lifted out of the
    // grid is still valid here and is removed from whatever parent it has.
    for (GoodsView* old : std::exchange(pageGoodsViews, {})) old->removeFromParent();
    // With 37 goods, page 2 draws indices 30 to 36. On a page past the last goods the loop does
    // not run and the cells stay empty.
    const int end = std::min(static_cast<int>(goods_.size()), kPageSize * page);
    for (int index = kPageSize * (page - 1); index < end; ++index) {
        GoodsView* cell = GoodsView::createWithData(goods_[index]);
        cell->addViewTouchListener();
        cell->setIsRealData(true);
        pageGoodsViews.push_back(place(this, scaled(cell, 0.9f), cellCentre(index)));
    }
    coverLockedSections(page);
}

void WareHouseBox::coverLockedSections(int page) {
    covers_->removeAllChildren();
    // Sections that the save has not told stay covered past the first, and none is offered at a price on a guess.
    const int owned = sectionsDrawnFor_.value_or(1);
    // Whole pages owned need no cover. With 4 sections, page 1 returns here; on page 2 the
    // remainder is 1, so section 0 is open, section 1 is offered and section 2 is only covered.
    if (owned / kSectionsPerPage >= page) return;

    const int firstLocked = owned % kSectionsPerPage;
    for (int section = firstLocked; section < kSectionsPerPage; ++section) {
        // Each section lies two rows, or 196, below the one before: section 0 starts at y 238 and
        // section 1 at y 42.
        const Vec2 topLeft = kFirstCorner + Vec2{-11, 8 - 2 * kPitch * section};
        // Only the first locked section carries a price and a button, so room is bought in order.
        if (section == firstLocked && sectionsDrawnFor_)
            offerSection(topLeft, storage_pages::priceOfNext(PagedStore::Warehouse, owned).amount);
        else
            place(covers_, sprite(kCoverPicture), topLeft, anchor::kTopLeft);
    }
}

void WareHouseBox::offerSection(Vec2 topLeft, int price) {
    Button* button = pictureButton(kCoverPicture, [this] { clickBuyBagPage(); }, {.pressedScale = 1});
    const Rect cover = place(covers_, button, topLeft, anchor::kTopLeft)->getBoundingBox();
    place(covers_, sprite("ui_general_lock.png"), {cover.maxX() - 7, cover.maxY() - 10});
    // The text ends 2 left of the cover's centre and the diamond begins 2 right of it, so the pair
    // meets in the middle whatever the text's length.
    place(covers_, textLabel(localText(kUnlockText), 0.7f, {138, 123, 98}), cover.centre() - Vec2{2, 0},
          anchor::kRight);
    const Rect diamond = place(covers_, sprite("symbol_gaming_diamond.png"), cover.centre() + Vec2{2, 0}, anchor::kLeft)
                             ->getBoundingBox();
    place(covers_, textLabel(fmt::format("x{}", price), 0.6f), {diamond.maxX() + 5, cover.centre().y}, anchor::kLeft);
}

void WareHouseBox::clickBagPage(int page) {
    playTapSound();
    switchToBagPage(page);
    // Told last, so the listener finds pageGoodsViews already filled for the new page.
    if (listener_) listener_->switchWareHousePageCallback();
}

void WareHouseBox::clickBuyBagPage() {
    playTapSound();
    const std::optional<PageOffer> offer = storage_pages::knownOffer(PagedStore::Warehouse);
    if (!offer) return;
    const int price = offer->price.amount;
    // Both redraws run also after a refused purchase. switchToBagPage must come second, as it
    // marks the current page among the new buttons and renews the covers.
    const auto confirm = [this, price] {
        buySection(price);
        createBagPage();
        switchToBagPage(currentPage_);
    };
    TipsLayer::ask(localText(kBuyQuestion, price), keepingAlive(this, confirm));
}

void WareHouseBox::buySection(int price) {
    // The price is the one asked at the tap.
    switch (storage_pages::buy({PagedStore::Warehouse, sectionsOwned(), {price, false}})) {
        case PagePurchase::TooFewDiamonds:
            TipsLayer::ask(localText(kTooFewDiamondsText),
                           [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); });
            return;
        case PagePurchase::NotSaved: tellNotSaved(); return;
        case PagePurchase::Held: tellSaveHeld(); return;
        // Other results need no message, since the caller's redraw shows the new state.
        default: return;
    }
}
