/*
 * Lays out the rewards of a run from top to bottom: gains, rune counts, notes and a scrolling list
 * of goods. Gains and runes are differences between the hero's present values and the old ones
 * kept in `HeroManager`, and count as 0 outside the dungeon. Collecting the goods may also create
 * the explorer's find and note its id, by which the list later picks out the cell to decorate.
 * Most heights come in two sets, chosen by `inSummary()`.
 */
#include "Layer/common/RewardLayer.h"

#include <algorithm>

#include "Layer/common/LongWords.h"
#include "Layer/goods/GoodsView.h"
#include "data/HeroData.h"
#include "foundation/DesignSize.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGainsTitle = 513001;
constexpr int kExperienceText = 513002;
constexpr int kLevelsText = 513003;
constexpr int kGoldText = 513004;
constexpr int kPlusesTitle = 513005;
constexpr int kGoodsTitle = 513006;
constexpr int kKeepGoodsNote = 513007;
constexpr int kRareGoodsNote = 513050;
constexpr int kExplorerDiamondsText = 1200007;

constexpr int kDiamondExplorer = 3;
constexpr Size kListSize{480, 234};
constexpr int kColumns = 6;
constexpr float kPitch = 80;

struct Rune {
    HERO_ATTR_TYPE type;
    const char* skin;
    // Points to the attribute that the rune stands for, so that one loop can read each rune's old
    // and new value.
    int Attributes::*plus;
    /// What one rune adds.
    int worth;
};

// The order here is the order on screen, from left to right.
constexpr Rune kRunes[] = {
    {HERO_ATTR_TYPE::Attack, "rune-atk", &Attributes::atk, 1},
    {HERO_ATTR_TYPE::Defence, "rune-def", &Attributes::defence, 1},
    {HERO_ATTR_TYPE::Hp, "rune-life", &Attributes::hp, 5},
    {HERO_ATTR_TYPE::Mp, "rune-mp", &Attributes::mp, 2},
    {HERO_ATTR_TYPE::Mage, "rune-int", &Attributes::mage, 1},
};

HeroManager& record() { return *HeroManager::getInstance(); }
bool explorerBringsGoods() { return record().wasExplorer && record().explorerLevel != kDiamondExplorer; }

/// In the middle of the window, at a height of the design frame.
Vec2 atHeight(float y) { return {windowCentre().x, windowSize().height * y / kDesignHeight - topInset()}; }

// Half the label's height plus 10 above its centre: for a label 40 high, 30 above its position.
Vec2 above(const Node* label) { return label->getPosition() + Vec2{0, heightOf(label) / 2 + 10}; }

Label* note(int textId, float scale) {
    return textLabel(localText(textId), scale, kBrownInk, {.align = HAlign::Center, .dimensions = {506, 0}});
}

// Each call that gets past the checks creates a new item and overwrites `explorerHaveId`, so the
// goods are to be collected once per list.
void addExplorersFind(GoodsList& goods) {
    const int id = record().explorerGoodsId;
    const bool listed =
        std::ranges::find(goods, id, [](const GoodsData* entry) { return entry->goods_id; }) != goods.end();
    // An explorer of level 1 adds nothing when the same goods are already listed; other levels add
    // theirs as a second entry.
    if (id == kNoGoods || (record().explorerLevel == 1 && listed)) return;

    if (GoodsData* find = EquipmentManager::getInstance()->createEquipmentOrItem(chosenMode(), id)) {
        find->gild();
        // The id of this very item tells it apart from another entry with the same `goods_id`.
        record().explorerHaveId = find->have_id;
        goods.push_back(find);
    }
}

GoodsList collectedGoods() {
    GoodsList goods = inDungeon() ? EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::RareGained) : GoodsList{};
    if (explorerBringsGoods()) addExplorersFind(goods);
    return goods;
}

// Rounds up to whole rows: 6 goods take (6 + 5) / 6 = 1 row, 7 take 2, and none take 0.
int rowsOf(const GoodsList& goods) { return (static_cast<int>(goods.size()) + kColumns - 1) / kColumns; }

}  // namespace

bool RewardLayer::init(REWARD_TYPE type) {
    type_ = type;
    loadSheets({"game_ui_package_reward.plist"});
    loadGoodsSheets();
    createGains();
    createPluses();
    createNotes();
    place(this, createItem(), {windowCentre().x, inSummary() ? 300 : 217}, anchor::kBottom);
    return true;
}

void RewardLayer::createGains() {
    place(this, createTitle(localText(kGainsTitle)), atHeight(inSummary() ? 975 : 995));

    const auto addRow = [this](int textId, int value, float y) {
        place(this, createRoleInfo(localText(textId), std::to_string(value)), atHeight(y));
    };
    // The diamonds row shows in the summary whenever the explorer brings no goods, which includes
    // a run without an explorer.
    const bool withDiamonds = inSummary() && !explorerBringsGoods();
    using Heights = std::array<float, 3>;
    // With the fourth row at 840, the three above it move closer together, to steps of 30.
    const Heights y = withDiamonds  ? Heights{930, 900, 870}
                      : inSummary() ? Heights{925, 883, 844}
                                    : Heights{950, 909, 865};
    addRow(kExperienceText, inDungeon() ? record().nowExp - record().oldExp : 0, y[0]);
    addRow(kLevelsText, inDungeon() ? record().nowLevel - record().oldLevel : 0, y[1]);
    addRow(kGoldText, inDungeon() ? game().getGold(chosenMode()) - record().oldGold : 0, y[2]);
    if (withDiamonds) addRow(kExplorerDiamondsText, record().explorerDiamond, 840);
}

void RewardLayer::createPluses() {
    place(this, createTitle(localText(kPlusesTitle)), atHeight(inSummary() ? 787 : 776));

    const float spacing = inSummary() ? 92 : 96;
    // Starts two steps left of the middle so that the five runes are centred: with a spacing of 92
    // they stand at -184, -92, 0, 92 and 184.
    Vec2 point = atHeight(inSummary() ? 640 : 629) - Vec2{2 * spacing, 0};
    for (const Rune& rune : kRunes) {
        const int plus = inDungeon() ? record().getPlusData()->*rune.plus - record().getOldPlusData()->*rune.plus : 0;
        place(this, createRunes(rune.type, plus), point);
        point.x += spacing;
    }
}

// Stacks upwards from the lowest note, so `top` must end as the highest label placed; the title
// then stands clear of it with or without the reminder.
void RewardLayer::createNotes() {
    const Node* top = place(this, note(kRareGoodsNote, 0.8f), {windowCentre().x, inSummary() ? 573 : 493});
    if (!inSummary()) {
        Label* reminder = note(kKeepGoodsNote, GameController::getCurrentLanguage() == LANGUAGE_GERMAN ? 0.6f : 0.8f);
        top = place(this, reminder, top->getPosition() + Vec2{0, heightOf(reminder) / 2 + 10});
    }
    place(this, createTitle(localText(kGoodsTitle)), above(top));
}

Node* RewardLayer::createTitle(const std::string& text) {
    constexpr const char* kOrnament = "ui_reward_banner_title.png";
    Node* title = Node::create();
    // Measured from the middle of the text to the middle of an ornament: a text 200 wide and an
    // ornament 60 wide give 100 + 30 + 10 = 140 to either side.
    const float reach =
        widthOf(place(title, textLabel(text, 1, kBrownInk), {})) / 2 + pictureSize(kOrnament).width / 2 + 10;
    place(title, sprite(kOrnament), {-reach, 0});
    place(title, sprite(kOrnament), {reach, 0})->setRotation(180);
    return title;
}

Node* RewardLayer::createRoleInfo(const std::string& name, const std::string& value) {
    const float scale = GameController::getCurrentLanguage() == LANGUAGE_GERMAN ? 0.7f : 0.8f;
    // Languages with long words get wider, centred columns, and the name's column moves further
    // left to make room.
    const LabelLayout layout = hasLongWords() ? LabelLayout{.align = HAlign::Center, .dimensions = {220, 0}}
                                              : LabelLayout{.dimensions = {100, 0}};
    Node* row = Node::create();
    place(row, textLabel(name, scale, kBrownInk, layout), {hasLongWords() ? -110 : -90, 0});
    place(row, textLabel(value, scale, kBrownInk, layout), {100, 0});
    return row;
}

Node* RewardLayer::createRunes(HERO_ATTR_TYPE type, int plus) {
    const Rune* rune = std::ranges::find(kRunes, type, &Rune::type);
    if (rune == std::end(kRunes)) return nullptr;
    // Whole runes only: a gain of 15 hit points at 5 each shows x3, and a gain of 7 shows x1.
    const int count = plus / rune->worth;

    Node* cell = named(Node::create(), rune->skin);
    Skeleton* stone = place(cell, Skeleton::create("fx_rune"), {0, 69});
    stone->setSkin(rune->skin);
    if (count >= 1) {
        stone->setAnimation(0, "open", true);
    } else {
        // With no rune gained the stone is frozen: the track is moved to 0.1 before the value that
        // `setAnimation` returns, and a time scale of 0 holds that pose.
        stone->setTrackTime(0, stone->setAnimation(0, "idle", false) - 0.1f);
        stone->setTimeScale(0);
    }
    place(cell, textLabel(fmt::format("x{}", count), 0.8f, kBrownInk), {0, 46});
    return cell;
}

Node* RewardLayer::createItem() {
    const GoodsList goods = collectedGoods();
    Sprite* panel = sprite("ui_reward_banner_itemlist.png");

    Node* rows = Node::create();
    ScrollView* list = place(panel, verticalList(kListSize, rows, rowsOf(goods) * kPitch - 8), {15, 8});
    rows->addChild(createItemLayer(goods, list));

    constexpr const char* kArrow = "ui_reward_icon_itemlist_arrow.png";
    arrows_.downArrow = place(panel, named(sprite(kArrow), "moreBelow"), {widthOf(panel) / 2, 0});
    arrows_.upArrow = place(panel, named(sprite(kArrow), "moreAbove"), {widthOf(panel) / 2, 250});
    arrows_.upArrow->setRotation(180);
    list->setDelegate(this);
    // Called once by hand so that the arrows suit the list before the player first scrolls; both
    // must be stored in `arrows_` by then.
    scrollViewDidScroll(list);
    return panel;
}

Node* RewardLayer::createItemLayer(const GoodsList& goods, ScrollView* list) {
    Node* cells = Node::create();
    for (int index = 0; index < std::ssize(goods); ++index) {
        // Integer division and remainder give row and column: index 7 is column 1 of row 1, so its
        // centre is at x 120 and y 4 - 120 = -116.
        const Vec2 centre{(index % kColumns + 0.5f) * kPitch, 4 - (index / kColumns + 0.5f) * kPitch};
        place(cells, scaled(GoodsView::createWithData(goods[index], list), 0.9f), centre)->setShowNew(false);
        // The find is matched by `have_id`, so a second entry of the same goods gets no effect.
        // The effect plays "trigger" once and then loops "idle".
        if (explorerBringsGoods() && goods[index]->have_id == record().explorerHaveId)
            place(cells, playingSkeleton("tolm_effect_ui_jiesuan01", "trigger"), centre - Vec2{1, 1})
                ->addAnimation(0, "idle", true);
    }
    return cells;
}
