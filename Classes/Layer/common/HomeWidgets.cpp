/*
 * Holds building blocks shared by screens: a scroll list that keeps its place when rebuilt, guides
 * shown one after another, and helpers for showing goods, fitting labels and handling taps on
 * cells. showGuideChain finds where to start and showFrom carries on from stop to stop through the
 * guide's callback. KeptList carries the scroll offset from one rebuild to the next, while
 * onCellTap keeps its state inside the listener.
 */
#include "Layer/common/HomeWidgets.h"

#include <memory>

#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace home {

namespace {

constexpr int kShownRarity = 3;

void showFrom(std::vector<GuideStop> chain, std::size_t next) {
    // Ends the chain at the first finished step, even if later ones are open: with the second of
    // three done, the third is not shown after the first.
    if (next >= chain.size() || DataController::getIsFinishGuide(chain[next].step)) return;
    // Copied out because the chain is moved into the callback within the same call that reads the
    // stop.
    const GuideStop stop = chain[next];
    screens().showGuide(
        stop.step, stop.at, [chain = std::move(chain), next] { showFrom(chain, next + 1); }, false);
}

}  // namespace

ScrollView* KeptList::rebuild(Node* parent, Size view, Vec2 bottomLeft, Node* rows, float height, int zOrder) {
    if (ScrollView* old = view_.get()) {
        // Read before the old list is removed, as the new one starts with an offset of its own.
        saved_ = old->getContentOffset();
        old->removeFromParent();
    }
    ScrollView* list = place(parent, verticalList(view, rows, height), bottomLeft, anchor::kBottomLeft, zOrder);
    // With a view of 300 and rows of 500 this is -200, and offsets above -200 up to 0 are
    // restored. Rows that fit the view give 0, so nothing is restored and the new list stays where
    // it starts.
    const float lowest = view.height - std::max(height, view.height);
    if (saved_.y <= 0 && saved_.y > lowest) list->setContentOffset(saved_);
    view_ = list;
    return list;
}

RefPtr<GoodsData> displayCopy(int goodsId) {
    RefPtr<GoodsData> goods =
        EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, true);
    if (!goods) return nullptr;
    if (goods->rare < kShownRarity) goods->rare = kShownRarity;
    goods->gold_point = true;
    return goods;
}

void showGuideChain(Node* owner, std::vector<GuideStop> chain, float delay) {
    // Finished steps at the front are skipped here, whereas one met later ends the chain.
    std::size_t first = 0;
    while (first < chain.size() && DataController::getIsFinishGuide(chain[first].step)) ++first;
    if (first >= chain.size()) return;
    if (delay <= 0) return showFrom(std::move(chain), first);
    owner->runAction(act::after(delay, [chain = std::move(chain), first] { showFrom(chain, first); }));
}

void dress(Skeleton* mannequin, const std::vector<RefPtr<GoodsData>>& goods) {
    for (const GoodsData* piece : goods) {
        if (piece->equipSlot != EquipSlot::Armor) continue;
        // The Chinese edition shows another armour in its place.
        const std::string& skin = piece->getSkinName();
        mannequin->setSkin(GameController::getIsInspection() && skin == "3306" ? "3019" : skin);
        mannequin->setToSetupPose();
    }
    // Weapon and helm need a second pass: setToSetupPose puts the slots back to their setup
    // attachments, so an armour later in the list would wipe out what was attached before it.
    for (const GoodsData* piece : goods) {
        if (piece->equipSlot == EquipSlot::Weapon)
            mannequin->setAttachment("hero-weapon", formatText("weapon/hero-front-%s", piece->getSkinName()));
        if (piece->equipSlot == EquipSlot::Helm)
            mannequin->setAttachment("hero-helm", formatText("helm/hero-front-%s", piece->getSkinName()));
    }
}

Label* fitted(Label* label, float scale, Size area) {
    label->setScale(scale);
    GameController::adapterLabelView(label, area);
    // The fitting may also enlarge a short text; this holds it to the scale asked for.
    if (label->getScale() > scale) label->setScale(scale);
    return label;
}

void tell(int textId) { TipsLayer::createSingle(localText(textId), "", {}, "CENTER")->show(); }

TouchListener* onCellTap(Node* cell, std::function<Rect()> window, std::function<void(Vec2)> action) {
    // Shared by the three callbacks and alive as long as they are, after this function has
    // returned.
    const auto armed = std::make_shared<bool>(false);
    TouchListener* listener = cell->addTouchListener(false);
    listener->began = [cell, armed](const Touch& touch) {
        *armed = cell->isShown() && cell->containsWorldPoint(touch.location);
        return *armed;
    };
    // Once strayed, the touch stays disarmed even if it returns.
    listener->moved = [armed](const Touch& touch) { *armed = *armed && !hasStrayed(touch); };
    listener->ended = [armed, window = std::move(window), action = std::move(action)](const Touch& touch) {
        if (!std::exchange(*armed, false)) return;
        // The window is asked for at release, so its place at that moment counts; an empty
        // function means no limit.
        if (window && !window().contains(touch.location)) return;
        action(touch.location);
    };
    return listener;
}

}  // namespace home
