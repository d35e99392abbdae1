/*
 * Decides what a touch on the equipment tab leads to: which worn cell lies under a point, whether
 * a dragged cell may be dropped where it is, and what a double tap uses. A drop changes the
 * equipment first and then redraws hero and bag through refreshGoods. A double tap is recognised
 * with tapCount_, which a timer sets back, and useOf then chooses between using the goods at once,
 * asking first and closing the bag.
 */
#include <algorithm>

#include "Layer/bag/BagEquipLayer.h"
#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsGestures.h"
#include "data/EquipmentData.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFrontZ = 999;

/// How the tab answers a double tap on an item.
enum class Use { Nothing, OnTheFloor, Potion, AskSkills, AskRunes, InBag };

Use useOf(ItemType type) {
    using enum ItemType;
    switch (type) {
        case TownScroll:
        case Pick:
        case FloorMap: return Use::OnTheFloor;
        case Potion: return Use::Potion;
        case SkillBook: return Use::AskSkills;
        case RuneBook: return Use::AskRunes;
        default: break;
    }
    // Boosts, keys, vouchers, costumes and packages, and the eggs.
    constexpr std::pair<int, int> kUsedInBag[] = {{7, 9}, {12, 18}, {24, 25}, {28, 30}, {101, 106}, {108, 110}};
    const int number = static_cast<int>(type);
    // Both ends of a range count: 18 is used in the bag, while 19, between {12, 18} and {24, 25},
    // gives Nothing. The ranges rest on the enum's numbers, so renumbering ItemType changes what a
    // double tap does.
    const auto holds = [number](const auto& range) { return number >= range.first && number <= range.second; };
    return std::ranges::any_of(kUsedInBag, holds) ? Use::InBag : Use::Nothing;
}

bool fitsExclusiveSlot(const GoodsData* goods) {
    return goods->equipSlot == EquipSlot::Necklace || goods->equipSlot == EquipSlot::Ring;
}

Node* useEffect(std::function<void()> onEnd = {}) {
    return passingEffect("fx_gaming_itemuse", "animation", 1, std::move(onEnd));
}

}  // namespace

// What the shared tab asks of the hero's

GoodsView* BagEquipLayer::getSelectEquipedView(Vec2 point) const {
    // The hero's cells are searched first, and the strip's only while it is open, so a hidden cell
    // cannot be picked.
    if (GoodsView* worn = attachedCellAt(heroPanel_->equipViews, point)) return worn;
    return areExclusiveSlotsOpen() ? attachedCellAt(exclusiveCells_, point) : nullptr;
}

void BagEquipLayer::lightOtherZones(const GoodsData& goods, Rect cell) {
    if (exclusiveNode_)
        exclusiveHighlight_->setVisible(fitsExclusiveSlot(&goods) &&
                                        cell.intersects(exclusiveNode_->getWorldBoundingBox()));
}

void BagEquipLayer::hideOtherZones() { exclusiveHighlight_->setVisible(false); }

void BagEquipLayer::afterTouch() {
    // The grid is raised only for the sake of a dragged cell.
    bagBox_->setZOrder(1);
    if (exclusiveNode_) exclusiveNode_->setZOrder(2);
}

void BagEquipLayer::refreshGoods() {
    updateHeroData();
    updateBag();
}

// Answers whether the drop was accepted. Goods that are no equipment, or not yet identified, are
// refused wherever they land.
bool BagEquipLayer::dropOnTarget(GoodsView* cell) {
    EquipmentData* piece = cell->getGoodsData()->asEquipment();
    if (!piece || piece->isUnidentified()) return false;

    const Rect area = cell->getCellRect();
    // A worn piece can only go back to the bag. This branch returns in either case, so a piece
    // cannot move straight from one wearer to the other.
    if (piece->isWear) {
        return area.intersects(areaOf(bagBox_)) && takeOffIntoBag(piece, [this, piece] {
                   figure_->takeOffEquipment(piece);
                   EquipmentManager::getInstance()->takeOffEquipment(piece);
                   refreshGoods();
               });
    }
    // The hero's panel is tested before the strip, so a cell that touches both goes to the hero.
    // Only here does figure_ put the piece on; the goblin's pieces go to the manager alone.
    if (area.intersects(areaOf(heroPanel_))) {
        figure_->wearEquipment(piece);
        wear(piece, kChosenWearer);
        return true;
    }
    if (areExclusiveSlotsOpen() && fitsExclusiveSlot(piece) && area.intersects(exclusiveNode_->getWorldBoundingBox())) {
        wear(piece, kGoblinWearer);
        return true;
    }
    return false;
}

void BagEquipLayer::wear(EquipmentData* piece, int wearer) {
    EquipmentManager::getInstance()->wearEquipment(piece, wearer);
    refreshGoods();
    // The mark comes after the refresh, so that it is looked for among the cells as the refresh
    // leaves them.
    markWorn(piece, wearer == kGoblinWearer ? exclusiveCells_ : heroPanel_->equipViews);
}

// Tapping

void BagEquipLayer::onCellTapped(GoodsView* cell) {
    if (isSecondTap(cell)) useGoods(cell);
}

bool BagEquipLayer::isSecondTap(GoodsView* cell) {
    // The period starts at the first tap and is not prolonged by later ones; when it ends, the
    // count returns to 0.
    if (tapCount_++ == 0) scheduleOnce("doubleTap", kDoubleTapSeconds, [this] { doubleClickSchedule(); });
    const GoodsView* previous = getPrevClickGoodsView();
    // Goods are compared by have_id, not by cell. Tapping A and then B twice within one period
    // uses nothing: at the first tap on B the count is 2 but the goods differ, at the second it is
    // 3.
    return tapCount_ == 2 && previous && previous->getGoodsData()->have_id == cell->getGoodsData()->have_id &&
           !cell->getDisable();
}

void BagEquipLayer::useGoods(GoodsView* cell) {
    GoodsData* goods = cell->getGoodsData();
    // The answer comes later, so the question holds the cell by RefPtr; a bare pointer could
    // dangle if the cell were removed meanwhile.
    const auto askFirst = [this, cell = RefPtr<GoodsView>(cell)](int question) {
        TipsLayer::ask(localText(question), whileAlive(this, [this, cell] { useInBag(cell, true); }));
    };
    switch (useOf(goods->itemType)) {
        case Use::OnTheFloor:
            place(this, useEffect(), worldPositionOf(cell), kFrontZ);
            goods->use({}, false);
            figure_->eatPotionEffect(goods);
            // Closing the bag takes this tab away with it, so it has to be the last step.
            if (auto* bag = dynamic_cast<BagRootLayer*>(getParent())) bag->back();
            break;
        case Use::Potion: useInBag(cell, false); break;
        case Use::AskSkills: askFirst(kResetSkillsQuestion); break;
        case Use::AskRunes: askFirst(kResetRunesQuestion); break;
        case Use::InBag: useInBag(cell, true); break;
        case Use::Nothing: break;
    }
}

void BagEquipLayer::useInBag(GoodsView* cell, bool changesAttributes) {
    // A use may refill the grid, and the cell then no longer knows where it lay.
    const auto afterUse = [this, cell = RefPtr<GoodsView>(cell), point = worldPositionOf(cell),
                           changesAttributes](bool used) {
        if (!used) return;
        cell->updateView();
        // The grid is refilled when the effect ends, not at once. The point was taken before the
        // use, while the cell still had its place.
        place(this, useEffect([this] { updateBag(); }), point, kFrontZ);
        // Without a hero in the game, or after a potion, the attributes stay as they are shown.
        if (const Hero* hero = GameLogic::getInstance()->getHero(); hero && changesAttributes)
            updateAttrData(hero->getHeroData());
    };
    figure_->eatPotionEffect(cell->getGoodsData());
    cell->getGoodsData()->use(whileAlive(this, afterUse), false);
}
