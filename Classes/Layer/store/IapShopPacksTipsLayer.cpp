/*
 * Fills the detail popup of a pack from the store's own list, over the backdrop, touches and
 * count-down that the base class brings. init looks the pack up by its id, puts up the paper and
 * runs one of two layouts, which hang their nodes on that paper, so the paper has to come first.
 * For a time-limited pack the ordinary layout ends by asking the server for the time; the answer
 * sets the seconds left and uncovers the hidden count-down.
 */
#include "Layer/store/IapShopPacksTipsLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "managers/pets/PetManager.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kPaperInk{105, 84, 49};
constexpr Color kNameInk{54, 41, 10};
constexpr Color kTitleInk{224, 217, 191};
constexpr Color kWhite{255, 255, 255};
constexpr int kTakeText = 513065;
/// A time-limited pack is on sale for 21 hours from its stamp.
// Five places of 79 take 398 points; a view of 385 would cut the fifth goods in half.
constexpr Size kFirstPayGoods{398, 292}, kFirstPayCell{79, 82};
// addGoods centres the fifth column at 3 + 4 * 74 + 37 = 336 and keeps frames to 70 wide, so a row
// ends at 371, just inside the contents view's 372.
constexpr Size kDescription{236, 125.2f}, kContents{372, 155.5f}, kCell{74, 77};

}  // namespace

IapShopPacksTipsLayer* IapShopPacksTipsLayer::create(const std::string& packId, std::function<void()> buyCallback) {
    auto* popup = make<IapShopPacksTipsLayer>(packId, std::move(buyCallback));
    popup->init();
    return popup;
}

IapShopPacksTipsLayer::IapShopPacksTipsLayer(std::string id, std::function<void()> callback)
    : PackTipsLayer(std::move(callback)), packId(std::move(id)) {}

bool IapShopPacksTipsLayer::init() {
    if (!initBackdrop()) return false;
    pack = store::StorePack::local(toInt(packId));
    // An unknown pack leaves the backdrop alone, which any tap closes.
    if (!pack) return true;
    // Both layouts then leave out the line with the purchases left.
    if (pack->leftUntold()) tellSaveHeld();
    if (pack->packType == IapShopDataManage::FirstPurchase) {
        addPaper("ui_iapshop_tips_paper1.png");
        firstPayPacks();
    } else {
        addPaper("ui_iapshop_tips_paper.png");
        ordinaryPacks();
    }
    return true;
}

// This layout does not call addBuyButton, so buyable keeps its initial true and a tap reaches the
// callback if one was given.
void IapShopPacksTipsLayer::firstPayPacks() {
    const float w = widthOf(paper), h = heightOf(paper);
    place(paper, loopingSkeleton("effect_store_02", "idle"), {w / 2, h - 12}, -1);
    place(paper, loopingSkeleton("effect_store_03", "idle"), {w / 2, h + 41}, -1);
    place(paper, sprite("ui_iapshop_line.png"), {w / 2, h - 60});
    Sprite* flag = sprite("ui_iapshop_flag.png");
    // The flag's top edge stands 37 above the paper's whatever its height: a flag of 100 is
    // centred at h - 13 and ends at h + 37.
    place(paper, flag, {w / 2, h - heightOf(flag) / 2 + 37});
    place(paper, titleLabel(localText(pack->row["name"].stringOr("")), 1, kTitleInk), {w / 2, h - 13});
    if (!pack->leftUntold())
        place(paper, textLabel(fmt::format("{}{}", localText(700123), pack->left()), 0.6f, kPaperInk), {w / 2, h - 60});

    Node* rows = Node::create();
    addGoods(rows, pack->goods, kFirstPayCell);
    const int cells = static_cast<int>(rows->getChildren().size());
    place(paper, verticalList(kFirstPayGoods, rows, rowsHeight(cells, kFirstPayGoods, kFirstPayCell)), {82, 130});

    // The gift is claimed, not bought: its button is never held back.
    place(paper, pictureButton("ui_iapshop_btn_tips.png", [this] { switchBuy(); }, {.pressedScale = 1}), {w / 2, 60});
    place(paper, titleLabel(localText(kTakeText), 1, kWhite), {w / 2, 60}, 1);
}

void IapShopPacksTipsLayer::ordinaryPacks() {
    const float w = widthOf(paper), h = heightOf(paper);
    Sprite* icon = place(paper, sprite(pack->row["icon"].stringOr("") + ".png"), {135, 397});
    // The label is made for each ordinary pack but stays hidden unless a time-limited one gets its
    // answer. It sits 12 below the icon: with an icon 120 high, at 397 - 60 - 12 = 325.
    addCountdown({icon->getPositionX(), icon->getPositionY() - heightOf(icon) / 2 - 12});
    place(paper,
          textLabel(localText(pack->row["name"].stringOr("")), nameScale(), kNameInk, {.wrap = 240, .lineHeight = 30}),
          {248, 482}, {0, 0});
    if (!pack->leftUntold()) addPurchasesLeft({248, 448}, pack->left());

    Node* text = Node::create();
    const float scale = 0.65f;
    // The wrap is measured before scaling, so it is divided by the scale: 236 / 0.65 is about 363,
    // which is drawn 236 wide.
    Label* description = place(
        text,
        textLabel(localText(pack->row["des"].stringOr("")), scale, kPaperInk, {.wrap = kDescription.width / scale}),
        {0, -10}, {0, 1});
    place(paper, verticalList(kDescription, text, std::max(kDescription.height, heightOf(description) * scale + 20)),
          {221, 309.8f});

    Node* rows = Node::create();
    int first = 0;
    if (pack->petId != 0) {
        // This is the spot addGoods works out for place 0 (3 + 37 and -3 - 38.5), so the goods
        // have to start at place 1.
        Sprite* box = place(rows, sprite("box_quality_3.png"), {40, -41.5f});
        const std::string petIcon =
            PetManager::getInstance()->petListConfig[std::to_string(pack->petId)]["icon"].stringOr("");
        if (!petIcon.empty()) place(box, scaled(sprite(petIcon), 0.8f), pointOn(box, 0.5f, 0.5f) + Vec2{0, 5});
        first = 1;
    }
    addGoods(rows, pack->goods, kCell, first);
    // Counted from the nodes, not from the goods list: addGoods skips goods without a view, and
    // the pet's box takes a place too.
    const int cells = static_cast<int>(rows->getChildren().size());
    place(paper, verticalList(kContents, rows, rowsHeight(cells, kContents, kCell)), {92, 131});

    place(paper, sprite("ui_iapshop_tips_paper2.png"), {w / 2, h / 2});
    addBuyButton(*pack);
    // Asked last, when the label that the answer writes to exists.
    if (pack->packType == IapShopDataManage::TimeLimited) askServerTime();
}

void IapShopPacksTipsLayer::httpRequestTimeServerCallback(bool success) {
    // The count-down stays hidden when the time is not known.
    if (!success) return tellNoServerTime();
    if (!pack || pack->packType != IapShopDataManage::TimeLimited || !countdownLabel) return;
    const long long left = IapShopDataManage::limitedSaleSecondsLeft(DataController::getNetworkTime());
    // Set before the text, which transformationTimeString makes from it.
    remaining = whole::narrowed(left);
    countdownLabel->setText(transformationTimeString());
    countdownLabel->setVisible(true);
}
