// The wardrobe's filter: rarity and ownership marks, their stored form, and the bar with its two drop-downs.

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/looks/FashionLayer.h"
#include "foundation/DataController.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kShowText = 521201, kEveryRarityText = 521204, kOwnedText = 521202, kForSaleText = 521203,
              kAllText = 521205, kKeepOneText = 521206;
constexpr int kGoldenText = 521198, kOrangeText = 521199, kFashionText = 521200;
constexpr Color kBarInk{236, 230, 200}, kPanelInk{49, 40, 24};
constexpr int kHalfOpacity = 128;
/// The ownership half of the bar starts this far right of the rarity half.
constexpr float kRightHalf = 266;

/// Sets marks from a stored text of "1" and "0" fields; a missing field leaves its mark alone.
void readMarks(const std::string& text, std::initializer_list<bool*> marks) {
    // Fields are matched to marks by position, and any number but zero ticks a mark. "1;0" read
    // into three marks sets the first, clears the second and leaves the third as it was.
    const std::vector<std::string> pieces = GameController::split(text, ";");
    std::size_t at = 0;
    for (bool* mark : marks) {
        if (at < pieces.size()) *mark = toInt(pieces[at]) != 0;
        ++at;
    }
}

std::string writeMarks(std::initializer_list<bool> marks) {
    std::string text;
    // A separator goes before every field except the first, so true, false, true becomes "1;0;1",
    // the form that readMarks takes apart.
    for (const bool mark : marks) text += text.empty() ? (mark ? "1" : "0") : (mark ? ";1" : ";0");
    return text;
}

std::string joined(int first, int second) { return fmt::format("{}{}", localText(first), localText(second)); }

}  // namespace

void FashionLayer::refreshFilterCondition() {
    std::string rarities = DataController::getFashionFilterRare();
    // An empty text means nothing has been stored yet. The default is stored and, through the
    // assignment inside the call, also kept in the local variable that readMarks uses below.
    if (rarities.empty()) DataController::setFashionFilterRare(rarities = "1;1;1");
    std::string ownership = DataController::getFashionFilterPossessCondition();
    if (ownership.empty()) DataController::setFashionFilterPossessCondition(ownership = "1;1");
    // The order of the marks here must match the order in transFilterConditionToLocal, since the
    // stored fields carry no names.
    readMarks(rarities, {&goldenChecked, &orangeChecked, &fashionChecked});
    readMarks(ownership, {&ownedChecked, &notOwnedChecked});
}

// Called by close, so ticks changed while the wardrobe is open live only in the members until
// then.
void FashionLayer::transFilterConditionToLocal() {
    DataController::setFashionFilterRare(writeMarks({goldenChecked, orangeChecked, fashionChecked}));
    DataController::setFashionFilterPossessCondition(writeMarks({ownedChecked, notOwnedChecked}));
}

// Turns the ticks into the rarities to list. clickFilter refuses to untick the last one, so a
// click cannot leave this empty.
std::vector<FashionData::FashionRareType> FashionLayer::queryRarities() const {
    std::vector<FashionData::FashionRareType> rarities;
    if (goldenChecked) rarities.push_back(FashionData::RARE_3);
    if (orangeChecked) rarities.push_back(FashionData::RARE_4);
    if (fashionChecked) rarities.push_back(FashionData::RARE_TRANSMOGRIFY);
    return rarities;
}

std::vector<FashionManager::FashionFilterType> FashionLayer::queryFilters() const {
    std::vector<FashionManager::FashionFilterType> filters;
    if (ownedChecked) filters.push_back(FashionManager::FILTER_OWNED);
    if (notOwnedChecked) filters.push_back(FashionManager::FILTER_FOR_SALE);
    return filters;
}

// Applies one click on a check box and then redraws the bar, the panels and the grid from the
// marks. Each group must keep at least one tick; a click that would break this shows a tip and
// changes nothing.
void FashionLayer::clickFilter(const std::string& command) {
    const auto refuse = [] {
        TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, localText(kKeepOneText));
    };
    // Listing a rarity that is never for sale brings the owned costumes back, since only they can show it.
    const auto toggleRarity = [&](bool& mark, bool otherA, bool otherB, bool ownedOnClear) {
        // With both other rarities off, this one is the last tick. The comma expression shows the
        // tip and then yields false.
        if (!otherA && !otherB) return refuse(), false;
        // Tested before the flip. Gold and orange pass false, so this holds when they are being
        // ticked; fashion passes true, so it holds when fashion is being unticked and only gold or
        // orange remain.
        if (mark == ownedOnClear) ownedChecked = true;
        mark = !mark;
        return true;
    };
    // A command that matches nothing, such as the empty one from buildFilterBar, changes no mark
    // and goes on to the redraw. The two ownership marks guard each other: either can be flipped
    // only while the other is on.
    bool applied = true;
    if (command == "ClickGold")
        applied = toggleRarity(goldenChecked, orangeChecked, fashionChecked, false);
    else if (command == "ClickOrange")
        applied = toggleRarity(orangeChecked, goldenChecked, fashionChecked, false);
    else if (command == "ClickFashion")
        applied = toggleRarity(fashionChecked, goldenChecked, orangeChecked, true);
    else if (command == "ClickOwned")
        applied = notOwnedChecked ? (ownedChecked = !ownedChecked, true) : (refuse(), false);
    else if (command == "ClickNotOwned")
        applied = ownedChecked ? (notOwnedChecked = !notOwnedChecked, true) : (refuse(), false);
    if (!applied) return;

    // Icons from the previous call are taken away by name first; otherwise each click would stack
    // new ones on top of them.
    for (const char* name : {"fashionSp", "orangeSp", "goldenSp"}) filterNode->removeChildByName(name);
    const bool everyRarity = goldenChecked && orangeChecked && fashionChecked;
    if (!everyRarity) {
        const std::tuple<bool, const char*, const char*> icons[] = {
            {fashionChecked, "ui_transmogrify_icon_fashion.png", "fashionSp"},
            {orangeChecked, "ui_transmogrify_icon_orange.png", "orangeSp"},
            {goldenChecked, "ui_transmogrify_icon_golden.png", "goldenSp"}};
        // Icons are laid out from right to left and unticked ones leave no gap: with gold and
        // orange ticked, orange lands at 201 and gold at 171. All three never appear together,
        // because that case is put in words instead.
        float x = 201;
        for (const auto& [checked, picture, name] : icons) {
            if (!checked) continue;
            place(filterNode, named(sprite(picture), name), {x, -20}, 1);
            x -= 30;
        }
    }
    filterNode->getChildByName<Label>("fDesLabel")
        ->setText(everyRarity ? joined(kShowText, kEveryRarityText) : localText(kShowText));
    // Stays empty, and so blanks the label, if neither ownership mark is set.
    std::string owning;
    if (ownedChecked && notOwnedChecked)
        owning = joined(kShowText, kAllText);
    else if (ownedChecked || notOwnedChecked)
        owning = joined(kShowText, ownedChecked ? kOwnedText : kForSaleText);
    filterNode->getChildByName<Label>("hDesLabel")->setText(owning);
    refreshFilterConditionView();
    refreshFashionEquipPanel();
}

void FashionLayer::refreshFilterConditionView() {
    // Until buildFilterBar has made the node there is nothing to update.
    if (!filterNode) return;
    Node* left = filterNode->getChildByName("leftPanel");
    Node* right = filterNode->getChildByName("rightPanel");
    left->getChildByName("goldenHookSp")->setVisible(goldenChecked);
    left->getChildByName("orangeHookSp")->setVisible(orangeChecked);
    left->getChildByName("fashionHookSp")->setVisible(fashionChecked);
    right->getChildByName("ownedHookSp")->setVisible(ownedChecked);
    right->getChildByName("notOwnedHookSp")->setVisible(notOwnedChecked);

    // The owned costumes are all there is of the plainer rarities, so they cannot be left out while those are listed.
    const bool ownedOptional = fashionChecked || (!goldenChecked && !orangeChecked);
    // With gold ticked and fashion not, ownedOptional is false and the opacity is 128; ticking
    // fashion as well brings it back to 255.
    const int opacity = ownedOptional ? 255 : kHalfOpacity;
    right->getChildByName("ownedLabel")->setOpacity(opacity);
    right->getChildByName("ownedHookSp")->setOpacity(opacity);
    // Disabling swaps only the box for its greyed picture, which is why the label and the tick are
    // dimmed separately above. A disabled box cannot be tapped, so ownedChecked cannot be cleared
    // from here.
    ownedCheckItem->setEnabled(ownedOptional);
}

// The bar

void FashionLayer::buildFilterBar() {
    // The children are placed from this node's origin at the top left of the bar, so lower means a
    // more negative y.
    filterNode = place(bgSprite, Node::create(), {75, heightOf(bgSprite) - 623}, 11);
    const Size rarityButton = pictureSize("ui_transmogrify_quality_bg1.png");
    const Size ownershipButton = pictureSize("ui_transmogrify_have_bg1.png");
    place(filterNode,
          pictureButton("ui_transmogrify_quality_bg1.png", [this] { toggleDropDown("leftPanel", "leftArrow"); },
                        {.pressedScale = 1}),
          {rarityButton.width / 2 - 5, 5 - rarityButton.height / 2}, 1);
    // The text is only a start; clickFilter finds this label by its name and rewrites it from the
    // marks.
    place(filterNode, named(titleLabel(joined(kShowText, kEveryRarityText), 0.65f, kBarInk), "fDesLabel"),
          {48, 5 - rarityButton.height / 2}, anchor::kLeft, 1);
    place(filterNode,
          pictureButton("ui_transmogrify_have_bg1.png", [this] { toggleDropDown("rightPanel", "rightArrow"); },
                        {.pressedScale = 1}),
          {ownershipButton.width / 2 - 6 + kRightHalf, 6 - ownershipButton.height / 2}, 1);
    place(filterNode, named(titleLabel(joined(kShowText, kAllText), 0.65f, kBarInk), "hDesLabel"),
          {308, 6 - ownershipButton.height / 2}, anchor::kLeft, 1);
    place(filterNode, named(sprite("ui_transmogrify_btn_arrow01.png"), "leftArrow"), {}, anchor::kTopLeft, 1);
    place(filterNode, named(sprite("ui_transmogrify_btn_arrow01.png"), "rightArrow"), {kRightHalf, 0}, anchor::kTopLeft,
          1);
    // The panels must exist before the next call, which looks up both of them and their children
    // by name without checking the result.
    buildFilterPanels();
    refreshFilterConditionView();
    // The empty command changes no mark but brings the labels, icons and grid into line with the
    // filter read from storage.
    clickFilter("");
}

void FashionLayer::buildFilterPanels() {
    // Both panels start hidden and are shown by toggleDropDown, which finds them by these names.
    Sprite* left = place(filterNode, named(hidden(sprite("ui_transmogrify_quality_bg.png")), "leftPanel"), {},
                         anchor::kTopLeft, 1);
    Sprite* right = place(filterNode, named(hidden(sprite("ui_transmogrify_have_bg.png")), "rightPanel"),
                          {kRightHalf, 0}, anchor::kTopLeft, 1);
    struct Option {
        Label* label;
        MenuItem* check;
    };
    // Builds one line of a drop-down: label, check box and tick. The command is captured as a bare
    // pointer, so it has to outlive the button, as the string literals passed below do.
    const auto option = [this](Node* panel, float y, float checkX, int text, const char* command, const char* hook) {
        // The position of the box tells the panels apart: the left one passes 200 and its labels
        // start at 51, clear of the rarity icon, while the right one passes 147 and its labels
        // start at 11.
        Label* label = place(panel, textLabel(localText(text), 0.65f, kPanelInk), {checkX > 150 ? 51.0f : 11.0f, y - 1},
                             anchor::kLeft);
        Button* check = place(
            panel,
            pictureButton("ui_transmogrify_hook02.png", [this, command] { clickFilter(command); }, {.pressedScale = 1}),
            {checkX, y});
        // Added after the box and at the same spot, so that the tick lies over it. Its visibility
        // is set later by refreshFilterConditionView.
        place(panel, named(sprite("ui_transmogrify_hook01.png"), hook), {checkX, y});
        return Option{label, check->item()};
    };

    const float leftTop = heightOf(left);
    // The lines are 41 apart. The last name in each entry must be the one
    // refreshFilterConditionView looks up.
    const std::tuple<float, const char*, int, const char*, const char*> rarities[] = {
        {leftTop - 62, "ui_transmogrify_icon_golden.png", kGoldenText, "ClickGold", "goldenHookSp"},
        {leftTop - 103, "ui_transmogrify_icon_orange.png", kOrangeText, "ClickOrange", "orangeHookSp"},
        {leftTop - 144, "ui_transmogrify_icon_fashion.png", kFashionText, "ClickFashion", "fashionHookSp"}};
    for (const auto& [y, icon, text, command, hook] : rarities) {
        place(left, sprite(icon), {12, y}, anchor::kLeft);
        option(left, y, 200, text, command, hook);
    }

    const float rightTop = heightOf(right);
    const Option owned = option(right, rightTop - 62, 147, kOwnedText, "ClickOwned", "ownedHookSp");
    // Named because refreshFilterConditionView dims this label; the for-sale label is never dimmed
    // and needs no name.
    owned.label->setName("ownedLabel");
    ownedCheckItem = owned.check;
    Sprite* greyed = sprite("ui_transmogrify_hook02.png");
    greyed->setOpacity(kHalfOpacity);
    // The cast is unchecked and relies on pictureButton making its item a MenuItemSprite.
    static_cast<MenuItemSprite*>(ownedCheckItem)->setDisabledImage(greyed);
    option(right, rightTop - 103, 147, kForSaleText, "ClickNotOwned", "notOwnedHookSp");
}

void FashionLayer::toggleDropDown(const char* panel, const char* arrow) {
    Node* dropDown = filterNode->getChildByName(panel);
    // The two drop-downs are independent: opening one does not close the other.
    dropDown->setVisible(!dropDown->isVisible());
    // Read after the flip above, so the second arrow picture goes with an open panel and the first
    // with a closed one.
    filterNode->getChildByName<Sprite>(arrow)->setFrameName(dropDown->isVisible() ? "ui_transmogrify_btn_arrow02.png"
                                                                                  : "ui_transmogrify_btn_arrow01.png");
}
