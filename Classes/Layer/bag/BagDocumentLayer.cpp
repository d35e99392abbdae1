/*
 * Puts a row of three tabs above the bag's bottom banner and shows the page of the chosen one. A
 * tab's tag leads to its entry in the table, whose function builds the page; the page before it is
 * discarded first, so no state is carried over in this layer.
 */
#include "Layer/bag/BagDocumentLayer.h"

#include "Layer/bag/BagDocumentDramaLayer.h"
#include "Layer/bag/BagDocumentMonstersLayer.h"
#include "Layer/common/RewardLayer.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

struct Tab {
    const char* name;
    Node* (*createPage)();
};

/// From left to right; their tags count from 1.
constexpr Tab kTabs[] = {
    {"reward", []() -> Node* { return RewardLayer::create(REWARD_TYPE::Bag); }},
    {"story", []() -> Node* { return BagDocumentDramaLayer::create(); }},
    {"monster", []() -> Node* { return BagDocumentMonstersLayer::create(); }},
};
constexpr float kGap = 20;

}  // namespace

bool BagDocumentLayer::init() {
    loadSheets({"game_ui_package_document.plist", "game_ui_package_document_tab.plist"});
    const Size middle = pictureSize("ui_document_tab_story_0.png");
    const float y = bottomInset() + pictureSize("ui_banner_package_bottom.png").height + middle.height / 2 + kGap;

    for (int i = 0; i < std::ssize(kTabs); ++i) {
        const auto picture = [i](int state) { return formatText("ui_document_tab_%s_%d.png", kTabs[i].name, state); };
        tabs_[i] = pictureItem(picture(0), [this](MenuItem* tab) { tabClick(tab); },
                               {.disabled = picture(2), .pressedScale = 1});
        tabs_[i]->setTag(i + 1);
        // The middle tab gets 0 and the outer ones mirror each other. With a middle tab 200 wide
        // and outer ones of 160, they stand 100 + 20 + 80 = 200 from the centre.
        const float fromCentre = (i - 1) * (middle.width / 2 + kGap + widthOf(tabs_[i]) / 2);
        place(this, Button::create(tabs_[i]), {windowCentre().x + fromCentre, y}, 999);
    }
    // Must follow the loop, since tabClick goes through all of tabs_.
    tabClick(tabs_.front());
    return true;
}

void BagDocumentLayer::tabClick(MenuItem* sender) {
    playTapSound();
    if (!sender) return;
    discard(page_);
    // The chosen tab is disabled, which also gives it its third picture.
    for (MenuItem* tab : tabs_) tab->setEnabled(tab != sender);

    page_ = kTabs[sender->getTag() - 1].createPage();
    // The story page is null when there are no chapters; the area then stays empty.
    if (page_) place(this, page_, {page_->getPositionX(), bottomInset()});
}
