#include <fmt/core.h>

#include <array>
#include <utility>

#include "Layer/RedeemCodeLayer/RedeemManageLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "foundation/Text.h"
#include "managers/inventory/Inventory.h"
#include "net/web/WebRequest.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr int kRefusedText = 700106;
constexpr char kPromptText[] = "请输入兑换码";
constexpr int kMostCharacters = 12;
/// The client type of the leaderboard connection, which nothing changes.
constexpr int kClientType = 1;
/// Shared with the gift-code service.
constexpr char kSigningSetting[] = "giftCodeSigningString";

constexpr std::pair<int, const char*> kChannelNames[] = {
    {1, "TOLM_CHANNEL_GOOGLEPLAY"}, {2, "TOLM_CHANNEL_QIANBAO"},    {3, "TOLM_CHANNEL_TENCENT"},
    {4, "TOLM_CHANNEL_360"},        {5, "TOLM_CHANNEL_4399"},       {6, "TOLM_CHANNEL_BAIDU"},
    {7, "TOLM_CHANNEL_DANGYUE"},    {8, "TOLM_CHANNEL_JINLI"},      {9, "TOLM_CHANNEL_KUPAI"},
    {10, "TOLM_CHANNEL_MUZHIWAN"},  {11, "TOLM_CHANNEL_UC"},        {12, "TOLM_CHANNEL_WANDOUJIA"},
    {13, "TOLM_CHANNEL_XIAOMI"},    {14, "TOLM_CHANNEL_HUAWEI"},    {15, "TOLM_CHANNEL_AIQIYI"},
    {16, "TOLM_CHANNEL_ANZHI"},     {17, "TOLM_CHANNEL_LIANXIANG"}, {18, "TOLM_CHANNEL_MEIZU"},
    {19, "TOLM_CHANNEL_OPPO"},      {20, "TOLM_CHANNEL_PPTV"},      {21, "TOLM_CHANNEL_SOUGOU"},
    {22, "TOLM_CHANNEL_VIVO"},      {23, "TOLM_CHANNEL_XINLANG"},   {24, "TOLM_CHANNEL_NUBIA"},
    {25, "TOLM_CHANNEL_DOUYU"},     {26, "TOLM_CHANNEL_GUOPAN"},    {27, "TOLM_CHANNEL_YUEYOU"},
    {32, "TOLM_CHANNEL_TAPTAP"},    {33, "TOLM_CHANNEL_OGP"},       {100, "TOLM_CHANNEL_GLOBAL_OPPO"},
    {999, "TOLM_CHANNEL_DEV"},      {1000, "TOLM_iOS_Global"},      {1001, "TOLM_iOS_CN"},
};

const char* channelName(int clientType) {
    for (const auto& [type, name] : kChannelNames) {
        if (type == clientType) return name;
    }
    return nullptr;
}

void tellRefused() { TipsLayer::createSingle(localText(kRefusedText), {}, {}, "CENTER")->show(); }

#define LOG_MALFORMED() engine::logError("{} function:{} line:{}", __FILE__, __func__, __LINE__)

}  // namespace

RedeemManageLayer* RedeemManageLayer::create() {
    auto* layer = make<RedeemManageLayer>();
    return layer->init() ? layer : nullptr;
}

bool RedeemManageLayer::init() {
    loadSheets({"ui_redeemcode.plist"});
    addChild(dimmer(120));
    banner = place(this, sprite("ui_4399_banner_exchange.png"), windowCentre());

    TouchListener* touches = swallowTouches(this);
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch& touch) {
        if (!banner->containsWorldPoint(touch.location)) removeFromParent();
    };

    place(banner, textLabel(kPromptText, 1, colors::kBlack, {.kerning = 1}), pointOn(banner, 0.5f, 0.8f));
    place(banner, pictureButton("4399_btn_exchange.png", [this] { sendToHttpsServer(); }),
          pointOn(banner, 0.5f, 0.25f));

    NineSlice* field = NineSlice::createWithFrameName("ui_4399_banner_input.png");
    codeEditBox = place(banner, EditBox::create({314, 45}, field), pointOn(banner, 0.5f, 0.5f));
    codeEditBox->setDelegate(this);
    codeEditBox->setMaxLength(kMostCharacters);
    // The size of 1 that the panel was drawn for reads only on a phone's own keyboard box, which ignores it; this box
    // keeps the size it takes from its height.
    codeEditBox->setTextColor(colors::kGray);
    return true;
}

void RedeemManageLayer::editBoxEditingDidEnd(EditBox* box) { codeText = box->getText(); }

std::string RedeemManageLayer::getJsonData() const {
    JsonObject body;
    body.add("CHANNEL-ID", kClientType);
    if (const char* name = channelName(kClientType)) body.add("CHANNEL-NAME", name);
    return body.add("USER-ID", DataController::getKTPlayUserID())
        .add("CD-KEY", codeText)
        .add("GAME-NAME", "TOLM")
        .add("TOKEN", TOLM::MD5(codeText + bridge::getSetting(kSigningSetting)).toString())
        .dump();
}

void RedeemManageLayer::sendToHttpsServer() {
    web::send({.service = web::kGiftCodeService,
               .path = "RedeemCode/check",
               .body = getJsonData(),
               .headers = {web::kJsonContentType},
               .connectSeconds = std::nullopt},
              onHttpsRequestCompleted);
    removeFromParent();
}

void RedeemManageLayer::onHttpsRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) return tellRefused();
    const Json answer = web::objectIn(response)["json"];
    const Json success = answer["success"];
    if (!answer.isObject() || !success) return;
    if (success.asBool() != true) return tellRefused();

    Struct_OrvaneReward* reward = Struct_OrvaneReward::create();
    const std::pair<const char*, int Struct_OrvaneReward::*> counts[] = {
        {"_goldNum", &Struct_OrvaneReward::_goldNum},
        {"_crystalNum", &Struct_OrvaneReward::_crystalNum},
        {"_ticketNum", &Struct_OrvaneReward::_ticketNum},
        {"_bookNum", &Struct_OrvaneReward::_bookNum},
        {"_petBookNum", &Struct_OrvaneReward::_petBookNum},
        {"_normalMaterialNum", &Struct_OrvaneReward::_normalMaterialNum},
        {"_specialMaterialNum", &Struct_OrvaneReward::_specialMaterialNum},
    };
    for (const auto& [name, field] : counts) reward->*field = answer[name].asInt().value_or(0);

    const Json goods = answer["GoodsData"];
    if (!goods.isArray()) LOG_MALFORMED();
    for (const Json& entry : goods.elements()) {
        if (!entry["id"].asInt() || !entry["numb"].asInt()) LOG_MALFORMED();
        GoodsData* made =
            inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, entry["id"].asInt().value_or(0), true, false);
        if (!made) continue;
        made->setHaveNum(entry["numb"].asInt().value_or(0));
        reward->goods.emplace_back(made);
    }
    getInstance()->addOrvaneRewards(reward);
}
