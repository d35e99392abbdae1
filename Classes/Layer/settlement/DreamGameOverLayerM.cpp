/*
 * Settles a finished dream run and then reveals the result box by box. The layer settles first and
 * builds its view from the outcome, so the boxes show what settle() has already stored. Taps then
 * drive a stage machine: boxes are opened, a survivor gets the bonus line, and a last tap
 * dismisses the board. Rewards that were not granted lead to a loop between the full-bag box and
 * the bag, which ends when they are granted or the player declines.
 */
#include "Layer/settlement/DreamGameOverLayerM.h"

#include <algorithm>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/settlement/DreamScoreIconNode.h"
#include "Layer/settlement/RewardBox.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/run/Settlements.h"
#include "roles/TownView.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// In shares of the window, for one, two and three boxes.
constexpr Vec2 kBoxPlaces[][3] = {
    {{0.5, 0.4}},
    {{0.3, 0.4}, {0.7, 0.4}},
    {{0.5, 0.5}, {0.25, 0.35}, {0.75, 0.35}},
};
// Sets the flag on the whole subtree, because the fades run on the root alone and a descendant
// without it would stay fully visible.
void cascadeOpacityThrough(Node* node) {
    node->setCascadeOpacity(true);
    for (Node* child : node->getChildren()) cascadeOpacityThrough(child);
}

}  // namespace

DreamGameOverLayerM* DreamGameOverLayerM::create() { return makeWithInit<DreamGameOverLayerM>(); }

// Loads the sheets here so that they are in place before init() builds the view.
DreamGameOverLayerM::DreamGameOverLayerM() {
    loadGoodsSheets();
    loadSheets({"ui_settlement_specialeffects.plist", "ui_settlement_survivalbonus.plist"});
}

DreamGameOverLayerM::~DreamGameOverLayerM() {
    unloadSheets({"ui_settlement_specialeffects.plist", "ui_settlement_survivalbonus.plist"});
}

// Answers true even after a refused settlement, so create() still hands out a layer. The removal
// waits for a zero-delay action, because during init() the layer has no parent to be removed from.
bool DreamGameOverLayerM::init() {
    BaseLayer::staysOnBack(this);
    const int floor = GameController::getReachDreamLandFloor();
    const bool cleared = GameController::getCompleteDreamLand();
    if (!settle(floor, cleared)) {
        runAction(act::after(0, [this] { removeFromParent(); }));
        return true;
    }
    buildBoard(floor, cleared);
    buildBoxes();
    addTouchListener(true)->ended = [this](const Touch& touch) { onTap(touch.location); };
    return true;
}

bool DreamGameOverLayerM::settle(int floor, bool cleared) {
    const DreamSettlement settled = settleDream(floor, cleared);
    if (!settled.saved) {
        // The board comes again at the next visit to the town.
        tellRefused(settled.saved);
        return false;
    }
    rewards_ = settled.rewards;
    granted_ = settled.granted;
    survived_ = settled.survived;
    score_ = settled.score;
    bonus_ = settled.bonus;
    return true;
}

// Once granted_ is true the short circuit skips grantDreamRewards, so a repeated call cannot pay
// the rewards twice.
bool DreamGameOverLayerM::grantRewards() { return granted_ = granted_ || grantDreamRewards(rewards_); }

void DreamGameOverLayerM::buildBoard(int floor, bool cleared) {
    // Kept because close() runs its fade, and with it the removal of the layer, on this node.
    backdrop_ = place(this, dimmer(125), {});
    Skeleton* board = place(this, loopingSkeleton("dreamtolm_accountboard", "animation1"), pointOn(this, 0.5f, 0.835f));
    board->setTimeScale(0.3f);
    if (cleared)
        place(board, sprite("ui_settlement_clear.png"), {0, -25});
    else
        place(board, bitmapLabel("font_number.fnt", std::to_string(floor)), {0, -25});
}

void DreamGameOverLayerM::buildBoxes() {
    // There is one box more than there are rewards, as the first holds the score. Two rewards pick
    // the third row and all three of its places; none picks the first row and one place. The table
    // has no row for more than two rewards.
    for (const Vec2 share : std::span(kBoxPlaces[rewards_.size()]).first(rewards_.size() + 1))
        boxes_.push_back(place(this, RewardBox::create("dreamtolm_rewardbox"), pointOn(this, share.x, share.y)));
}

// Opening the boxes

void DreamGameOverLayerM::onTap(Vec2 location) {
    if (stage_ == Stage::Closable) return dismiss();
    if (stage_ != Stage::Boxes) return;

    // Checked before any box opens, so the tap that opens the last box does nothing further;
    // moving on takes another tap.
    if (!std::ranges::all_of(boxes_, &RewardBox::isOpened)) {
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i]->opensAt(location)) openBox(i);
    } else if (survived_) {
        fadeContentsForBonus();
    } else if (allOpened_) {
        dismiss();
    }
}

// Box 0 holds the score and box i holds reward i - 1, so box 2 shows rewards_[1].
void DreamGameOverLayerM::openBox(std::size_t index) {
    Node* content = index == 0 ? static_cast<Node*>(DreamScoreIconNode::create(score_))
                               : GoodsView::createWithData(rewards_[index - 1]);
    cascadeOpacityThrough(content);
    content->setOpacity(0);
    // The content starts almost invisibly small, and shown_ remembers it so that the bonus stage
    // can fade and remove it.
    shown_.push_back(place(this, scaled(content, 0.01f), boxes_[index]->getPosition() + Vec2(0, 50)));

    const Action entrance =
        act::sequence({act::delay(0.25f), act::spawn({act::fadeIn(0.25f), act::scaleTo(0.25f, 1)})});
    content->runAction(entrance);
    // The entrance lasts 0.25 + 0.25 = 0.5 seconds, so the flag is set 1.5 seconds after the box
    // with the highest index is opened. onTap() reads it once no box is left shut.
    if (index + 1 == boxes_.size()) runAction(act::after(entrance.getDuration() + 1, [this] { allOpened_ = true; }));
    boxes_[index]->open();
}

void DreamGameOverLayerM::fadeContentsForBonus() {
    // onTap() has no branch for this stage, so taps are ignored until the bonus line has settled.
    stage_ = Stage::Bonus;
    const Action exit = act::sequence({act::delay(0.25f), act::fadeOut(0.25f)});
    for (Node* content : shown_) content->runAction(exit);
    runAction(act::after(exit.getDuration(), [this] { showSurvivalBonus(); }));
}

void DreamGameOverLayerM::showSurvivalBonus() {
    // The exchange empties shown_ first, which leaves no pointers to removed nodes behind.
    for (Node* content : std::exchange(shown_, {})) content->removeFromParent();

    Node* line = place(this, fadingGroup(), pointOn(this, 0.5f, 0.4f), anchor::kCentre);
    // A count of 0 leaves the icon bare, since the amount stands beside it as a label.
    Node* icon = DreamScoreIconNode::create(0);
    const float y = heightOf(icon) / 2;
    const Sprite* heading = place(line, sprite("ui_settlement_survivalbonus.png"), {0, y}, anchor::kLeft);
    place(line, icon, {widthOf(heading) + 100, y}, anchor::kLeft);
    const Label* amount =
        place(line, titleLabel(fmt::format(" + {}", bonus_), 0.9f), {icon->getBoundingBox().maxX(), y}, anchor::kLeft);
    // The width is known once the last part is placed. Without it the centre anchor would have
    // nothing to centre and the line would hang off to the right.
    line->setContentSize({amount->getBoundingBox().maxX(), heightOf(icon)});

    line->setOpacity(0);
    // The scaling and the pause after it take 0.25 + 0.05 + 1 = 1.3 seconds; from then on a tap
    // dismisses the board.
    line->runAction(
        act::spawn({act::fadeIn(0.3f), act::sequence({act::scaleTo(0.25f, 1.1f), act::scaleTo(0.05f, 1),
                                                      act::after(1, [this] { stage_ = Stage::Closable; })})}));
}

// Leaving

void DreamGameOverLayerM::dismiss() {
    // Set first, so that further taps cannot start a second dismissal.
    stage_ = Stage::Leaving;
    if (granted_) {
        CloudStorageManager::getInstance()->saveCurrentPlayer();
        close();
    } else {
        // Hidden rather than removed, because the answers to the box and closeBagCallback() still
        // need this layer and its rewards_.
        setVisible(false);
        showClearBagTips();
    }
}

void DreamGameOverLayerM::showClearBagTips() {
    const auto makeRoom = [this] {
        // The bag goes into the town's node when there is one, otherwise beside this board.
        Node* town = townView().screenNode();
        screens().openBag(this, zorder::kScreen, town ? town : getParent());
    };
    // The first answer opens the bag for another try; the second closes the board with the rewards
    // still ungranted.
    TipsLayer::createProductShotFull(rewards_, 0, 0, whileAlive(this, makeRoom), whileAlive(this, [this] { close(); }))
        ->show();
}

// Runs when the bag is closed and tries the grant again. If it fails once more, the player gets
// the same choice again.
void DreamGameOverLayerM::closeBagCallback() {
    if (granted_ || grantRewards())
        close();
    else
        showClearBagTips();
}

void DreamGameOverLayerM::close() {
    backdrop_->runAction(act::sequence({act::fadeOut(0.5f), act::call([this] { removeFromParent(); })}));
}
