/*
 * Lays out a white form with a masked password box and a box for player ids, and sends what they
 * hold as one control request. The form is built from the top down, each part hung a gap below the
 * one before, so the order of the steps in init matters. The execute item passes both texts to the
 * gamemaster helpers, writes the request into a pooled pack and sends it. The reply comes back to
 * a static handler that shows it in a message box above the console.
 */
#include "Layer/debug/GameManagerLayer.h"

#include "Layer/common/TipsLayer.h"
#include "debug/GameMasterControl.h"
#include "engine/actions/Actions.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "widgets/Builders.h"

using namespace engine;
using Orvane::Tolm::Msg::kControl;
using Orvane::Tolm::Msg::kControlResult;

namespace {

constexpr float kItemFontSize = 40;
constexpr float kFontSize = 30;
constexpr float kMargin = 20;
constexpr float kGap = 10;
constexpr float kPasswordHeight = 40;
constexpr float kIdsHeight = 500;
constexpr Color kFieldGround{210, 210, 210};
constexpr int kLoadingZ = 999;
constexpr char kLoadingPicture[] = "ui_icon_loadingcircle.png";

MenuItemLabel* textItem(const char* text, MenuCallback action) {
    auto* item = MenuItemLabel::create(text, std::move(action), kItemFontSize);
    item->getLabel()->setColor(colors::kBlack);
    return item;
}

/// A field on a grey box of its size, hung from its top left corner.
EditBox* fieldOn(Node* parent, float top, float height, const char* placeholder) {
    // With top 500 and height 40 the grey box starts at 460 and the field hangs from 500, so both
    // cover 460 to 500.
    const float width = windowSize().width - 2 * kMargin;
    auto* ground = place(parent, ColorLayer::create(kFieldGround), {kMargin, top - height});
    ground->setContentSize({width, height});
    auto* field = place(parent, EditBox::create({width, height}, nullptr), {kMargin, top}, anchor::kTopLeft);
    field->setPlaceholder(placeholder);
    field->setFont(Label::kDefaultFont, kFontSize);
    field->setTextColor(colors::kBlack);
    return field;
}

float bottomOf(const Node* node) { return node->getBoundingBox().minY(); }

}  // namespace

GameManagerLayer* GameManagerLayer::create() {
    auto* screen = make<GameManagerLayer>();
    return screen->init() ? screen : nullptr;
}

bool GameManagerLayer::init() {
    const Size window = windowSize();
    place(this, ColorLayer::create(colors::kWhite), {});

    auto* back = textItem("返回", [this] { removeFromParent(); });
    back->setAnchorPoint(anchor::kTopLeft);
    back->setPosition(10, window.height - 20);
    auto* execute = textItem("执行", [this] { doBlockPlayerId(); });
    execute->setAnchorPoint(anchor::kBottom);
    execute->setPosition(window.width / 2, 100);
    place(this, Menu::create({back, execute}), {0, 0});

    passwordLabel =
        place(this, systemLabel("GM密码:", kFontSize, colors::kBlack), {kMargin, window.height - 70}, anchor::kTopLeft);
    passwordField = fieldOn(this, bottomOf(passwordLabel) - kGap, kPasswordHeight, "GM密码");
    passwordField->setMasked(true);

    blockIdsLabel = systemLabel("封停的玩家ID（多个ID以半角;号隔开，例子123;456;789）：", kFontSize, colors::kBlack);
    // Wrapping is set before the label is placed and measured, since the ids field hangs from its
    // wrapped bottom.
    blockIdsLabel->setMaxLineWidth(window.width - 2 * kMargin);
    blockIdsLabel->setBreakAnywhere(true);
    place(this, blockIdsLabel, {kMargin, bottomOf(passwordField) - kGap}, anchor::kTopLeft);
    blockIdsField = fieldOn(this, bottomOf(blockIdsLabel) - kGap, kIdsHeight, "玩家ID");
    blockIdsField->setMultiline(true);

    TouchListener* listener = addTouchListener(true);
    listener->began = [](const Touch&) { return true; };
    listener->ended = [this](const Touch& touch) {
        // A lift inside one field opens it and closes the other; a lift outside both closes both.
        for (EditBox* field : {passwordField, blockIdsField})
            field->containsWorldPoint(touch.location) ? field->beginEditing() : field->endEditing();
    };
    return true;
}

void GameManagerLayer::doBlockPlayerId() {
    NetworkManager* link = NetworkManager::getInstance();
    const std::optional request = gamemaster::blockRequest(link->getCurrentPlayer(false)->getNickName(), link->userId,
                                                           passwordField->getText(), blockIdsField->getText());
    if (!request) return;
    // The pack is borrowed from the pool for the length of the body, and goes back at the end
    // whether or not it was sent.
    NetworkManager::CPack pack = g_packGc.Pull(gamemaster::bodyLength(*request));
    const bool written = pack.WriteImp(*request);
    pack.SetProto(kControl);
    // A request that failed to write is not sent. The handler is static, so showing the answer
    // does not depend on this console still being open.
    if (written) link->sendPack(pack, kControlResult, &GameManagerLayer::onReply);
    g_packGc.Push(std::move(pack));
}

void GameManagerLayer::onReply(const std::string& text) {
    if (text.empty()) return;
    TipsLayer* box = TipsLayer::createSingle(text, "", {}, "CENTER");
    // The console may stand above the message boxes' own height, over everything else; its answer comes in front.
    if (Scene* scene = runningScene()) {
        int inFront = zorder::kMessageBox;
        // Among the scene's direct children, a console pushes the box one above itself: one at
        // 5000 gives 5001 if kMessageBox is lower.
        for (const Node* child : scene->getChildren())
            if (dynamic_cast<const GameManagerLayer*>(child)) inFront = std::max(inFront, child->getZOrder() + 1);
        scene->addChild(box, inFront);
    }
    box->show();
}

void GameManagerLayer::showLoading() {
    // Drops an earlier circle first, as the next line overwrites the member that points to it.
    hideLoading();
    loadingSprite = place(this, sprite(kLoadingPicture), windowCentre(), kLoadingZ);
    loadingSprite->runAction(act::repeatForever(act::rotateBy(1, 360)));
}

void GameManagerLayer::hideLoading() { discard(loadingSprite); }
