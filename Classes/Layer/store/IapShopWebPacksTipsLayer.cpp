/*
 * Builds the detail popup of a gift package that the server offers. Price, limit and goods come
 * from a StorePack made of the package, while picture, texts and end time are read from the
 * package itself. If the package has an end time, the base class's tick and the server's answer
 * work together: the answer sets the seconds left, the tick counts them down, and at the end
 * countedDown closes the popup.
 */
#include <map>

#include "Layer/common/StyledLabel.h"
#include "Layer/store/IapShopWebPacksTipsLayer.h"
#include "engine/render/SpriteFrame.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Vec2 kPictureAt{135, 397};
constexpr Size kDescription{236, 125.2f}, kContents{372, 155.5f}, kCell{74, 77};

}  // namespace

IapShopWebPacksTipsLayer* IapShopWebPacksTipsLayer::create(std::shared_ptr<GiftPackageData> package,
                                                           std::function<void()> buyCallback) {
    auto* popup = make<IapShopWebPacksTipsLayer>(std::move(package), std::move(buyCallback));
    popup->init();
    return popup;
}

IapShopWebPacksTipsLayer::IapShopWebPacksTipsLayer(std::shared_ptr<GiftPackageData> from,
                                                   std::function<void()> callback)
    : PackTipsLayer(std::move(callback)), package(std::move(from)) {
    loadSheets({"general_icon_item.plist"});
}

bool IapShopWebPacksTipsLayer::init() {
    if (!initBackdrop()) return false;
    addPaper("ui_iapshop_tips_paper.png");
    ordinaryPacks();
    return true;
}

void IapShopWebPacksTipsLayer::ordinaryPacks() {
    const float w = widthOf(paper), h = heightOf(paper);
    const store::StorePack pack = store::StorePack::fromServer(package);
    // A goods that the list names twice keeps its first count; they are shown by id.
    std::map<int, int> contents;
    // For example 30 x 2, 10 x 1, 30 x 5 becomes 10 x 1, 30 x 2.
    for (const records::Goods& goods : pack.goods) contents.try_emplace(goods.id, goods.count);

    Vec2 countdownAt = kPictureAt;
    // Without a picture the count-down takes the picture's place; with one 120 high it moves down
    // to 397 - 60 - 12 = 325.
    if (SpriteFrameCache::find(package->icon)) {
        Sprite* picture = place(paper, sprite(package->icon), kPictureAt);
        countdownAt.y -= heightOf(picture) / 2 + 12;
    }
    // A package without an end time gets no label and no tick, and the server is not asked below.
    if (!package->endTime.empty()) addCountdown(countdownAt);
    if (!package->name.empty())
        place(paper,
              scaled(styledLabel(package->name.front(), static_cast<float>(package->name.front().fontSize), 240),
                     nameScale()),
              {248, 482}, {0, 0});
    // A limit of 0 means no limit, so nothing is shown. The max keeps the number from going
    // negative: limit 3 with 5 purchased shows 0.
    if (pack.leftUntold())
        tellSaveHeld();
    else if (pack.limit != 0)
        addPurchasesLeft({248, 448}, std::max(pack.limit - pack.purchased, 0));

    Node* text = Node::create();
    float used = 0;
    // used carries the height so far plus a gap of 1 per line: two lines of 20 start at -10 and
    // -31 and leave used at 42.
    for (const GiftPackageFontData& line : package->desc) {
        Label* label = place(text, styledLabel(line, static_cast<float>(line.fontSize), kDescription.width),
                             {0, -10 - used}, {0, 1});
        used += heightOf(label) + 1;
    }
    place(paper, verticalList(kDescription, text, std::max(kDescription.height, used + 10)), {221, 309.8f});

    std::vector<records::Goods> shown;
    for (const auto [id, count] : contents) shown.push_back({id, count});
    Node* rows = Node::create();
    addGoods(rows, shown, kCell);
    const int cells = static_cast<int>(rows->getChildren().size());
    place(paper, verticalList(kContents, rows, rowsHeight(cells, kContents, kCell)), {92, 131});

    place(paper, sprite("ui_iapshop_tips_paper2.png"), {w / 2, h / 2});
    addBuyButton(pack);
    if (!package->endTime.empty()) askServerTime();
}

void IapShopWebPacksTipsLayer::httpRequestTimeServerCallback(bool success) {
    if (package->endTime.empty() || !countdownLabel) return;
    // Set before the failure check: after a failed request remaining is still 0, so the next tick
    // closes the popup.
    answered = true;
    if (!success) return tellNoServerTime();
    // Negative when the sale is already over; the next tick then closes the popup. An end at 1000
    // asked at 940 leaves 60 ticks.
    const long long left = toLong(package->endTime) - DataController::getNetworkTime();
    remaining = whole::narrowed(left);
    countdownLabel->setText(transformationTimeString());
    countdownLabel->setVisible(true);
}

void IapShopWebPacksTipsLayer::countedDown() {
    // Closing before the server has told the time would shut a sale that may run for hours on a slow line.
    if (answered) removeFromParent();
}
