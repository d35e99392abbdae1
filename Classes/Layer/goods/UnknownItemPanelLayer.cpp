/*
 * Builds a popup in one of two views: the real one writes the goods' own values, the other writes
 * possible values and placeholders. showView clears the backdrop and refills it from the top down,
 * with the rarity frame giving the height for the values beside it and for the lines below. The
 * list of lines reports its scrolling back to the popup, which passes it on to the hints. Since
 * all parts hang on the backdrop, the same popup can be filled again with other goods.
 */
#include "Layer/goods/UnknownItemPanelLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/goods/GoodsDescription.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/goods/GoodsView.h"
#include "data/EquipmentData.h"
#include "managers/inventory/EquipmentManager.h"

using namespace engine;
using namespace goods_description;

namespace {

constexpr const char* kListName = "equipScrollView";
constexpr float kListHeight = 160;

/// How many attributes a piece will be given at random.
int unknownLinesOf(int rarity) {
    constexpr int kByRarity[] = {0, 1, 2, 3, 2};
    // The index counts from the common rarity, so two steps above it reads entry 2 and gives two
    // lines. A rarity outside the range gives 0 and never reaches the table.
    return rarity >= kRarityCommon && rarity <= kRaritySuit ? kByRarity[rarity - kRarityCommon] : 0;
}

/// The lowest and the highest attack that a weapon of this kind can come with.
std::pair<std::string, std::string> attackSpanOf(const GoodsData& weapon, const Table& zone) {
    const int category = goodsCategory(weapon.goods_id);
    // Pet equipment, and equipment whose category lies above the offset, takes its span from the
    // zone of its level. Other weapons use their own definition, or the zone as well if they have
    // none.
    const bool drawn =
        category == kPetEquipmentCategory || (category > kScaledCategoryOffset && isEquipmentId(weapon.goods_id));
    const Table definition = EquipmentManager::getInstance()->getAttributeDict(TOLM_MODE_NORMAL)[weapon.goods_id];
    if (!drawn && definition)
        return {definition["base"]["atk_min"].asString(), definition["base"]["atk_max"].asString()};
    return {zone["base_atk_min"]["min"].asString(), zone["base_atk_max"]["max"].asString()};
}

// Empty for goods that are no equipment, for a level without a zone and for a slot without values;
// the popup then has no values beside its frame.
std::vector<ValueLine> possibleValuesOf(GoodsData* goods) {
    const EquipmentData* piece = goods->asEquipment();
    const Table zone = EquipmentManager::getInstance()->getZoneDict()[goods->level];
    if (!piece || !zone) return {};

    const SlotValues* values = slotValuesOf(piece->equipSlot);
    if (!values) return {};
    if (values->kind == SlotValues::LifeAndDefence) {
        const Attributes base = piece->baseData ? Attributes(*piece->baseData) : Attributes();
        return {ValueLine{caption(kLifeText), {std::to_string(base.hp)}},
                ValueLine{caption(kDefenceText), {std::to_string(base.defence)}}};
    }
    // Life and defence have been answered above, so this concerns attack only: an unidentified
    // piece shows neither its span nor its speed.
    if (piece->isUnidentified()) return {};
    const auto [lowest, highest] = attackSpanOf(*piece, zone);
    return {ValueLine{caption(kAttackText), {lowest}, {"-"}, {highest}},
            ValueLine{Word{GoodsDetailBox::getAttackSpeed(piece->speed)}}};
}

}  // namespace

UnknownItemPanelLayer* UnknownItemPanelLayer::create(GoodsData* goods, bool isRealData) {
    return makeWithInit<UnknownItemPanelLayer>(goods, isRealData);
}

bool UnknownItemPanelLayer::init(GoodsData* goods, bool isRealData) {
    loadSheets({"general_ui_unknownItemPanel.plist", "general_equip_detail.plist"});
    loadGoodsSheets();
    bgSprite = sprite("ui_generalpanel_bg_01.png");
    setContentSize(bgSprite->getContentSize());
    placeCentred(this, bgSprite);
    // Comes after the backdrop is in place, because the view is built on it and measured from it.
    isRealData ? showEquipRealDataView(goods) : showEquipView(goods);
    return true;
}

void UnknownItemPanelLayer::showView(GoodsData* goods, View view) {
    // The hints sit on the backdrop and go with its children, so they are reset here; a later
    // scroll must not move the old ones.
    hints_ = {};
    bgSprite->removeAllChildren();
    if (!goods) return;

    const bool real = view == View::Real;
    const Node* frame = buildHeading(goods, view);
    // Without zone data the range view ends after the heading, while the real view does not need
    // the zones.
    if (!real && EquipmentManager::getInstance()->getZoneDict().empty()) return;

    const float besideFrame = frame->getBoundingBox().size.width * frame->getScale() / 2 + 4;
    writeValues(bgSprite, real ? mainValuesOf(goods) : possibleValuesOf(goods),
                frame->getPosition() + Vec2{besideFrame, 0}, real ? 0.73f : 0.7f);

    const Vec2 rule{widthOf(bgSprite) / 2, frame->getPositionY() - heightOf(frame) / 2 - 14.5f};
    // The rule stays hidden, yet its height still marks where the list begins.
    place(bgSprite, hidden(sprite("ui_banner_iteminfo_line.png")), rule);
    buildLines(*goods, view, rule.y);
    writeStory(bgSprite, *goods, real ? 30 : 82);
}

Node* UnknownItemPanelLayer::buildHeading(GoodsData* goods, View view) {
    const float middle = widthOf(bgSprite) / 2;
    const Label* name =
        place(bgSprite, nameLabel(goods->getGoodsName(), 210), {middle, heightOf(bgSprite) - 11}, anchor::kTop);

    Sprite* frame = scaled(GoodsView::createRareBox(goods), 0.75f);
    // The factor 0.375 is half the frame's scale of 0.75, so the two have to change together.
    place(bgSprite, frame, {widthOf(frame) / 2 + 5.5f, name->getBoundingBox().minY() - 0.375f * heightOf(frame)});
    if (view == View::Real) {
        const Vec2 foot{middle + 80, frame->getBoundingBox().minY() + 4};
        const Rect symbol =
            place(bgSprite, sprite("symbol_rank_equipmentlevel.png"), foot, anchor::kBottom)->getBoundingBox();
        place(bgSprite, textLabel(std::to_string(goods->quality), 0.6f, kBrownInk), {symbol.maxX(), symbol.centre().y},
              anchor::kLeft);
    }
    return frame;
}

void UnknownItemPanelLayer::buildLines(const GoodsData& goods, View view, float top) {
    const bool real = view == View::Real;
    const float width = widthOf(bgSprite);

    LineList lines(width);
    // Goods without a slot list their attributes in both views. A piece for a slot shows, in the
    // range view, one line of question marks for each attribute still to be drawn.
    if (real || goods.equipSlot == EquipSlot::None) {
        lines.addAttributes(goods);
    } else {
        for (int line = 0; line < unknownLinesOf(goods.rare); ++line) lines.addBulleted("???", kBrownInk);
    }
    if (real) lines.addEnchantments(goods);
    lines.addSpecialAndSuit(goods,
                            real ? allWornPieces() : EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));

    ScrollView* list = place(bgSprite, named(verticalList({width, kListHeight}, lines.rows, lines.height()), kListName),
                             {0, top - kListHeight});
    list->setBounceable(false);
    list->setDelegate(this);
    // Lines that fit need no hints, and a height of exactly 160 still fits.
    if (lines.height() <= kListHeight) return;

    const float hintX = width - (real ? 30 : 15);
    hints_ = ScrollHints::placeOn(bgSprite, {hintX, top - 10}, {hintX, 102});
    // Called once by hand so that the hints match the list's first position before the player has
    // scrolled.
    scrollViewDidScroll(list);
}

void UnknownItemPanelLayer::scrollViewDidScroll(ScrollView* view) {
    if (view->getName() == kListName) hints_.follow(*view);
}

void UnknownItemPanelLayer::addViewTouchListener() {
    BaseLayer::staysOnBack(this);
    TouchListener* listener = addTouchListener(false);
    listener->began = [this, listener](const Touch& touch) {
        // Decided anew for each touch from where the popup stands at that moment. It is set before
        // the removal, after which neither the popup nor the listener is used again.
        listener->swallows = Rect(worldPositionOf(this), getContentSize()).contains(touch.location);
        if (!listener->swallows) removeFromParent();
        return true;
    };
}
