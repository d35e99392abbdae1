/*
 * Builds a monster's card and rebuilds it whole when another difficulty is chosen. updateView
 * discards the old card, makes a new background sprite and hangs the portrait, figures and
 * description on it; createDiffcultyMenu then adds the buttons and needs both that sprite and the
 * description. A button leads through switchDifficulty to a fresh monster and back into
 * doUpdatePageView. Whether the monster is known is looked up once per build and decides between
 * figures and question marks.
 */
#include "Layer/bag/DocumentMonstersLayer.h"

#include <algorithm>

#include "Layer/bag/BagDocumentMonstersLayer.h"
#include "Layer/common/ElementValues.h"
#include "Layer/common/FightWording.h"
#include "Layer/common/LongWords.h"
#include "Layer/goods/GoodsDescription.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;
using Book = BagDocumentMonstersLayer;

namespace {

constexpr const char* kUnknown = "???";
constexpr int kWeaknessText = 511004;
constexpr int kDescriptionTag = 123;
constexpr float kPortraitX = 146;
/// The left edge of the column of figures, from the card's middle.
constexpr float kFiguresInset = 8;

struct Pose {
    int monsterId;
    float scale;
    Vec2 offset;
};

Pose poseOf(int monsterId) {
    constexpr Pose kBosses[] = {
        {5002, 1, {0, -90}},       {5003, 0.85f, {-20, -50}}, {5004, 1.1f, {0, -100}},   {5101, 0.8f, {-50, -90}},
        {5102, 0.75f, {-50, -20}}, {5103, 0.75f, {-50, -80}}, {5104, 0.75f, {-50, -80}}, {5105, 0.75f, {-50, -80}},
    };
    const Pose* found = std::ranges::find(kBosses, monsterId, &Pose::monsterId);
    return found != std::end(kBosses) ? *found : Pose{monsterId, 1.3f, {0, -50}};
}

/// Each area has twelve monsters and a boss. The first two difficulties visit areas 1 to 5, the others 6 to 10.
int areaOf(int monsterId, TOLM_DIFFICULTY difficulty) {
    const bool boss = monsterId >= 5000 && monsterId <= 9999;
    // Ordinary ids count in twelves from the remainder: 1113 leaves 13, and 12 / 12 + 6 is area 7.
    // Boss 5103 leaves 3, and 3 + 5 is area 8.
    if (difficulty >= TOLM_DIFFICULTY_HELL) return boss ? monsterId % 5100 + 5 : (monsterId % 1100 - 1) / 12 + 6;
    // Boss 5003 gives area 3 and monster 1013 area 2. A result above 5 falls back to area 1, as
    // for 5101, whose remainder is 101.
    const int area = boss ? monsterId % 5000 : (monsterId % 1000 - 1) / 12 + 1;
    return area > 5 ? 1 : area;
}

Label* stat(std::string text) { return textLabel(std::move(text), 0.6f, kBrownInk); }
std::string valueText(int value, bool known) { return known ? std::to_string(value) : kUnknown; }

// The bounding box is in the parent's space and includes the scale, so the node has to be scaled
// and placed before this is asked.
Vec2 rightOf(const Node* node, float gap) { return {node->getBoundingBox().maxX() + gap, node->getPositionY()}; }

}  // namespace

DocumentMonstersLayer* DocumentMonstersLayer::create(MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    auto* page = make<DocumentMonstersLayer>();
    return page->myInit(monster, difficulty) ? page : nullptr;
}

bool DocumentMonstersLayer::myInit(MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    // Stops before anything is built, and create then returns null.
    if (!monster) return false;
    loadSheets({"general_equip_detail.plist", "general_ui_symbol.plist", "game_ui_ItemMonsterInfo.plist"});
    doUpdatePageView(monster, difficulty);
    return true;
}

void DocumentMonstersLayer::doUpdatePageView(MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    updateView(monster, difficulty);
    createDiffcultyMenu(monster, difficulty);
}

void DocumentMonstersLayer::updateView(MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    // The hints were placed on the old card, so they are dropped before it goes. A description
    // that fits leaves them empty.
    arrows_ = {};
    // A node can have only one parent, so the monster leaves its present one before buildPortrait
    // places it on the new card.
    monster->removeFromParent();
    discard(bgSprite);
    bgSprite = place(this, sprite("ui_monster_banner_monsterinfo.png"), {});
    setTag(Book::TAG_DETAILBG_NODE);

    // Asked per mode and difficulty, so the same monster can show figures on one difficulty and
    // question marks on another.
    const bool known = MonsterManager::getInstance()->getIsKnownMonster(EquipmentManager::effectiveMode(),
                                                                        monster->monsterId, difficulty);
    buildPortrait(monster, difficulty);
    buildName(*monster);
    buildRewards(*monster, known);
    buildStats(*monster, known);
    buildElements(monster, known);
    buildWeakness(*monster, known);
    buildDescription(*monster);
}

void DocumentMonstersLayer::buildPortrait(MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    const Vec2 centre{kPortraitX, heightOf(bgSprite) / 2 + 120};
    place(bgSprite,
          sprite(fmt::format("ui_monster_banner_monsterbg_map{}.png", areaOf(monster->monsterId, difficulty))), centre);

    const Pose pose = poseOf(monster->monsterId);
    monster->setTag(Book::TAG_MONSTER_NODE);
    monster->setCascadeOpacity(true);
    monster->skeletonScale = pose.scale;
    monster->initShow(true);
    monster->setMonsterDirection(true);
    place(bgSprite, monster, centre + pose.offset);
}

void DocumentMonstersLayer::buildName(const MonsterBase& monster) {
    Label* name = textLabel(monster.getMonsterName(), hasLongWords() ? 0.9f : 1, kBrownInk);
    if (hasLongWords()) shrinkToWidth(name, 220);
    place(bgSprite, name, {widthOf(bgSprite) / 2 + 110, heightOf(bgSprite) - 90}, 1);
}

void DocumentMonstersLayer::buildRewards(const MonsterBase& monster, bool known) {
    const Vec2 start{widthOf(bgSprite) / 2 + kFiguresInset + 12, heightOf(bgSprite) - 132};
    const Node* gold = place(bgSprite, scaled(sprite("symbol_gaming_money.png"), 0.6f), start);
    place(bgSprite, stat(valueText(monster.coin, known)), rightOf(gold, 4), anchor::kLeft);

    // The cast gives both arms of the conditional one type, as a sprite pointer and a label
    // pointer do not convert to each other.
    Node* experience = GameController::getIsInspection() ? static_cast<Node*>(sprite("symbol_gaming_xp_cn.png"))
                                                         : bitmapLabel(kNumberFont, "XP", 1, {252, 179, 0});
    place(bgSprite, scaled(experience, 0.6f), start + Vec2{90, 0});
    place(bgSprite, stat(valueText(monster.exp, known)), rightOf(experience, 4), anchor::kLeft);
}

void DocumentMonstersLayer::buildStats(const MonsterBase& monster, bool known) {
    using namespace goods_description;
    Vec2 pen{widthOf(bgSprite) / 2 + kFiguresInset, heightOf(bgSprite) / 2 + 226};
    // Each call moves the pen down by 28, so the order of the calls is the order on the card:
    // attack, life and defence stand 226, 198 and 170 above the middle. The label is returned so
    // that more can be set beside it.
    const auto writeLine = [&](int captionId, const std::string& value) {
        const Label* line = place(bgSprite, stat(caption(captionId).text + value), pen, anchor::kLeft);
        pen.y -= 28;
        return line;
    };
    const Label* attack =
        writeLine(kAttackText, known ? fmt::format("{}-{}", monster.atkMin, monster.atkMax) : kUnknown);
    // An unknown monster gets an empty speed text, as the attack line already ends in question
    // marks.
    place(bgSprite, stat(known ? GoodsDetailBox::getAttackSpeed(monster.speed) : ""), rightOf(attack, 16),
          anchor::kLeft);
    writeLine(kLifeText, valueText(monster.maxHp, known));
    writeLine(kDefenceText, valueText(monster.defence, known));
}

void DocumentMonstersLayer::buildElements(MonsterBase* monster, bool known) {
    for (int row = 0; row < std::ssize(kElements); ++row) {
        Node* values = elementValues(kElements[row], monster, kTextFont, kBrownInk, {255, 227, 153}, 50, !known);
        // Rows go down by 38: row 0 lies 127 above the centre, row 2 at 127 - 76 = 51. The tag is
        // the row number.
        place(bgSprite, values, bgSprite->getContentSize().centre() + Vec2{115, 127 - 38 * row})->setTag(row);
    }
}

void DocumentMonstersLayer::buildWeakness(const MonsterBase& monster, bool known) {
    // Unknown counts as 0, so no symbol gives the element away. Known elements count from 1: a 2
    // picks kElements[1], while 0 reads "--".
    const int element = known ? monster.weakpoint : 0;
    const std::string text = localText(kWeaknessText) + (!known ? kUnknown : element == 0 ? "--" : "");
    const Label* line =
        place(bgSprite, stat(text), bgSprite->getContentSize().centre() + Vec2{kFiguresInset, -68}, anchor::kLeft);
    if (element >= 1 && element <= std::ssize(kElements))
        place(bgSprite, sprite(elementSymbol(kElements[element - 1], ElementSymbol::WeakPoint)), rightOf(line, 2),
              anchor::kLeft);
}

void DocumentMonstersLayer::buildDescription(const MonsterBase& monster) {
    const float share = GameController::getCurrentLanguage() == LANGUAGE_ENGLISH ? 0.86f : 0.7f;
    const Size size{share * widthOf(bgSprite), 155};
    Label* text = stat(monster.getMonsterDes1());
    // The limit applies before scaling: at a scale of 0.6, a width of 300 on the card allows lines
    // of 500.
    text->setMaxLineWidth(size.width / text->getScale());
    text->setLineHeight(text->getLineHeight() + 3);

    Node* rows = Node::create();
    const float height = place(rows, text, {}, anchor::kTopLeft)->getBoundingBox().size.height;
    description_ = place(bgSprite, verticalList(size, rows, height), Vec2{widthOf(bgSprite) / 2, 160} - size.centre());
    description_->setTag(kDescriptionTag);
    description_->setDelegate(this);
    if (height <= size.height) return;

    const Rect view = description_->getBoundingBox();
    arrows_ = ScrollHints::placeOn(bgSprite, {view.maxX() + 20, view.maxY()}, {view.maxX() + 20, view.minY()});
    // Called once by hand, because the arrows need their first state before any scrolling.
    scrollViewDidScroll(description_);
}

void DocumentMonstersLayer::createDiffcultyMenu(MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    constexpr const char* kNames[] = {"normal", "hard", "Hell", "Purgatory"};
    description_->scrollToTop();
    // The old menu goes before the range check, so a difficulty outside the range leaves the card
    // without one.
    bgSprite->removeChildByTag(Book::TAG_MENU_NODE);
    if (difficulty < TOLM_DIFFICULTY_NORMAL || difficulty > TOLM_DIFFICULTY_PURGATORY) return;

    Node* menu = place(bgSprite, Node::create(), {kPortraitX, heightOf(bgSprite) / 2 + 280});
    menu->setTag(Book::TAG_MENU_NODE);
    // Difficulties are offered in pairs, normal with hard and Hell with Purgatory.
    const int easier = difficulty >= TOLM_DIFFICULTY_HELL ? TOLM_DIFFICULTY_HELL : TOLM_DIFFICULTY_NORMAL;
    for (const int offered : {easier, easier + 1}) {
        const auto picture = [&](int state) {
            return fmt::format("ui_monster_icon_monsterinfo_{}_{}.png", kNames[offered - 1], state);
        };
        // The easier of the two is never locked; the harder one opens once the difficulty unlocked
        // in normal mode reaches it.
        const bool locked =
            offered != easier && GameController::getInstance()->getUnlockDifficulty(TOLM_MODE_NORMAL) < offered;
        const auto choose = [this, id = monster->monsterId, offered] {
            switchDifficulty(id, static_cast<TOLM_DIFFICULTY>(offered));
        };

        // The current difficulty is disabled too, but if unlocked it shows picture 2, the same as
        // when pressed; picture 0 marks a locked one.
        Button* button =
            pictureButton(picture(1), choose, {.disabled = picture(locked ? 0 : 2), .pressed = picture(2)});
        button->setEnabled(offered != difficulty && !locked);
        place(menu, button, {}, offered == easier ? anchor::kBottomRight : anchor::kBottomLeft);
    }
}

void DocumentMonstersLayer::switchDifficulty(int monsterId, TOLM_DIFFICULTY difficulty) {
    MonsterManager* monsters = MonsterManager::getInstance();
    MonsterBase* monster = monsters->createMonster(EquipmentManager::effectiveMode(), monsterId, difficulty, 0);
    // The other modes do not have every monster of the book.
    if (!monster) monster = monsters->createMonster(TOLM_MODE_NORMAL, monsterId, difficulty, 0);
    // With no monster from either call the present page stays, and the tap still sounds.
    if (monster) doUpdatePageView(monster, difficulty);
    playTapSound();
}
