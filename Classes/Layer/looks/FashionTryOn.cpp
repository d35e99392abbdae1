// The wardrobe's right half and foot: the wear slots, the figure that tries the costumes on, and buying and wearing.

#include <set>

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/looks/FashionLayer.h"
#include "engine/render/SpriteFrame.h"
#include "foundation/Answers.h"
#include "foundation/RecordText.h"
#include "foundation/WholeRange.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kOwnedText = 521202, kWornText = 521209;
constexpr Color kNameInk{54, 41, 10}, kNoteInk{82, 68, 35};
// The gap is counted from the panel's right edge to the slot's right edge, the top from the
// panel's upper edge to the centre of the first slot.
constexpr float kSlotRight = 61, kSlotTop = 240, kSlotGap = 2;

// A set makes the comparison with wornIds blind to order: a preview of 8 and 3 equals worn
// costumes 3 and 8.
std::set<int> idsOf(const std::vector<FashionData*>& costumes) {
    std::set<int> ids;
    for (const FashionData* costume : costumes) ids.insert(costume->id);
    return ids;
}

// Goes through the whole wardrobe by its isWorn flags, in contrast to the preview, which may hold
// costumes that are only being tried on.
std::set<int> wornIds() {
    std::set<int> ids;
    for (const auto& costume : FashionManager::getInstance()->fashionDatas)
        if (costume->isWorn) ids.insert(costume->id);
    return ids;
}

// The sound is part of the button here, so the actions given to it, such as pickFashion, play none
// themselves.
Button* smallButton(const std::string& picture, std::function<void()> action) {
    return pictureButton(picture, withTapSound(std::move(action)));
}

}  // namespace

void FashionLayer::buildTryOn() {
    const float height = heightOf(bgSprite);
    place(bgSprite, smallButton("ui_transmogrify_btn_refresh01.png", [this] { resetPreview(); }), {162, height - 545});
    place(bgSprite, smallButton("ui_transmogrify_btn_delete01.png", [this] { takeOffAll(); }), {243, height - 545});
    buildWearSlots();

    operatingNode = place(bgSprite, Node::create(), {200, height - 460});
    // Both nodes start hidden, and refreshFashionOperatingNode later shows one of them. It finds
    // them, and the price label, by these names, so a name changed here must be changed there too.
    Node* buying = place(operatingNode, named(hidden(Node::create()), "node_1"), {});
    const Size buy = pictureSize("ui_btn_buy_01.png");
    place(buying, pictureButton("ui_btn_buy_01.png", [this] { buyPreview(); }, {.disabled = "ui_btn_buy_02.png"}),
          {0, -buy.height / 2});
    place(buying, scaled(sprite("symbol_gaming_reel.png"), 0.8f), {-16, 19});
    place(buying, named(bitmapLabel(kNumberFont, "0", 0.7f), "spendNumLabel"), {1, 16}, anchor::kLeft);
    Node* wearing = place(operatingNode, named(hidden(Node::create()), "node_2"), {});
    const Size wear = pictureSize("ui_btn_wear_01.png");
    Button* wearButton =
        pictureButton("ui_btn_wear_01.png", [this] { wearMenuCallback(); }, {.disabled = "ui_btn_wear_02.png"});
    // The item is kept so that the button can be disabled while the preview matches what is worn.
    wearItem = place(wearing, wearButton, {0, -wear.height / 2})->item();

    const HeroManager& stored = *HeroManager::getInstance();
    previewHero = Hero::create(1.2f, MammoxBarManager::getInstance()->getSetOffRace());
    previewHero->setAbleToDisplayFashion(true);
    previewHero->initSide(false, true);
    previewHero->bagHeroIdle();
    // The figure gets the stored face; what it wears is brought up to date by refreshWearsPanel.
    previewHero->refreshModel(stored.modelEye, stored.modelMouth, stored.modelHelm, stored.equipSwitch);
    place(bgSprite, previewHero, {200, height - 403}, 10);
}

// Stacks the three slots downwards, each a slot's height plus 2 below the last, and hands out an
// empty holder for each through the pointers in the table.
void FashionLayer::buildWearSlots() {
    const float width = widthOf(bgSprite), height = heightOf(bgSprite);
    const Size slot = pictureSize("ui_transmogrify_small_bg.png");
    const std::tuple<const char*, Node**> parts[] = {{"ui_transmogrify_small_arms.png", &armsWearNode},
                                                     {"ui_transmogrify_small_helmet.png", &helmetWearNode},
                                                     {"ui_transmogrify_small_armor.png", &armourWearNode}};
    float y = height - kSlotTop;
    for (const auto& [icon, node] : parts) {
        Sprite* ground =
            place(bgSprite, sprite("ui_transmogrify_small_bg.png"), {width - slot.width / 2 - kSlotRight, y});
        // The part's icon belongs to the ground and not to the holder, and the costume's box is
        // later placed at the same 59, 50. Emptying the holder therefore uncovers the icon again.
        place(ground, sprite(icon), {59, 50});
        *node = place(ground, Node::create(), {});
        (*node)->setContentSize(slot);
        y -= slot.height + kSlotGap;
    }
}

// What the preview shows

void FashionLayer::refreshWearsPanel() {
    // All slots are emptied first, because the loop below visits only the costumes on the preview
    // and would leave a costume just taken off in its slot.
    for (Node* slot : {armsWearNode, helmetWearNode, armourWearNode}) slot->removeAllChildren();
    for (FashionData* costume : FashionManager::getInstance()->getWearsFashionData()) {
        switch (costume->position) {
            case FashionData::PART_ARMS: drawFashionNodeViewByData(costume, armsWearNode); break;
            case FashionData::PART_HELMET: drawFashionNodeViewByData(costume, helmetWearNode); break;
            case FashionData::PART_ARMOUR: drawFashionNodeViewByData(costume, armourWearNode); break;
        }
    }
    // The figure may not have been made yet; the slots can be drawn without it.
    if (previewHero) previewHero->refreshAllEquipShow(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Worn));
}

// Fills one slot with the box, the name and a button to take the costume off. An owned costume
// also gets the owned note, one sold for coupons its price, and both get their buff; a costume
// that is neither shows no such lines.
void FashionLayer::drawFashionNodeViewByData(FashionData* costume, Node* node) {
    if (!node) return;
    node->removeAllChildren();
    const float width = widthOf(node), height = heightOf(node);
    place(node, fashionQualityBox(*costume), {59, 50});
    place(node, textLabel(costume->name, 0.75f, kNameInk), {width / 2, height - 28});

    const auto showBuff = [&] {
        // Zero stands for no buff, and then no line is drawn.
        if (costume->buff == 0) return;
        place(node, textLabel(GameController::getInstance()->getItemOrBuffName(costume->buff), 0.7f, kNoteInk),
              {width - 140, 56}, anchor::kBottomLeft);
    };
    if (costume->isOwned) {
        place(node, textLabel(localText(kOwnedText), 0.7f, kNoteInk), {width - 140, 27}, anchor::kBottomLeft);
        showBuff();
    } else if (costume->unlock == FashionData::kBoughtWithCoupons) {
        Sprite* plate = place(node, sprite("ui_transmogrify_small_dark.png"), {width - 21, 15}, anchor::kBottomRight);
        const float middle = heightOf(plate) / 2;
        place(plate, scaled(sprite("symbol_gaming_reel.png"), 0.8f), {0, middle + 3});
        place(plate, textLabel(std::to_string(costume->unlockValue), 0.65f, kNoteInk), {20, middle}, anchor::kLeft);
        showBuff();
    }
    // The button keeps the id by value, so its action does not depend on the costume pointer used
    // for drawing.
    const int id = costume->id;
    Button* takeOff =
        smallButton("ui_transmogrify_btn_delete01.png", [this, id] { pickFashion(FashionManager::PICK_TAKE_OFF, id); });
    place(node, scaled(takeOff, 0.65f), {245, 111});
}

// The price of the whole preview. Costumes not for sale add nothing: two for sale at 30 and 50
// beside an owned one make 80. Both the label and the purchase use this sum.
int FashionLayer::previewPrice() const {
    int price = 0;
    for (const FashionData* costume : FashionManager::getInstance()->getWearsFashionData())
        if (costume->isForSale()) whole::add(price, costume->unlockValue);
    return price;
}

void FashionLayer::refreshFashionOperatingNode() {
    Node* buying = operatingNode->getChildByName("node_1");
    Node* wearing = operatingNode->getChildByName("node_2");
    const std::vector<FashionData*> picked = FashionManager::getInstance()->getWearsFashionData();
    // One costume for sale is enough to offer buying instead of wearing, since the preview can be
    // worn only as a whole.
    const bool toBuy = std::ranges::any_of(picked, &FashionData::isForSale);
    buying->setVisible(toBuy);
    wearing->setVisible(!toBuy);
    buying->getChildByName<Label>("spendNumLabel")->setText(std::to_string(previewPrice()));
    // Wearing is offered only when it would change something. With 3 and 8 on the preview and 3
    // worn the button works, and so it does when an emptied preview stands against a worn 3, which
    // lets the player take everything off for good.
    wearItem->setEnabled(idsOf(picked) != wornIds());
}

// Acting on the preview

void FashionLayer::wearMenuCallback() {
    // Plays the sound itself, since its button is made without one and buyPreview also calls it
    // after a purchase.
    playTapSound();
    FashionManager& wardrobe = *FashionManager::getInstance();
    notActedOn(saveCycle::keptOrTold(
                   [&wardrobe] { return wardrobe.updateFashionData() && wardrobe.updateFashionWearAndHeroExterior(); }),
               "told");
    // The worn marks are fixed when the cells are made, so the grid has to be rebuilt.
    refreshFashionEquipPanel();
    refreshFashionOperatingNode();
    TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, localText(kWornText));
}

void FashionLayer::buyPreview() {
    // With nothing on the preview there is nothing to pay for.
    if (FashionManager::getInstance()->getWearsFashionData().empty()) return;
    // The costumes are the rules' to give, whether or not the screen is still there to show them.
    const std::string bought = FashionManager::getInstance()->fashionWears;
    couponSpending().spend({CouponPurchase::Costume, previewPrice(), bought},
                           whileAlive(this, [this, bought](const CouponSpendOutcome& outcome) {
                               // The layer can still be alive but already taken off the screen,
                               // and then nothing is drawn.
                               if (!getParent()) return;
                               if (outcome.result != CouponSpendOutcome::Given) {
                                   // The preview stays on, for sale as the save holds it, also after a refused
                                   // commit read the wardrobe back.
                                   FashionManager::getInstance()->tryOn(bought);
                                   // Grid, slots and buttons are all redrawn, as each may show
                                   // what was there before the wardrobe was read again.
                                   refreshFashionEquipPanel();
                                   refreshWearsPanel();
                                   return refreshFashionOperatingNode();
                               }
                               // A purchase is put on at once. The slots are redrawn after that,
                               // so that price plates give way to the owned note.
                               wearMenuCallback();
                               refreshWearsPanel();
                               refreshFashionOperatingNode();
                           }));
}

void FashionLayer::resetPreview() {
    // Drops the choices tried on by reading the wardrobe again; the slots and buttons then follow
    // from what was read.
    FashionManager::getInstance()->readSqlData(TOLM_MODE_NORMAL);
    refreshWearsPanel();
    refreshFashionOperatingNode();
}

// No single costume is meant, so the id is 0.
void FashionLayer::takeOffAll() { pickFashion(FashionManager::PICK_TAKE_OFF_ALL, 0); }
