/*
 * Runs the suit rack and the weapon rack of the room with the same code; a RackLook holds what
 * differs. refreshView sorts the records and lets the cards appear one after another. A tap on a
 * card comes back through its callback to onCard, which flips the set's switch or opens and closes
 * the panel beside the list. A touch that ends on a displayed piece in the panel goes to the host,
 * and updateHomeEquipmentView brings the selected card, the panel and the total up to date. After
 * updateRackDatas the records are looked up again by id.
 */
#include "Layer/home/HomeRackViewLayer.h"

#include <array>

#include "Layer/common/HomeWidgets.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/home/HeroHomeInTheRoomRootLayer.h"
#include "data/GoodsData.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

// What sets one rack apart from the other. Cards and layers keep its address, so an instance must
// outlive them; the two below are constants of this file.
struct RackLook {
    ROOM_TAB_TYPE rack;
    int totalText;
    float cardDelay;
    std::array<int, 4> guides;  ///< the first card, the bag, the panel and a card's switch
    // Shown when HomeManager refuses to flip a set's switch.
    int refusedText;
    int headingText;
    // True shows a set as a dressed hero and lists its pieces in the panel; false shows the first
    // piece as an icon.
    bool drawsModel;
    // Finds the piece on display for a goods id. Null is taken to mean that this piece is not on
    // display.
    GoodsData* (EquipmentManager::*displayed)(int) const;
};

namespace {

constexpr Color kInk{57, 41, 10}, kLineInk{105, 84, 49}, kMissingInk{142, 128, 91}, kCompleteInk{112, 91, 58};
constexpr Size kListView{506, 620};
constexpr float kRowPitch = 310, kColumnPitch = 265;
constexpr Size kPanelTouch{298, 622};
constexpr int kPreviewOpacity = 100;
// Indexed by a piece's equipSlot, so the order matters.
constexpr std::array<const char*, 7> kSlotPictures{"",
                                                   "",
                                                   "ui_inside_helmet.png",
                                                   "ui_inside_armor.png",
                                                   "ui_inside_leg.png",
                                                   "ui_inside_shoe.png",
                                                   "ui_inside_gloves.png"};

const RackLook kSuits{ROOM_TAB_SUIT_RACK,
                      514003,
                      0.15f,
                      {1000058, 1000059, 1000060, 1000061},
                      514005,
                      514007,
                      true,
                      &EquipmentManager::getHomeSuitGoodsData};
const RackLook kWeapons{ROOM_TAB_WEAPON_RACK,
                        514004,
                        0.05f,
                        {1000062, 1000063, 1000064, 1000065},
                        514006,
                        514008,
                        false,
                        &EquipmentManager::getHomeArmsGoodsData};

HomeManager& house() { return *HomeManager::getInstance(); }
EquipmentManager& inventory() { return *EquipmentManager::getInstance(); }
// The list is 620 high and centred on 0.66 of the window's height, lowered by the top inset. A
// window 1000 high without an inset gives 660 - 310 = 350.
float listBottom() { return 0.66f * windowSize().height - 310 - topInset(); }

/// The pieces of a set as they are on display, or, when none is, as they would look.
GoodsList piecesOf(const RackLook& look, const HomeEquipmentDisplayRackData& record, bool& preview) {
    GoodsList pieces;
    for (const auto& [goodsId, haveId] : record.equipIds) {
        if (GoodsData* shown = (inventory().*look.displayed)(goodsId)) pieces.push_back(shown);
    }
    preview = pieces.empty();
    if (!preview) return pieces;
    for (const auto& [goodsId, haveId] : record.equipIds) {
        if (GoodsData* made = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, true))
            pieces.push_back(made);
    }
    return pieces;
}

std::string suitName(const GoodsList& pieces) {
    for (GoodsData* piece : pieces) {
        // Pieces that are not equipment or have no suit name are passed over, and if none is left
        // the name stays empty.
        if (const EquipmentData* equipment = piece->asEquipment(); equipment && !equipment->getSuitNameDes().empty())
            return equipment->getSuitNameDes();
    }
    return {};
}

}  // namespace

// A card

bool HomeRackViewCell::init(const RackLook& look, RackEntry record, Callback callback) {
    look_ = &look;
    record_ = std::move(record);
    callback_ = std::move(callback);
    setAnchorPoint(anchor::kCentre);
    card_ = sprite("ui_inside_equipment_card02.png");
    setContentSize(card_->getContentSize());
    placeCentred(this, card_);
    // The frame lies behind the card and shows around a selected one; the cover lies over
    // everything and dims the others. changeSelectShow turns them on and off.
    frame_ = hidden(placeCentred(this, sprite("ui_inside_equipment_card03.png"), -1));
    cover_ = hidden(placeCentred(this, sprite("ui_inside_equipment_black.png"), 9999));
    // Holds whatever depends on the record, so refreshView can clear it and leave the card, frame
    // and cover alone.
    content_ = place(this, Node::create(), {});
    refreshView();
    auto* touches = addTouchListener(false);
    // Shared by the three handlers below: a touch counts as a tap if it began on the card and has
    // not strayed since. Once it strays it stays disarmed, even if the finger comes back.
    auto armed = std::make_shared<bool>(false);
    touches->began = [this, armed](const Touch& touch) {
        *armed = isShown() && containsWorldPoint(touch.location);
        return *armed;
    };
    touches->moved = [armed](const Touch& touch) { *armed = *armed && !hasStrayed(touch); };
    touches->ended = [this, armed](const Touch& touch) {
        // Reads the mark and clears it in one step, so it cannot carry over to the next touch.
        if (!std::exchange(*armed, false)) return;
        const ScrollView* list = list_.get();
        // The part of a card scrolled out of the list's window must not react, nor may cards under
        // the open panel. For the latter the layer turns the list's touches off when a touch
        // begins on the panel.
        if (list && (!list->isTouchEnabled() || !list->getViewRect().contains(touch.location))) return;
        const bool onSwitch = switch_ && switch_->isShown() && switch_->containsWorldPoint(touch.location);
        // The switch is tested apart from the card, so a tap on it counts even where it might
        // reach past the card's edge.
        if (!onSwitch && !containsWorldPoint(touch.location)) return;
        playTapSound();
        callback_(this, onSwitch);
    };
    return true;
}

void HomeRackViewCell::refreshView() {
    content_->removeAllChildren();
    // The old switch went with the children just removed, and the tap handler reads this pointer.
    switch_ = nullptr;
    const HomeEquipmentDisplayRackData& record = *record_;
    bool preview = false;
    const GoodsList pieces = piecesOf(*look_, record, preview);
    const float width = widthOf(this), height = heightOf(this);
    const int onDisplay = record.piecesOnDisplay(), total = static_cast<int>(record.equipIds.size());
    if (look_->drawsModel) {
        Skeleton* model = place(content_, loopingSkeleton("hero_front", "model", 0.7f), {width / 2, 145});
        home::dress(model, pieces);
        model->setOpacity(preview ? kPreviewOpacity : 255);
        place(content_, textLabel(suitName(pieces), 0.8f, kInk), {width / 2, 109});
        place(content_, textLabel(localText(514001, onDisplay, total), 0.7f, kLineInk), {width / 2, 70});
        if (record.complete()) place(content_, textLabel(record.attributeDes, 0.7f, kLineInk), {width / 2, 40});
    } else {
        // The weapon rack draws the first piece alone; with no piece at all the icon is left out
        // and the name stays blank.
        const GoodsData* first = pieces.empty() ? nullptr : pieces.front().get();
        if (first) {
            Sprite* icon = place(content_, sprite(first->getIconName()), {width / 2, height - 105});
            icon->setOpacity(preview ? kPreviewOpacity : 255);
        }
        place(content_, textLabel(first ? first->getGoodsName() : "", 0.8f, kInk), {width / 2, 109});
        // A weapon set shows its count while nothing is on display and its attributes once
        // complete; in between the line stays empty.
        std::string line = onDisplay == 0 ? localText(514001, 0, total) : record.complete() ? record.attributeDes : "";
        place(content_, textLabel(line, 0.7f, kLineInk), {width / 2, 55});
    }
    switch_ = place(content_, named(sprite("ui_home_up_02.png"), "switch"), {143, 120}, anchor::kBottomLeft);
    Sprite* hook = named(placeCentred(switch_, sprite("ui_home_hook.png")), "hookSp");
    // With nothing on display there is nothing to put in the room, so the switch is hidden
    // together with its hook.
    if (preview) {
        switch_->setVisible(false);
        hook->setVisible(false);
    }
    // The callback leads to onCard, which flips the switch, replaces record_ and calls this method
    // again. The outer call must return right there, because its record reference and its node
    // pointers may be gone by then.
    if (record.isShow) {
        // A set that stands in the room with nothing on display is taken out of it.
        if (preview) return callback_(this, true);
    } else {
        hook->setVisible(false);
    }
    if (switch_->isVisible()) {
        // The guide's step points at the middle of the switch, so it is offered just when the
        // switch can be seen.
        home::showGuideChain(this,
                             {{look_->guides[3], switch_->convertToWorldSpace(switch_->getContentSize().centre())}});
    }
    if (record.needMark) place(content_, sprite("fx-firstchargeget-hint2.png"), {width - 30, height - 30});
}

void HomeRackViewCell::changeSelectShow(ShowType type) {
    showType_ = type;
    frame_->setVisible(type == kSelected);
    cover_->setVisible(type == kDimmed);
}

// The list

HomeEquipmentViewLayer* HomeEquipmentViewLayer::create(HeroHomeInTheRoomRootLayer* host) {
    return makeWithInit<HomeEquipmentViewLayer>(kSuits, host);
}

HomeWeaponRackViewLayer* HomeWeaponRackViewLayer::create(HeroHomeInTheRoomRootLayer* host) {
    return makeWithInit<HomeWeaponRackViewLayer>(kWeapons, host);
}

bool HomeRackViewLayer::init(const RackLook& look, HeroHomeInTheRoomRootLayer* host) {
    // refreshView below already reads look_, and it places its total by backdrop_ and its list
    // under listNode_, so these are set up first.
    look_ = &look;
    host_ = host;
    const Size window = windowSize();
    backdrop_ = place(this, sprite("ui_home_pattern.png"), {window.width / 2, listBottom() - 1}, anchor::kBottom);
    listNode_ = place(this, Node::create(), {});
    refreshView();
    place(this, sprite("ui_inside_up.png"), {window.width / 2, listBottom()}, anchor::kBottom);
    detail_ = hidden(place(this, Node::create(), {}, 100));
    // The panel lies over the list, which must not scroll or take taps under it. A touch that ends on a piece there
    // takes it off the rack, and one that ends beside the list closes the panel.
    auto* touches = addTouchListener(false);
    touches->began = [this](const Touch& touch) {
        // The rectangle is centred on the panel's position: a touch from 149 left to 149 right of
        // it, and 311 above or below, counts as on the panel.
        const Rect panel{detail_->getPosition() - Vec2{kPanelTouch.width / 2, kPanelTouch.height / 2}, kPanelTouch};
        if (list_) list_->setTouchEnabled(!(detail_->isVisible() && panel.contains(touch.location)));
        return true;
    };
    touches->ended = [this](const Touch& touch) {
        const Vec2 at = touch.location;
        // getTouchedGoodsItem knows the pieces on display and no others, so a name or a slot
        // picture in the panel does not react.
        if (GoodsView* piece = getTouchedGoodsItem(at); piece && host_->getBoundingBox().contains(at))
            host_->homeEquipmentMoveToBag(piece, look_->rack == ROOM_TAB_WEAPON_RACK);
        if (!list_) return;
        // Undoes the lock set when the touch began; without it the list would stay still after a
        // touch on the panel.
        list_->setTouchEnabled(true);
        if (!selected_) return;
        const Rect view = list_->getViewRect();
        // Beside means left or right of the list at a height within it. Touches above or below the
        // list leave the panel open.
        const bool beside = (at.x < view.minX() || at.x > view.maxX()) && at.y > view.minY() && at.y < view.maxY();
        if (!beside) return;
        for (std::size_t index = 0; index < cells_.size(); ++index) {
            // onCard treats a tap on the selected card as closing, so passing that card closes the
            // panel and lifts the dimming from the rest.
            if (cells_[index]->showType() == HomeRackViewCell::kSelected)
                return onCard(cells_[index], static_cast<int>(index), false);
        }
    };
    return true;
}

void HomeRackViewLayer::writeTotal() {
    const bool weapons = look_->rack == ROOM_TAB_WEAPON_RACK;
    const HomeManager& home = house();
    const int count = weapons ? home.getHomeCollectWeaponNumber() : home.getHomeCollectSuitNumber();
    const int most = weapons ? home.getHomeCollectWeaponMaxNumber() : home.getHomeCollectSuitMaxNumber();
    total_->setText(localText(look_->totalText, count, most));
}

void HomeRackViewLayer::refreshView() {
    // Takes out the old total and the old list with its cards; both are built anew below.
    listNode_->removeAllChildren();
    const float window = windowSize().width;
    total_ = place(listNode_, textLabel("", 0.9f, kInk),
                   {window / 2, backdrop_->getPosition().y + heightOf(backdrop_) - 19.5f});
    writeTotal();
    auto* rows = rows_ = Node::create();
    // The pointers lead to cards of the removed list, so they must go before new ones are added.
    cells_.clear();
    // A reference, so the sorting below also orders what the loop reads.
    RackEntries& records = house().rackOf(look_->rack);
    const int count = static_cast<int>(records.size());
    float height = 10;
    if (!records.empty()) {
        look_->rack == ROOM_TAB_WEAPON_RACK ? house().sortArmsRackDatas() : house().sortEquipmentRackDatas();
        // Cards stand in pairs. Three records give 3 / 2 + 1 = 2 rows, or 634 high; an even count
        // leaves one pitch free at the end.
        height = static_cast<float>(count / 2 + 1) * kRowPitch + 14;
    }
    list_ =
        place(listNode_, verticalList(kListView, rows, height), {window / 2 - 253, listBottom()}, anchor::kBottomLeft);
    list_->setDelegate(this);
    for (int index = 0; index < count; ++index) {
        const RackEntry record = records[index];
        // Cards come in one by one: the third after 0.45 seconds on the suit rack and after 0.15
        // on the weapon rack. Each action holds its own record entry, and whileAlive guards
        // against a layer that is gone by then.
        rows->runAction(act::after(look_->cardDelay * static_cast<float>(index + 1),
                                   whileAlive(this, [this, record, index] { addCard(record, index); })));
    }
}

void HomeRackViewLayer::addCard(const RackEntry& record, int index) {
    auto* cell = make<HomeRackViewCell>();
    cell->setList(list_);
    // init draws the card at once and may call back with onSwitch set before the card is in
    // cells_. onCard's switch branch does not use cells_, and it has to stay that way.
    cell->init(*look_, record, whileAlive(this, [this, index](HomeRackViewCell* card, bool onSwitch) {
        onCard(card, index, onSwitch);
    }));
    const int row = index / 2;
    // Even indexes go left and odd ones right. Index 3 is row 1 on the right: 265 to the side of
    // index 2 and 310 below index 1.
    place(rows_, named(cell, formatText("set%d", record->id)),
          {widthOf(cell) / 2 + 14 + (index % 2) * kColumnPitch,
           -(7 + heightOf(cell) / 2 + kRowPitch * static_cast<float>(row))});
    cells_.push_back(cell);
    // The first card's guide step waits for that card, so it points at something already on the
    // screen.
    if (index == 0) {
        const Vec2 corner = list_->getPosition();
        home::showGuideChain(this, {{look_->guides[0], convertToWorldSpace(corner + Vec2{120.5f, 620 - 160.5f})}});
    }
}

void HomeRackViewLayer::onCard(HomeRackViewCell* cell, int index, bool onSwitch) {
    if (onSwitch) {
        // A refusal leaves the record and the card as they were and just tells the player why.
        if (!house().setHomeWeaponOrSuitExhibitionSwitch(cell->record()->id, look_->rack))
            return home::tell(look_->refusedText);
        house().updateRackDatas(look_->rack);
        // The card takes the renewed entry for its id before it is redrawn; if the id is no longer
        // found it keeps the old one.
        if (RackEntry fresh = house().findRackEntry(look_->rack, cell->record()->id)) cell->setRecord(std::move(fresh));
        cell->refreshView();
        return;
    }
    // Read before the loop below changes the cards. A tap on the selected card returns them all to
    // normal; a tap on another selects that one and dims the rest.
    const bool closing = cell->showType() == HomeRackViewCell::kSelected;
    for (HomeRackViewCell* other : cells_) {
        other->changeSelectShow(closing         ? HomeRackViewCell::kNormal
                                : other == cell ? HomeRackViewCell::kSelected
                                                : HomeRackViewCell::kDimmed);
    }
    refreshSuitNodeView(closing ? nullptr : cell->record().get(), index % 2 == 0, false);
    host_->updateBag();
}

void HomeRackViewLayer::refreshSuitNodeView(HomeEquipmentDisplayRackData* record, bool leftColumn, bool keepPosition) {
    // The views listed here are children of detail_, which is emptied below, so the list is
    // cleared along with them.
    panelGoods_.clear();
    selected_ = nullptr;
    detail_->setVisible(false);
    detail_->removeAllChildren();
    // A null record means closing: the panel is already empty and hidden at this point.
    if (!record) return;
    detail_->setVisible(true);
    for (const HomeRackViewCell* cell : cells_) {
        // Kept while the panel is open; the layer's touch handler reads it to know whether there
        // is something to close.
        if (cell->record().get() == record) selected_ = cell->record();
    }
    Sprite* background = sprite("ui_inside_bg.png");
    detail_->addChild(background);
    detail_->setContentSize(background->getContentSize());
    background->setPosition({});
    // The panel opens on the other side from the tapped card, right of the middle for the left
    // column. A refresh passes keepPosition and leaves it in place, and leftColumn is then
    // ignored.
    if (!keepPosition) {
        const Size window = windowSize();
        const float x = window.width / 2 + (leftColumn ? 1 : -1) * widthOf(background) / 2;
        detail_->setPosition({x, window.height - 74 - topInset() - heightOf(background) / 2});
    }
    detailRows(background, *record);
    const Vec2 bag = host_->bagBox ? host_->bagBox->convertToWorldSpace({}) : Vec2{};
    // The bag's step waits for the panel to settle; the panel's own, alone, shows as it opens.
    const float delay = DataController::getIsFinishGuide(look_->guides[1]) ? 0 : 0.1f;
    home::showGuideChain(this, {{look_->guides[1], bag}, {look_->guides[2], detail_->convertToWorldSpace({})}}, delay);
}

void HomeRackViewLayer::detailRows(Sprite* background, const HomeEquipmentDisplayRackData& record) {
    const float width = widthOf(background), height = heightOf(background);
    Node* panel = place(background, Node::create(), {});
    // Gives the piece on display, or else one made for show, and reports which it was. The result
    // can be null, so both users check it.
    const auto pieceOf = [this](int goodsId, bool& displayed) -> RefPtr<GoodsData> {
        GoodsData* shown = (inventory().*look_->displayed)(goodsId);
        displayed = shown != nullptr;
        return shown ? RefPtr<GoodsData>(shown)
                     : RefPtr<GoodsData>(inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, true));
    };
    const Color described = record.complete() ? kCompleteInk : kMissingInk;
    if (look_->drawsModel) {
        GoodsList pieces;
        int row = 0;
        for (const auto& [goodsId, haveId] : record.equipIds) {
            // The row is counted before the piece is checked, so a piece that cannot be made
            // leaves a gap and the others keep their places. Rows lie 76 apart, the first 101
            // below the top.
            const float y = height - 101 - 76.0f * static_cast<float>(row++);
            bool displayed = false;
            const RefPtr<GoodsData> goods = pieceOf(goodsId, displayed);
            if (!goods) continue;
            pieces.push_back(goods);
            const auto slot = static_cast<std::size_t>(goods->equipSlot);
            // The index is unsigned, so a negative slot becomes a huge number and fails the bounds
            // test too.
            if (slot < kSlotPictures.size() && *kSlotPictures[slot]) place(panel, sprite(kSlotPictures[slot]), {58, y});
            place(panel, textLabel(goods->getGoodsName(), 0.7f, kInk), {106, y}, anchor::kLeft);
            // Pieces made for show get a name but no goods view, so they cannot be touched and
            // taken off the rack.
            if (displayed) panelGoods_.push_back(place(panel, GoodsView::createWithData(goods), {58, y}, 1));
        }
        place(panel, textLabel(suitName(pieces), 0.8f, kInk), {width / 2, height - 34});
        place(panel, sprite("ui_inside_line.png"), {width / 2, 165});
        place(panel, textLabel(localText(look_->headingText), 0.75f, kInk), {30, 138}, anchor::kLeft);
        place(panel, textLabel(record.attributeDes, 0.7f, described, {.wrap = width - 60}), {30, 112}, anchor::kLeft);
        return;
    }
    std::string title;
    // begin must not be read on an empty set; the title then stays blank and no picture is drawn.
    if (!record.equipIds.empty()) {
        bool displayed = false;
        if (const RefPtr<GoodsData> goods = pieceOf(record.equipIds.begin()->first, displayed)) {
            title = goods->getGoodsName();
            place(panel, sprite("ui_inside_weapon.png"), {width / 2, height - 133});
            if (displayed)
                panelGoods_.push_back(place(panel, GoodsView::createWithData(goods), {width / 2, height - 133}, 1));
        }
    }
    place(panel, textLabel(title, 0.8f, kInk), {width / 2, height - 34});
    place(panel, sprite("ui_inside_line.png"), {width / 2, height - 210});
    place(panel, textLabel(localText(look_->headingText), 0.75f, kInk), {30, height - 241}, anchor::kLeft);
    place(panel, textLabel(record.attributeDes, 0.7f, described, {.wrap = width - 60}), {30, height - 267},
          anchor::kLeft);
}

void HomeRackViewLayer::updateHomeEquipmentView() {
    // Called when the pieces on the rack have changed. The data is renewed first, since the cards,
    // the panel and the total all read from it.
    house().updateRackDatas(look_->rack);
    for (HomeRackViewCell* cell : cells_) {
        if (cell->showType() != HomeRackViewCell::kSelected) continue;
        // A changed piece belongs to the set whose panel is open, so the selected card alone is
        // renewed.
        if (RackEntry fresh = house().findRackEntry(look_->rack, cell->record()->id)) cell->setRecord(std::move(fresh));
        cell->refreshView();
        // The column is not known here and does not matter, because the panel keeps its position.
        refreshSuitNodeView(cell->record().get(), false, true);
    }
    writeTotal();
}

// A missing view or a disabled one cannot be selected.
bool HomeRackViewLayer::selectGoodsItem(const GoodsView* view) const { return view && !view->getDisable(); }

GoodsView* HomeRackViewLayer::getTouchedGoodsItem(Vec2 world) const {
    // panelGoods_ is emptied whenever the panel closes, so with no panel open this finds nothing.
    for (GoodsView* piece : panelGoods_) {
        if (piece->getCellRect().contains(world)) return piece;
    }
    return nullptr;
}
