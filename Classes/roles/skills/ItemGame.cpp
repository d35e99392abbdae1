/*
 * Draws one slot from the record in `data` and the kind in `useType`, which together decide
 * whether it acts as an item, a skill or an empty slot. `create` runs `init`, which makes the
 * nodes of the show type and then the icon with either a count or a mana cost. The state setters
 * recolour, hide or decorate those same child nodes, and `setItemData` swaps the record and
 * rebuilds them. A cool-down runs as actions on a cover node and ends by asking `setUseStatus`
 * whether the slot is usable again.
 */
#include "roles/skills/ItemGame.h"
#include "roles/RoleBag.h"

#include "data/ItemData.h"
#include "data/SkillData.h"
#include "engine/render/ProgressNode.h"
#include "roles/RoleViews.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The order in which the children overlap: highlights lie beneath the icon, the cool-down cover
// lies over it, and the numbers stay readable above the cover.
enum Depth {
    kFrameDepth = 0,
    kHighlightDepth = 5,
    kIconDepth = 6,
    kCoolDownDepth = 10,
    kNumberDepth = 20,
    kUseDepth = 30
};

constexpr Size kSlotSize{88, 84};
constexpr int kEffectTrack = 1;
constexpr Color kDimmed{150, 150, 150};
constexpr int kDimmedOpacity = 178;
constexpr Color kManaBlue{73, 201, 255};
constexpr char kGlow[] = "fx_gaming_itemslot";
constexpr char kHighlight[] = "fx_gaming_itemselect";

Label* slotNumber(int number, Color color, HAlign align, float width) {
    return bitmapLabel(kNumberFont, std::to_string(number), 0.7f, color,
                       {.align = align, .dimensions = {width, 0}, .kerning = 1});
}

}  // namespace

ItemGame* ItemGame::create(BaseData* data, HERO_USE_TYPE useType, ITEM_GAME_SHOW_TYPE showType, int index) {
    auto* slot = make<ItemGame>(data, useType, showType);
    slot->init();
    slot->index = index;
    return slot;
}

ItemGame::ItemGame(BaseData* record, HERO_USE_TYPE type, ITEM_GAME_SHOW_TYPE where)
    : showType(where), useType(type), data(record) {
    setContentSize(kSlotSize);
    setAnchorPoint(anchor::kCentre);
}

bool ItemGame::init() {
    // Each show type owns different nodes, and those of the other type stay null. The setters
    // therefore test the type or the pointer before they touch one.
    if (showType == ITEM_GAME_SHOW_TYPE::QuickSlot) {
        bgSprite = placeCentred(this, sprite("ui_btn_gaming_itemuse_0.png"));
        slotAnimation = hidden(addEffect(kGlow, kGlow, kFrameDepth, true));
    } else {
        equippedSprite = placeCentred(this, hidden(sprite("icon_gaming_itemlist_equipped.png")));
    }
    initItemShow();
    return true;
}

// Null stands for "not this kind". An empty slot gets null here and from `skill`, so the getters
// below fall through to 0 or an empty string.
ItemData* ItemGame::item() const {
    return useType == HERO_USE_TYPE::Item ? dynamic_cast<ItemData*>(data.get()) : nullptr;
}

SkillData* ItemGame::skill() const {
    return useType == HERO_USE_TYPE::Skill ? dynamic_cast<SkillData*>(data.get()) : nullptr;
}

int ItemGame::getId() const { return skill() ? skill()->skill_id : item() ? item()->goods_id : 0; }

std::string ItemGame::getIconName() const {
    return skill() ? skill()->getIconName() : item() ? item()->getIconName() : "";
}

std::string ItemGame::getName() const {
    return skill() ? skill()->getSkillName() : item() ? item()->getGoodsName() : "";
}

std::string ItemGame::getDes() const { return skill() ? skill()->getDis() : item() ? item()->getDes2() : ""; }

Sprite* ItemGame::createIconSprite() const { return getIconName().empty() ? nullptr : sprite(getIconName()); }

// Content without a count answers 1, so a skill never looks used up in `setGray`.
int ItemGame::carriedCount() const { return item() ? roleBag().itemCount(getId()) : 1; }

// A cost equal to the hero's mana is still affordable: 30 against 30 is not lacking, 31 is. Items,
// and a slot shown while there is no hero, never lack mana.
bool ItemGame::lacksMp() const {
    return skill() && roleHero().hero() && skill()->skill_attr.now_mpcost > roleHero().getMp();
}

void ItemGame::initItemShow() {
    discard(iconSprite);
    discard(numLabel);
    discard(mpLabel);
    iconSprite = createIconSprite();
    if (!iconSprite) return;

    placeCentred(this, iconSprite, kIconDepth);
    // The numbers sit a third of the icon's height below the slot's centre: an icon 60 high puts
    // them 20 below it.
    const Vec2 foot = kSlotSize.centre() - Vec2{0, heightOf(iconSprite) / 3};
    if (item()) {
        numLabel = place(this, slotNumber(item()->have_num, colors::kWhite, HAlign::Right, 50),
                         foot + Vec2{widthOf(iconSprite) / 3 - 10, 0}, kNumberDepth);
    } else {
        // `skill()` cannot be null here: an icon was made, so the slot holds one of the two kinds,
        // and it is not an item.
        mpLabel = place(this, slotNumber(skill()->skill_attr.now_mpcost, kManaBlue, HAlign::Center, 150),
                        foot - Vec2{0, 2}, kNumberDepth);
    }
}

// A null record empties the slot but keeps its previous kind.
void ItemGame::setItemData(BaseData* record, HERO_USE_TYPE type) {
    if (record) useType = type;
    data = record;
    // This must follow the two assignments above, because `getId` reads them; an emptied slot
    // passes on the id 0.
    if (showType == ITEM_GAME_SHOW_TYPE::QuickSlot) roleBag().choose(index, getId(), useType);
    initItemShow();
    if (iconSprite) iconSprite->runAction(act::sequence({act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1)}));
}

void ItemGame::refreshMpCost() {
    if (mpLabel) mpLabel->setText(skill() ? std::to_string(skill()->skill_attr.now_mpcost) : "");
}

// This dims the slot at a count of zero but does not brighten it again; `setGray` does that. The
// icon exists whenever `numLabel` does, since the label is made after it.
void ItemGame::refreshShow() {
    refreshMpCost();
    if (!numLabel) return;
    const int count = carriedCount();
    numLabel->setText(std::to_string(count));
    if (count != 0) return;
    iconSprite->setColor(kDimmed);
    numLabel->setColor(kDimmed);
}

// Works both ways: the parts are dimmed or brought back to full colour. A skill has no count
// label, hence the test for null in the loop.
void ItemGame::setGray() {
    if (!data) return;
    refreshMpCost();
    const bool usable = useStatus && carriedCount() > 0;
    for (Node* part : std::initializer_list<Node*>{iconSprite, numLabel}) {
        if (!part) continue;
        part->setColor(usable ? colors::kWhite : kDimmed);
        part->setOpacity(usable ? 255 : kDimmedOpacity);
    }
}

void ItemGame::setUseStatus(bool on) {
    // A request to switch on is refused while mana is short, and nothing here repeats it later, so
    // the caller asks again once the mana has changed.
    useStatus = on && !lacksMp();
    setGray();
}

void ItemGame::setChoiceStatus(bool on) {
    if (equippedSprite) equippedSprite->setVisible(on);
}

void ItemGame::setClickStatus(bool on) {
    clickStatus = on;
    discard(clickEffect);
    if (on) clickEffect = addEffect(kHighlight, "animation", kHighlightDepth);
}

void ItemGame::setChangeStatus(bool on) {
    // Only a quick-use slot has the two nodes used below.
    if (showType != ITEM_GAME_SHOW_TYPE::QuickSlot) return;
    bgSprite->setVisible(!on);
    slotAnimation->setVisible(on);
    // Setting the clip again on the same track plays it once from its start each time the slot is
    // marked.
    if (on) slotAnimation->setAnimation(kEffectTrack, kGlow, false);
}

void ItemGame::setMovintStatus(bool on) {
    discard(movingEffect);
    if (!iconSprite) return;
    // The bar moves a copy of a quick-use slot's icon with the finger.
    iconSprite->setVisible(!on || showType != ITEM_GAME_SHOW_TYPE::QuickSlot);
    if (on) movingEffect = addEffect(kHighlight, "animation", kHighlightDepth);
}

void ItemGame::showClickEffect() { placeCentred(this, passingEffect(kHighlight, "fx_itemuse"), kHighlightDepth); }

void ItemGame::showUseEffect() { placeCentred(this, passingEffect("fx_gaming_itemuse", "animation"), kUseDepth); }

Skeleton* ItemGame::addEffect(const std::string& name, const std::string& clip, int zOrder, bool loop) {
    Skeleton* effect = placeCentred(this, Skeleton::create(name), zOrder);
    effect->setAnimation(kEffectTrack, clip, loop);
    return effect;
}

void ItemGame::startCoolDown(float seconds) {
    Sprite* icon = createIconSprite();
    if (!icon) return;
    // Stays false until the finish action below has run. An empty slot returns earlier and starts
    // no cool-down.
    isCoolDownEnd = false;

    ProgressNode* cover = placeCentred(this, ProgressNode::createBar(icon, {0, 0}, {0, 1}), kCoolDownDepth);
    cover->setPercentage(100);
    cover->setColor(kDimmed);
    // The cover is hidden, not left out, because its actions are what end the cool-down.
    if (lacksMp()) cover->setOpacity(0);
    const Action shrink = act::tween(seconds, 100, 0, [cover](float percent) { cover->setPercentage(percent); });
    const Action finish = act::call([this, cover] {
        cover->removeFromParent();
        // Mana is checked again here, so a slot can finish its cool-down and still stay dimmed.
        setUseStatus(true);
        isCoolDownEnd = true;
    });
    cover->runAction(act::sequence({shrink, finish}));
}
