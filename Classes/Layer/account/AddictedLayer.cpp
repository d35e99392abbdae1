/*
 * Shows a fixed text of play-time and payment rules on a panel with one button that closes it. The
 * constructor and destructor load and unload the same picture sheets, and init fills the panel
 * that the base class provides.
 */
#include "Layer/account/AddictedLayer.h"

#include "Layer/account/AnnouncementText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;
namespace text = announcement_text;

namespace {

constexpr char desAddictedString[] =
    "\n根据国家相关规定，我们已经在游戏内开启防沉迷限制，还请各位冒险家留意，规则如下：\n"
    "  1、未完成实名认证的玩家将不能登录游戏。\n"
    "  2、未成年玩家将受到限制如下：\n"
    "     1）8周岁以下的玩家无法充值。\n"
    "     2）8周岁及以上，未满16周岁的玩家，单次充值金额不得超过50元人民币；每月充值金额累计不得超过200元人民币。\n"
    "     3）16周岁及以上，未满18周岁的玩家，单次充值金额不得超过100元人民币；每月充值金额累计不得超过400元人民币。\n"
    "     4）所有未满18周岁玩家，体验游戏不得超过1.5小时，每日22时~次日8时无法体验游戏。\n"
    "  3、游客账号每15天只能享受一次游戏服务，每次服务时长不超过1小时。";

}  // namespace

AddictedLayer* AddictedLayer::create() { return makeWithInit<AddictedLayer>(); }

AddictedLayer::AddictedLayer() { loadSheets({"ui_announcement_btn.plist", "ui_announcement.plist"}); }

// The list must match the constructor's, or a sheet would stay loaded or be released once too
// often.
AddictedLayer::~AddictedLayer() { unloadSheets({"ui_announcement_btn.plist", "ui_announcement.plist"}); }

bool AddictedLayer::init() {
    if (!BaseLayer::init()) return false;
    // Comes first, because the steps after it measure the panel and hang their parts on it.
    buildGround("ui_announcement_bg.png");
    refreshPanel();
    addOcclusions();
    const float width = widthOf(panel);
    place(panel, pictureButton("ui_announcement_btn_know.png", [this](MenuItem* item) { clickFunction(item); }),
          {width * 0.5f, 80});
    // Placed from the top edge: on a panel 700 high the title sits at 632.
    place(panel, sprite("ui_announcement_addicted.png"), {width * 0.5f, heightOf(panel) - 68});
    listenOnTop();
    return true;
}

void AddictedLayer::refreshPanel() {
    Label* rules = textLabel(desAddictedString, 0.9f, kPanelInk, {.wrap = widthOf(panel) * text::kWidthShare});
    // Adds 3 to the label's own line height, so 30 becomes 33. This comes before hangText, which
    // needs the final height of the text.
    rules->setLineHeight(rules->getLineHeight() + 3);
    hangText(text::container(panel), rules, text::viewSize(panel), text::viewCorner(panel));
}

void AddictedLayer::clickFunction(Ref*) { removeFromParent(); }
