/*
 * Lets the player choose how the house's furniture looks and unlock further levels of it. A Family
 * supplies the kinds, pictures and texts, so the outside and inside screens run the same code.
 * Choosing a tab sets kind_, and refreshView then builds a cell for each level. A cell reads its
 * state from HomeManager once, in init; after a tap changes something there, its onChange_
 * callback makes the layer build the list again, and that is how the new state becomes visible.
 */
#include "Layer/home/HomeOutSideViewLayer.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "engine/render/Sprite.h"
#include "foundation/RecordText.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kTitleCream{255, 244, 208}, kPaleText{245, 245, 245}, kShort{255, 11, 11}, kEnough{254, 209, 48};
constexpr Size kListView{504, 428};
constexpr float kCellPitch = 160;
constexpr const char* kFallbackCostIcon = "icon_9033_construction.png";

// The arrays of a family run in parallel: entry n of kinds, tabPictures and captions describes tab
// n, counted from the left. A kind that moves must take its pictures and caption with it.
const HomeOutSideViewLayer::Family kOutside{514023,
                                            {FURNITURE_HOUSE_NUMBER, FURNITURE_STREET_LAMP, FURNITURE_FENCE},
                                            {{{"ui_home_label_01.png", "ui_home_label_01_selected.png"},
                                              {"ui_home_label_03.png", "ui_home_label_03_selected.png"},
                                              {"ui_home_label_02.png", "ui_home_label_02_selected.png"}}},
                                            {514024, 514026, 514025},
                                            {1000052, 1000053}};
const HomeOutSideViewLayer::Family kInside{514009,
                                           {FURNITURE_SOFA, FURNITURE_TABLE, FURNITURE_BED},
                                           {{{"ui_home_label_04.png", "ui_home_label_04_selected.png"},
                                             {"ui_home_label_06.png", "ui_home_label_06_selected.png"},
                                             {"ui_home_label_05.png", "ui_home_label_05_selected.png"}}},
                                           {514010, 514011, 514012},
                                           {1000050, 1000051}};

HomeManager& house() { return *HomeManager::getInstance(); }
Vec2 centreOffset(float x, float y) { return windowCentre() + Vec2{x, y}; }

// Where taps on cells count. It has the same corner and size as the list that refreshView builds,
// so the two must be changed together.
Rect listWindow() { return {centreOffset(-256, -348), kListView}; }

}  // namespace

// A level cell

HomeOutSideViewCell* HomeOutSideViewCell::create(ROMM_FURNITURE_TYPE kind, int level, std::function<void()> onChange) {
    return makeWithInit<HomeOutSideViewCell>(kind, level, std::move(onChange));
}

bool HomeOutSideViewCell::init(ROMM_FURNITURE_TYPE kind, int level, std::function<void()> onChange) {
    loadSheets({"general_icon_item.plist"});
    kind_ = kind;
    level_ = level;
    onChange_ = std::move(onChange);
    setAnchorPoint(anchor::kCentre);
    background_ = sprite("ui_home_bg_list.png");
    setContentSize(background_->getContentSize());
    placeCentred(this, background_);
    const HomeManager& home = house();
    const Table row = home.decorationEntry(kind, level);
    const std::vector<std::string> looks = records::readList(row["icon"].stringOr(""));
    // A level without an entry or without looks stays a bare card: the frames remain null and no
    // tap handler is added.
    if (!row || looks.empty()) return true;
    costAmount_ = row["number"].intOr(0);
    costGoods_ = row["unlockItem"].intOr(0);
    const int shownLevel = home.getFurnitureLevel(kind), shownLook = home.getFurnitureIndex(kind);
    const int unlocked = home.getFurnitureOpenMaxLevel(kind);
    opened_ = unlocked >= level;
    // Levels are unlocked one at a time and not beyond the house's own. With level 2 unlocked and
    // the house at 3, level 3 is next; with the house at 2 it has to wait.
    nextToUnlock_ = level == unlocked + 1 && unlocked < home.level;
    for (int look = 0; look < 2; ++look) {
        // getFurnitureIndex is compared as a number that starts at 1: 1 marks the left look and
        // any other value the right one. The hook also needs this level to be the one on show, so
        // at most one frame in the list has it.
        const bool chosen = opened_ && shownLevel == level && (look == 0) == (shownLook == 1);
        Sprite* frame = sprite(chosen ? "ui_home_bg_rectangle_01_selected.png" : "ui_home_bg_rectangle_01.png");
        frames_[look] = place(background_, frame, {look == 0 ? 128.0f : 350.0f, heightOf(background_) / 2});
        if (chosen) place(frame, sprite("ui_home_hook.png"), {widthOf(frame) - 30, heightOf(frame) - 30}, 1);
        // An entry that lists a single look leaves the right frame empty.
        if (look < static_cast<int>(looks.size())) placeCentred(frame, scaled(sprite(looks[look]), 0.8f));
    }
    if (!opened_) drawCover(home.villaLevelMap);
    home::onCellTap(
        this, [] { return listWindow(); }, [this](Vec2 world) { tapped(world); });
    return true;
}

void HomeOutSideViewCell::drawCover(const Table& levels) {
    // Layer 10 puts the cover above the two frames, which were placed on the same background.
    Node* cover = place(background_, Node::create(), {}, 10);
    const Vec2 middle = background_->getContentSize().centre();
    if (nextToUnlock_) {
        place(cover, sprite("ui_home_occlude.png"), middle);
        const Table item = EquipmentManager::getInstance()->getItemDIct(TOLM_MODE_NORMAL)[costGoods_];
        const std::string icon = item["smallicon"].stringOr("");
        const bool enough = house().getItemOrCurrencyNumberByGoodsId(costGoods_) >= costAmount_;
        std::vector<Node*> parts{titleLabel(localText(513073), 0.75f, kTitleCream),
                                 sprite(icon.empty() ? kFallbackCostIcon : icon),
                                 titleLabel(formatText("x%d", costAmount_), 0.75f, enough ? kEnough : kShort),
                                 titleLabel(localText(514029), 0.75f, kTitleCream)};
        // Four parts stand in a row with three gaps of 4 between them, hence the 12. The sum is
        // needed first, since the row is centred by starting half of it left of the middle.
        float width = 12;
        for (const Node* part : parts) width += part->getBoundingBox().size.width;
        float x = middle.x - width / 2;
        for (Node* part : parts) {
            place(cover, part, {x, middle.y}, anchor::kLeft);
            x += part->getBoundingBox().size.width + 4;
        }
    } else {
        place(cover, sprite("ui_home_up_03.png"), middle);
        const std::string waitsFor = localText(levels[std::to_string(level_)]["name"].stringOr(""));
        place(cover, titleLabel(localText(514027, waitsFor), 0.75f, kTitleCream), middle);
    }
    place(cover, sprite("ui_home_lock.png"), {widthOf(background_) - 7, heightOf(background_) - 13});
}

void HomeOutSideViewCell::tapped(Vec2 world) {
    if (!frames_[0] || !frames_[1]) return;
    if (opened_) {
        // The frames alone react on an unlocked level; a tap between them does nothing.
        for (int look = 0; look < 2; ++look) {
            if (!frames_[look]->containsWorldPoint(world)) continue;
            playTapSound();
            // Looks are numbered from 1 in HomeManager and from 0 in frames_.
            house().changeFurnitureShowView(kind_, level_, look + 1);
            // The callback rebuilds the list that holds this cell, so the method returns at once
            // and touches no member afterwards.
            if (onChange_) onChange_();
            return;
        }
        return;
    }
    if (!nextToUnlock_ || !background_->containsWorldPoint(world)) return;
    playTapSound();
    // The price is checked before the question is asked, so a player who is short gets a notice in
    // place of the dialog.
    if (house().getItemOrCurrencyNumberByGoodsId(costGoods_) < costAmount_) return home::tell(700048);
    // The dialog runs this later, when a rebuild may already have replaced the cell. It therefore
    // carries copies of the kind and the callback and does not capture this.
    const auto unlock = [kind = kind_, onChange = onChange_] {
        if (house().unlockFurnitureLevel(kind) && onChange) onChange();
    };
    TipsLayer::createNormal(localText(514028), "", unlock, {}, "CENTER")->show();
}

// The tabs

HomeOutSideViewLayer* HomeOutSideViewLayer::create(ROMM_FURNITURE_TYPE kind) {
    return makeWithInit<HomeOutSideViewLayer>(kOutside, kind);
}

HomeFurnitureViewLayer* HomeFurnitureViewLayer::create(ROMM_FURNITURE_TYPE kind) {
    return makeWithInit<HomeFurnitureViewLayer>(kInside, kind);
}

bool HomeOutSideViewLayer::init(const Family& family, ROMM_FURNITURE_TYPE kind) {
    // The family is kept by address and must outlive the layer; the two passed in by the create
    // methods are constants of this file.
    family_ = &family;
    kind_ = kind;
    place(this, titleLabel(localText(family.title), 1, kTitleCream), centreOffset(0, 463));
    nameLabel_ = place(this, titleLabel("", 0.75f, kPaleText), centreOffset(0, 106.5f));
    // The pointers lead to the members that hold the buttons. The call is virtual, so for
    // HomeFurnitureViewLayer the buttons land in its own three members.
    const std::array<Button**, 3> tabs = tabButtons();
    for (int tab = 0; tab < 3; ++tab) {
        const auto [picture, selected] = family.tabPictures[tab];
        const ROMM_FURNITURE_TYPE tabKind = family.kinds[tab];
        *tabs[tab] = place(this,
                           pictureButton(picture, [this, tabKind] { switchTab(tabKind); },
                                         {.disabled = selected, .pressed = picture, .pressedScale = 1}),
                           centreOffset(168.0f * (tab - 1), 308), 999);
        place(this, titleLabel(localText(family.captions[tab]), 0.8f, kTitleCream),
              centreOffset(168.0f * (tab - 1), 259), 999);
    }
    // This has to follow the label and the buttons, since it enables the buttons and sets the
    // label's text.
    switchTabToType();
    return true;
}

void HomeOutSideViewLayer::switchTab(ROMM_FURNITURE_TYPE kind) {
    playTapSound();
    kind_ = kind;
    switchTabToType();
}

void HomeOutSideViewLayer::switchTabToType() {
    const auto* found = std::ranges::find(family_->kinds, kind_);
    // A kind from outside the family changes neither the buttons nor the list.
    if (found == family_->kinds.end()) return;
    const std::array<Button**, 3> tabs = tabButtons();
    // The shown kind's button is disabled, which gives it the selected picture and keeps a second
    // tap from building the same list again.
    for (int tab = 0; tab < 3; ++tab) (*tabs[tab])->setEnabled(family_->kinds[tab] != kind_);
    refreshView();
}

void HomeOutSideViewLayer::refreshView() {
    const auto position = std::ranges::find(family_->kinds, kind_) - family_->kinds.begin();
    // find yields the end for an unknown kind, which is position 3 and would read past captions.
    if (position >= 3) return;
    nameLabel_->setText(formatText("%s%s", localText(514013), localText(family_->captions[position])));
    auto* rows = Node::create();
    const float height = 10 + HomeManager::kMaxLevel * kCellPitch;
    list_.rebuild(this, kListView, centreOffset(-256, -348), rows, height);
    for (int level = 1; level <= HomeManager::kMaxLevel; ++level) {
        // whileAlive guards the call, because a cell's callback can also be held by an open unlock
        // dialog.
        auto* cell = HomeOutSideViewCell::create(kind_, level, whileAlive(this, [this] { refreshView(); }));
        place(rows, named(cell, formatText("level%d", level)),
              {widthOf(cell) / 2 + 14, -7 - heightOf(cell) / 2 - kCellPitch * static_cast<float>(level - 1)});
    }
    checkGuide();
}

void HomeOutSideViewLayer::checkGuide() {
    // The steps point at the middle tab and at a spot in the list, both turned into world
    // coordinates.
    home::showGuideChain(this, {{family_->guideSteps[0], convertToWorldSpace(centreOffset(0, 308))},
                                {family_->guideSteps[1], convertToWorldSpace(centreOffset(0, -124))}});
}
