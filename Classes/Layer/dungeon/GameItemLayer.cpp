/*
 * Builds the dungeon's item bar and keeps its two lists of slots in step: the quick slots, made
 * from the inventory's choice records, and the panel entries, made anew whenever the panel opens.
 * The selected slot is kept in the inventory rather than here, and the title labels are drawn from
 * it. Touches go to the handlers registered in create, and the refresh methods bring counts, marks
 * and usability up to date after a change. The panel slides inside a clipping view, so it is out
 * of sight while closed.
 */
#include "Layer/dungeon/GameItemLayer.h"

#include <map>

#include "Layer/dungeon/GameLayer.h"
#include "data/ItemData.h"
#include "engine/actions/Actions.h"
#include "engine/render/Clipping.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/inventory/Inventory.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/skills/ItemGame.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The panel starts this far below the origin of its clipping view, so nothing of it shows before
// the first opening.
constexpr float kViewHeight = 636;
constexpr float kSlideSeconds = 0.2f;
constexpr int kEntriesPerRow = 5;

Vec2 onBar(float x) { return {x, bottomInset() + 60}; }

// A null result stands for an empty quick slot. Skills and goods are looked up in different
// places, so the choice's type has to be checked before its id means anything.
BaseData* contentOf(const ItemChoiceData& choice) {
    if (choice.goods_id == kNoGoods || choice.type == HERO_USE_TYPE::None) return nullptr;
    if (choice.type == HERO_USE_TYPE::Skill) return SkillManager::getInstance()->getSkillData(choice.goods_id);
    return inventory().getItem(chosenMode(), choice.goods_id, true);
}

/// One record for all the stacks of each usable item: the potions first, each group by its goods id.
GoodsList usableItems() {
    // The map adds up the stacks and sorts by goods id at once: stacks of 3 and 2 with the same id
    // become one record with a count of 5.
    std::map<int, int> counts;
    for (const GoodsData* stack : inventory().getGoodsVec(GOODS_TYPE::BagItems))
        counts[stack->goods_id] += stack->have_num;

    GoodsList potions, tools;
    for (const auto [goodsId, count] : counts) {
        GoodsData* item = inventory().createEquipmentOrItem(chosenMode(), goodsId);
        // Ids that yield no record are skipped, and kinds outside the two groups below are left
        // out of the panel.
        if (!item) continue;
        item->setHaveNum(count);
        const ItemType kind = item->itemType;
        if (kind == ItemType::Potion) potions.push_back(item);
        if (kind == ItemType::TownScroll || kind == ItemType::Pick || kind == ItemType::FloorMap) tools.push_back(item);
    }
    potions.insert(potions.end(), tools.begin(), tools.end());
    return potions;
}

// The enum starts at 1, so AssistSkill (4) becomes index 3 and gives 1000017. A value of 0 wraps
// round to a huge unsigned index and, like one past the end, gives 0.
int guideStepOf(GAME_ITEM_GUIDE_TYPE type) {
    constexpr int kSteps[] = {1000008, 1000009, 1000012, 1000017, 1000022};
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < std::size(kSteps) ? kSteps[index] : 0;
}

/// In the lower right corner, `lift` above the safe area's edge.
Vec2 cornerPositionOf(const Node* button, float lift) {
    return {windowSize().width - widthOf(button) / 2 - 20, bottomInset() + heightOf(button) / 2 + lift};
}

}  // namespace

GameItemLayer* GameItemLayer::create() {
    loadSheets({"game_ui_item.plist", "general_icon_item.plist", "general_icon_skill.plist", "general_icon_misc.plist",
                "general_ui_btn_package.plist"});
    auto* layer = make<GameItemLayer>();
    // The inventory's selection is a pointer to a slot, so it is cleared before a new bar is built
    // and again in the destructor; otherwise it could outlive the slot it points to.
    inventory().setPreChoiceItemGame(nullptr);
    layer->initItemUi();
    TouchListener* touches = layer->addTouchListener(true);
    touches->began = [layer](const Touch& touch) { return layer->beginTouch(touch.location); };
    touches->moved = [layer](const Touch& touch) { layer->moveTouch(touch.location); };
    touches->ended = [layer](const Touch& touch) { layer->endTouch(touch.location); };
    return layer;
}

GameItemLayer::~GameItemLayer() { inventory().setPreChoiceItemGame(nullptr); }

void GameItemLayer::onEnter() {
    Layer::onEnter();
    refreshHaveNum();
}

void GameItemLayer::initItemUi() {
    const Vec2 corner{0, bottomInset()};
    Node* view = place(this, RectClip::create({0, 0, windowSize().width, kViewHeight}), corner);
    panel_ = place(view, Node::create(), {0, -kViewHeight});
    place(panel_, sprite("ui_banner_gaming_itemlist.png"), corner, anchor::kBottomLeft);
    content_ = place(panel_, Node::create(), {});

    place(this, sprite("ui_banner_gaming_itembar_blackcover.png"), corner, anchor::kBottomLeft);
    background_ = place(this, sprite("ui_banner_gaming_itembar.png"), onBar(0), anchor::kLeft);
    const auto toggle = [this] { openButtonClick(); };
    openButton_ = place(this, pictureButton("ui_btn_gaming_itemlist_foldout.png", toggle), onBar(60));
    closeButton_ = place(this, hidden(pictureButton("ui_btn_gaming_itemlist_fold.png", toggle)), onBar(60));
    initChoiceUi();
    createBagButton();
    createPetMenu();
}

void GameItemLayer::createBagButton() {
    // Called once for each of the button's two pictures, so skillPointNotices_ ends up with two
    // skeletons, which refreshBagBtShow shows and hides together.
    const auto bagPicture = [this] {
        Node* picture = sprite("ui_icon_package.png");
        skillPointNotices_.push_back(placeCentred(picture, loopingSkeleton("fx_package_skillpoint", "animation")));
        return picture;
    };
    bagButton_ = nodeButton(bagPicture(), bagPicture(), [this] { pacakageClick(); });
    place(this, bagButton_, cornerPositionOf(bagButton_, 10));
    refreshBagBtShow();
}

void GameItemLayer::createPetMenu() {
    // petButton_ stays null in the dream mode and for a player without pets, so code that uses it
    // has to check it first.
    if (chosenMode() == TOLM_MODE_DREAM || PetManager::getInstance()->getMyPetCount() == 0) return;
    petButton_ = pictureButton("ui_icon_pets.png", [this] { pacakagePetClick(); });
    place(this, petButton_, cornerPositionOf(petButton_, 120), 999);
}

void GameItemLayer::initChoiceUi() {
    // The exchange empties the member before the nodes leave the tree, while the temporary list
    // keeps the old slots alive until the loop is over.
    for (ItemGame* slot : std::exchange(quickSlots, {})) slot->removeFromParent();
    for (const ItemChoiceData* choice : inventory().getItemChoices()) {
        auto* slot = ItemGame::create(contentOf(*choice), choice->type, ITEM_GAME_SHOW_TYPE::QuickSlot, choice->choice);
        // The place follows from the choice number: choice 2 lies at x = 2 * 100 + 53 = 253.
        quickSlots.push_back(place(this, slot, onBar(choice->choice * 100 + 53)));
    }
}

void GameItemLayer::initAllItem() {
    content_->removeAllChildren();
    // Both labels are children of content_ and have just been removed with it, so the pointers
    // must be reset before refreshTitle could discard them again.
    nameLabel_ = descriptionLabel_ = nullptr;
    panelEntries.clear();

    const auto addEntry = [this](BaseData* record, HERO_USE_TYPE type) {
        const int index = static_cast<int>(panelEntries.size());
        // Entries fill rows of five from the top. Index 7 is column 2 of row 1, so x = 90 * 2 + 90
        // = 270 and y = 385 - 110 = 275 above the inset.
        const Vec2 position{90 * (index % kEntriesPerRow) + 90, bottomInset() + 385 - 110 * (index / kEntriesPerRow)};
        panelEntries.push_back(
            place(content_, ItemGame::create(record, type, ITEM_GAME_SHOW_TYPE::PanelEntry, 0), position));
    };
    for (GoodsData* item : usableItems()) addEntry(item, HERO_USE_TYPE::Item);
    if (Hero* hero = GameLogic::getInstance()->getHero()) {
        for (SkillData* skill : hero->getAssistSkill()) addEntry(skill, HERO_USE_TYPE::Skill);
    }
    refreshChoiceStatus();
    refreshUseStatus();
}

// Acts as a toggle for both buttons and for dismissBackView. The selection is forgotten in either
// direction, before the entries change, so it cannot point to an entry of the earlier list. On
// closing only the list is cleared; the nodes stay under content_ until the next opening, so the
// panel does not slide away empty.
void GameItemLayer::openButtonClick() {
    playTapSound();
    if (GameLayer* screen = GameLayer::getInstance()) screen->dismissMonsterBoxLayer();
    panelOpen = !panelOpen;
    closeButton_->setVisible(panelOpen);
    openButton_->setVisible(!panelOpen);
    refreshClickStatus(true);
    if (panelOpen)
        initAllItem();
    else
        panelEntries.clear();
    // A slide still under way is stopped first, so that quick taps do not leave two moves pulling
    // the panel to different places.
    panel_->stopAllActions();
    panel_->runAction(act::moveTo(kSlideSeconds, {0, panelOpen ? 0 : -kPanelHeight - bottomInset()}));
}

bool GameItemLayer::dismissBackView() {
    if (!panelOpen) return false;
    openButtonClick();
    return true;
}

void GameItemLayer::pacakageClick() {
    // Closing the panel already plays the tap sound through openButtonClick, so it is played here
    // only when the panel was closed.
    if (!dismissBackView()) playTapSound();
    if (GameLayer* screen = GameLayer::getInstance()) screen->openBagLayer(nullptr);
}

void GameItemLayer::pacakagePetClick() {
    if (!PetManager::getInstance()->getGotoWarPet()) return;
    if (!dismissBackView()) playTapSound();
    if (GameLayer* screen = GameLayer::getInstance()) screen->openPetBagLayer(nullptr);
}

void GameItemLayer::setPetMenuVisible(bool visible) {
    if (petButton_) petButton_->setVisible(visible);
}

// Returns a copy whose RefPtrs keep the slots alive, so a loop over it survives a rebuild of
// either list.
GameItemLayer::Slots GameItemLayer::allSlots() const {
    Slots slots = panelEntries;
    slots.insert(slots.end(), quickSlots.begin(), quickSlots.end());
    return slots;
}

// Looks in the list the slot does not belong to. The result is null when the content is not there,
// as for a quick slot while the panel is closed and has no entries.
ItemGame* GameItemLayer::getOtherGame(const ItemGame* slot) const {
    for (ItemGame* other : slot->showType == ITEM_GAME_SHOW_TYPE::QuickSlot ? panelEntries : quickSlots) {
        if (other->getId() == slot->getId()) return other;
    }
    return nullptr;
}

void GameItemLayer::refreshChoiceShow() {
    initChoiceUi();
    for (ItemGame* slot : quickSlots) slot->refreshShow();
}

void GameItemLayer::refreshHaveNum() {
    for (ItemGame* slot : allSlots()) slot->refreshShow();
}

void GameItemLayer::refreshUseStatus() {
    for (ItemGame* slot : allSlots()) {
        const auto* skill = dynamic_cast<SkillData*>(slot->data.get());
        // A quick slot whose skill has no level left is emptied, whereas a panel entry only has
        // its usability judged. Slots without data match none of the branches and stay as they
        // are.
        if (skill && skill->skill_level <= 0 && slot->showType == ITEM_GAME_SHOW_TYPE::QuickSlot)
            slot->setItemData(nullptr, HERO_USE_TYPE::None);
        else if (skill)
            slot->setUseStatus(skill->judgeUse());
        else if (const auto* item = dynamic_cast<ItemData*>(slot->data.get()))
            slot->setUseStatus(item->judgeUse());
    }
}

void GameItemLayer::refreshBagBtShow() {
    for (Node* notice : skillPointNotices_) notice->setVisible(SkillManager::getInstance()->judgeLearnSkillPoint());
}

void GameItemLayer::refreshChoiceStatus() {
    // All marks are cleared first, so an entry whose content has left the quick slots loses its
    // mark.
    for (ItemGame* entry : panelEntries) entry->setChoiceStatus(false);
    for (const ItemGame* slot : quickSlots) {
        if (ItemGame* entry = getOtherGame(slot)) entry->setChoiceStatus(true);
    }
}

// Without forgetSelection only the highlights go, while the selected slot and its title stay.
// handleGrab relies on this to show a dragged slot without a highlight.
void GameItemLayer::refreshClickStatus(bool forgetSelection) {
    for (ItemGame* slot : allSlots()) slot->setClickStatus(false);
    if (!forgetSelection) return;
    inventory().setPreChoiceItemGame(nullptr);
    refreshTitle();
}

void GameItemLayer::select(ItemGame* slot) {
    refreshClickStatus(false);
    slot->setClickStatus(true);
    // Has to come before refreshTitle, which reads the selection back from the inventory.
    inventory().setPreChoiceItemGame(slot);
    refreshTitle();
}

void GameItemLayer::refreshTitle() {
    discard(nameLabel_);
    discard(descriptionLabel_);
    const ItemGame* selected = inventory().getPreChoiceItemGame();
    if (!selected) return;
    const LabelLayout centred{.align = HAlign::Center};
    nameLabel_ = place(content_, textLabel(selected->getName(), 1, {}, centred), {280, bottomInset() + 505});
    descriptionLabel_ = place(content_, textLabel(selected->getDes(), 0.8f, {}, centred), {280, bottomInset() + 463});
}

void GameItemLayer::triggerGuide(GAME_ITEM_GUIDE_TYPE type) {
    const int step = guideStepOf(type);
    if (DataController::getIsFinishGuide(step)) return;
    // The equipment and level-up guides point at the bag button, the others at the middle of the
    // bar. The point is worked out now and captured by value for the delayed call.
    const bool aboutBag = type == GAME_ITEM_GUIDE_TYPE::Equipment || type == GAME_ITEM_GUIDE_TYPE::LevelUp;
    const Vec2 point = aboutBag ? worldPositionOf(bagButton_) : background_->getBoundingBox().centre();
    runAction(act::after(0.01f, [step, point] { screens().showGuide(step, point); }));
}
