// The wardrobe's middle: the part tabs, the grid of costumes and its cells, and the selection over the last tapped.

#include "Layer/looks/FashionLayer.h"
#include "engine/render/SpriteFrame.h"
#include "foundation/RecordText.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kCellsARow = 6;
// The 74 by 72 cells stand 78 apart, which leaves gaps of 4 across and 6 down. Cells are placed by
// their centres, so the left margin is 5 plus half a width and the top one 7 plus half a height.
// The sixth column has its centre at 42 + 5 * 78 = 432 and ends at 469, inside the view's 490.
constexpr float kPitch = 78, kCellLeft = 5 + 37, kCellTop = 7 + 36, kListMargin = 14;
constexpr Size kCellSize{74, 72};
constexpr Size kListView{490, 255};
constexpr Vec2 kListCorner{85, 46};
/// The part of the panel through which the grid is seen; a cell outside it takes no touches.
constexpr Rect kGridWindow{{78, 48}, {520, 260}};
constexpr const char* kSelection = "fx_itemlist_itemselect";

// A rarity without a case of its own falls back to the box of quality 3.
const char* qualityFrame(int rare) {
    switch (rare) {
        case FashionData::RARE_4: return "box_quality_4.png";
        case FashionData::RARE_5: return "box_quality_5.png";
        case FashionData::RARE_TRANSMOGRIFY: return "box_quality_transmogrify.png";
        default: return "box_quality_3.png";
    }
}

/// A full last row still adds an empty one below it.
float gridHeight(std::size_t cells) {
    // The division drops the remainder: 18 cells give 18 / 6 + 1 = 4 rows and 4 * 78 + 14 = 326,
    // while 6 cells give 170, raised to the view's 255. The content is thus at least as tall as
    // the view, and a short list still starts at its top.
    return std::max(static_cast<float>(cells / kCellsARow + 1) * kPitch + kListMargin, kListView.height);
}

}  // namespace

// Shared by the grid cells and the wear slots, so a costume looks the same in both. The lock in
// the lower right corner marks one that is for sale.
Sprite* fashionQualityBox(const FashionData& costume) {
    Sprite* box = sprite(qualityFrame(costume.rare));
    // A costume whose icon is not among the loaded frames keeps its bare quality box.
    if (SpriteFrameCache::find(costume.icon)) placeCentred(box, sprite(costume.icon));
    if (costume.isForSale()) {
        Sprite* lock = scaled(sprite("ui_transmogrify_small_locked.png"), 0.8f);
        place(box, lock, {widthOf(box) - widthOf(lock) / 2, heightOf(lock) / 2});
    }
    return box;
}

// A cell

FashionEquipCell* FashionEquipCell::create(FashionData* data, ClickCallback callback) {
    return makeWithInit<FashionEquipCell>(data, std::move(callback));
}

bool FashionEquipCell::init(FashionData* data, ClickCallback callback) {
    // The cell keeps the pointer, not a copy of the costume, and hands it back through the
    // callback on a tap.
    fashionData = data;
    clickCallback = std::move(callback);
    setContentSize(kCellSize);
    setAnchorPoint(anchor::kCentre);

    cellBg = placeCentred(this, sprite("banner_itemlist_item_disable.png"));
    // One factor for both axes fits the picture to the cell's width. The quality box is its child
    // and shrinks or grows with it.
    cellBg->setScale(kCellSize.width / widthOf(cellBg));
    Sprite* box = placeCentred(cellBg, fashionQualityBox(*data));
    // The mark is drawn once, when the cell is made. A change of isWorn shows only after
    // refreshFashionEquipPanel has built new cells.
    if (data->isWorn) {
        Sprite* worn = sprite("ui_transmogrify_small_wear.png");
        place(box, worn, {widthOf(box) - widthOf(worn) / 2, heightOf(box) - heightOf(worn) / 2});
    }

    TouchListener* listener = cellBg->addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

bool FashionEquipCell::onTouchBegan(const Touch& touch) {
    tapArmed = false;
    touchStartPoint = touch.location;
    // The bounding box is in the coordinates of the background's parent, which is this cell, so
    // the touch is converted to the cell's space first.
    if (!cellBg->isShown() || !cellBg->getBoundingBox().contains(convertToNodeSpace(touch.location))) return false;
    // Climbs to the ancestor that hangs directly under the FashionLayer, because kGridWindow is
    // measured in that node's coordinates. Without such an ancestor the loop ends on null and the
    // window is not tested.
    const Node* panel = getParent();
    while (panel && !dynamic_cast<const FashionLayer*>(panel->getParent())) panel = panel->getParent();
    if (panel && !kGridWindow.contains(panel->convertToNodeSpace(touch.location))) return false;
    tapArmed = true;
    return true;
}

void FashionEquipCell::onTouchMoved(const Touch& touch) {
    // Once the finger has strayed by kTapSlop the tap is lost for this touch, even if the finger
    // comes back, so dragging the list picks no costume.
    if (touch.location.distance(touchStartPoint) >= kTapSlop) tapArmed = false;
}

void FashionEquipCell::onTouchEnded(const Touch&) {
    // The flag is cleared before the callback runs, so one press gives at most one pick. The
    // position passed on is the cell's place within the list content, which is where
    // showSelectSpine puts its effect.
    if (std::exchange(tapArmed, false) && clickCallback) clickCallback(getPosition(), fashionData);
}

// The grid

void FashionLayer::refreshFashionEquipPanel() {
    const std::vector<FashionData*> listed = FashionManager::getInstance()->filterFashionDatas(
        queryRarities(), queryFilters(), static_cast<FashionData::FashionPartType>(selectedPart));
    // The selection effect is a child of the old content, so it is let go first; showSelectSpine
    // then makes a new one under the new content.
    if (listContent) {
        dismissSelectSpine();
        discard(listContent);
    }
    listContent = Layer::create();
    listContent->setContentSize(kListView);
    discard(listView);
    listView = place(bgSprite, ScrollView::create(kListView, listContent), kListCorner);
    listView->setDirection(ScrollView::Direction::Vertical);
    listView->setDelegate(this);

    const float height = gridHeight(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Rows are counted down from the top while y grows upwards. With 18 costumes the height is
        // 326, and the one at index 7 falls in column 1 of row 1, at x = 42 + 78 = 120 and y = 326
        // - 43 - 78 = 205.
        const Vec2 at{kCellLeft + kPitch * static_cast<float>(i % kCellsARow),
                      height - kCellTop - kPitch * static_cast<float>(i / kCellsARow)};
        place(listContent,
              FashionEquipCell::create(listed[i],
                                       [this](Vec2 point, FashionData* costume) { tapCostume(point, costume); }),
              at);
    }
    listView->setContentSize({kListView.width, height});
    // Brings the first row into view: for a height of 326 the offset is 255 - 326 = -71.
    if (height > kListView.height) listView->setContentOffset({0, kListView.height - height});
}

void FashionLayer::tapCostume(Vec2 point, FashionData* costume) {
    playTapSound();
    showSelectSpine(point);
    // A tap toggles the costume on the preview. The test reads the preview's list of ids and not
    // isWorn, so a costume already worn but taken off the preview is put on again.
    const bool onPreview = records::listHas(FashionManager::getInstance()->fashionWears, std::to_string(costume->id));
    pickFashion(onPreview ? FashionManager::PICK_TAKE_OFF : FashionManager::PICK_WEAR, costume->id);
}

// The common path for a grid tap, a slot's own button and taking off everything. The manager
// changes first, because both refreshes read the preview back from it.
void FashionLayer::pickFashion(FashionManager::PickFashionType type, int id) {
    FashionManager::getInstance()->pickFashion(type, id);
    refreshWearsPanel();
    refreshFashionOperatingNode();
}

void FashionLayer::showSelectSpine(Vec2 point) {
    if (!listContent) return;
    // One effect serves the whole grid: the first tap creates it above the cells, later ones move
    // it and restart its animation.
    if (!selectEffect) {
        selectEffect = place(listContent, Skeleton::create(kSelection), point, 1);
    }
    selectEffect->setAnimation(0, "equipmentchange", false);
    selectEffect->setPosition(point);
}

void FashionLayer::dismissSelectSpine() { discard(selectEffect); }

// The tabs

void FashionLayer::buildPartTabs() {
    const std::tuple<const char*, const char*, float, MenuItem**, int> tabs[] = {
        {"ui_transmogrify_btn_arms01.png", "ui_transmogrify_btn_arms02.png", 122, &armsTab, FashionData::PART_ARMS},
        {"ui_transmogrify_btn_helmet01.png", "ui_transmogrify_btn_helmet02.png", 190, &helmetTab,
         FashionData::PART_HELMET},
        {"ui_transmogrify_btn_armor01.png", "ui_transmogrify_btn_armor02.png", 258, &armourTab,
         FashionData::PART_ARMOUR}};
    for (const auto& [normal, selected, x, tab, part] : tabs) {
        // The chosen tab is disabled, which both shows its selected picture and keeps it from
        // being tapped again. The part is captured by value, since the array it comes from is gone
        // when the function returns.
        Button* button = pictureButton(normal, [this, part = part] { onTabTapped(part); },
                                       {.disabled = selected, .pressedScale = 1});
        place(bgSprite, button, {x, 303 + pictureSize(normal).height / 2});
        *tab = button->item();
    }
    // Comes after the loop because it enables and disables all three tabs; it also fills the grid
    // for the first time.
    selectFashionPart(FashionData::PART_ARMS);
}

void FashionLayer::selectFashionPart(int part) {
    selectedPart = part;
    // A part outside this range leaves the tabs as they are, but the grid is still filtered by it.
    if (part >= FashionData::PART_ARMS && part <= FashionData::PART_ARMOUR) {
        armsTab->setEnabled(part != FashionData::PART_ARMS);
        helmetTab->setEnabled(part != FashionData::PART_HELMET);
        armourTab->setEnabled(part != FashionData::PART_ARMOUR);
    }
    refreshFashionEquipPanel();
}

void FashionLayer::onTabTapped(int part) {
    if (filterNode->getChildByName("leftPanel")->isVisible()) return;
    playTapSound();
    selectFashionPart(part);
}
