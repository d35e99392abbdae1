/*
 * Lists the expedition bonuses of the owned pets, a banner for each pet that has a line to show.
 * Everything is built once in init from the pet and bonus tables: the banners are stacked
 * downwards, and the height they use becomes the length of the scroll list. A tap outside and the
 * Back key both end in close, which lets the first of them through and ignores the rest.
 */
#include "Layer/pets/PetExploreExamineLayer.h"

#include <utility>

#include "Layer/pets/ExploreRewardsView.h"
#include "engine/actions/Actions.h"
#include "foundation/RecordText.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 731050;
constexpr Size kListSize{376, 414};
constexpr Vec2 kListCorner{50, 40};
constexpr Size kInnerArea{467, 544};
constexpr float kInnerInset = 30;
constexpr float kLinePitch = 30, kBannerGap = 10, kBannerTop = 5;
constexpr Color kTitleInk{82, 68, 46}, kLineInk{54, 41, 10};

/// The languages whose bonus lines need a smaller text.
bool longWords() {
    const int language = GameController::getInstance()->getCurrentLanguage();
    return language == 5 || language == 8 || language == 9;
}

/// The bonus ids of a pet that the map shows.
std::vector<std::string> shownBonuses(const std::string& bonuses) {
    std::vector<std::string> shown;
    const Table& table = PetExploreManager::getInstance()->exploreBuffConfig;
    for (const std::string& bonusId : records::readList(bonuses)) {
        // Drops the id "0" and bonuses whose mapIcon is zero or absent. Of the ids 0, 12 and 15,
        // with mapIcon set for 15 alone, one line remains.
        if (bonusId != "0" && table[bonusId]["mapIcon"].intOr(0) != 0) shown.push_back(bonusId);
    }
    return shown;
}

}  // namespace

PetExploreExamineLayer* PetExploreExamineLayer::create() { return makeWithInit<PetExploreExamineLayer>(); }

PetExploreExamineLayer::PetExploreExamineLayer() { loadSheets({"pet_icon.plist", "general_equip_detail.plist"}); }

bool PetExploreExamineLayer::init() {
    BaseLayer::init();
    setContentSize(windowSize());
    place(this, dimmer(128), {});
    Sprite* overlay = sprite("ui_btn_examine_up.png");
    place(this, ColorLayer::create({30, 30, 30, 170}, windowSize()), {});
    panel_ = place(this, sprite("ui_btn_examine_bg.png"), windowCentre());
    const Rect inner{windowCentre() - Vec2{widthOf(panel_) / 2, heightOf(panel_) / 2} + Vec2{kInnerInset, kInnerInset},
                     kInnerArea};
    onTapOutsideKeepingMark(
        this, [inner](Vec2 point) { return inner.contains(point); }, [this] { close(); });
    place(panel_, textLabel(localText(kTitleText), 1, kTitleInk), {widthOf(panel_) / 2 + 12, heightOf(panel_) - 55});

    Node* rows = Node::create();
    rows->setContentSize(kListSize);
    const Table& bonusTable = PetExploreManager::getInstance()->exploreBuffConfig;
    const float lineScale = longWords() ? 0.5f : 0.65f;
    float used = 0;
    for (const Pet* pet : PetManager::getInstance()->getPetList()) {
        const Table definition = PetManager::getInstance()->petListConfig[pet->getPetId()];
        const std::string bonuses = definition["petExpeditionbuff"].stringOr("");
        if (bonuses.empty() || bonuses == "0") continue;
        const std::vector<std::string> shown = shownBonuses(bonuses);
        // Both skips come before a banner is made, so a pet without lines takes up no height and
        // leaves no gap in the list.
        if (shown.empty()) continue;
        Sprite* banner = sprite("ui_btn_examine_banner.png");
        const float m = static_cast<float>(shown.size()), bannerHeight = heightOf(banner);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            // Centres the block of lines in the banner, the first line on top. Two lines on a
            // banner 100 high start at 80 and 50, which leaves 20 free above and below.
            const Vec2 at{122, (m - static_cast<float>(k)) * kLinePitch + (bannerHeight - m * kLinePitch) / 2};
            place(banner,
                  textLabel(localText(bonusTable[shown[k]]["description"].asString()), lineScale, kLineInk,
                            {.wrap = 184, .lineHeight = 29}),
                  at, anchor::kTopLeft);
            place(banner, sprite("ui_iteminfo_icon_point.png"), at - Vec2{2, 12}, anchor::kRight);
        }
        // The list grows downwards from zero and banners are placed by their centres, so a banner
        // 100 high stands at -55 and the next at -165.
        place(rows, banner, {kListSize.width / 2, -kBannerTop - bannerHeight / 2 - used});
        place(banner, scaled(sprite(definition["icon"].asString()), 0.9f), {60, bannerHeight / 2});
        used += bannerHeight + kBannerGap;
    }
    ScrollView* list = place(panel_, verticalList(kListSize, rows, used), kListCorner);
    list->setDelegate(this);
    // Made earlier but placed after the list, so that it draws over the rows.
    place(panel_, overlay, kListCorner - Vec2{2, 2}, anchor::kBottomLeft);

    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(0.2f, 1));
    return true;
}

void PetExploreExamineLayer::close() {
    // The panel takes a moment to shrink, and a second tap or the Back key can arrive meanwhile.
    // exchange returns the old value, so the closing helper is called once.
    if (std::exchange(closing_, true)) return;
    exploreView::closePopup(this, panel_);
}

// Back closes the popup as a tap beside it does, with its shrink.
void PetExploreExamineLayer::onKeyReleased(Key key) {
    logKeyReleased("PetExploreExamineLayer", key);
    if (key == Key::Back) close();
}
