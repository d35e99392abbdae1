#include "managers/owed/GiftCodes.h"

#include <algorithm>
#include <utility>

#include "data/GoodsData.h"
#include "data/Struct_OrvaneReward.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/Inventory.h"
#include "managers/owed/OwedGoods.h"
#include "net/web/WebRequest.h"
#include "state/OwedGoodsRecord.h"
#include "state/StoredManager.h"

namespace giftCodes {
namespace {

constexpr int kRefusedText = 700106;
/// How much of an answer that cannot be read goes to the log.
constexpr std::size_t kLoggedAnswer = 200;
/// The client type of the leaderboard connection, which nothing changes.
constexpr int kClientType = 1;
/// Shared with the gift-code service.
constexpr char kSigningSetting[] = "giftCodeSigningString";
/// The check's own id, which the service keeps and answers again as it answered first.
constexpr char kRequestIdMember[] = "REQUEST-ID";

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

JsonObject bodyOf(const std::string& code) {
    JsonObject body;
    body.add("CHANNEL-ID", kClientType);
    if (const char* name = channelName(kClientType)) body.add("CHANNEL-NAME", name);
    body.add("USER-ID", DataController::getKTPlayUserID())
        .add("CD-KEY", code)
        .add("GAME-NAME", "TOLM")
        .add("TOKEN", TOLM::MD5(code + engine::bridge::getSetting(kSigningSetting)).toString());
    return body;
}

void send(const std::string& code, const std::string& askedId) {
    web::send({.service = web::kGiftCodeService,
               .path = "RedeemCode/check",
               .body = bodyOf(code).add(kRequestIdMember, askedId).dump(),
               .headers = {web::kJsonContentType},
               .connectSeconds = std::nullopt},
              [askedId](const web::Response& response) { onAnswer(askedId, response); });
}

void tellRefused() { notices().tell(localText(kRefusedText)); }

/// A check that the save still holds is asked again at the next start, and refused again.
void forgetRefused(const std::string& askedId) {
    sql::Transaction forgetting;
    if (!owed::drop(askedId)) forgetting.abandon();
    notActedOn(forgetting.commit(), "retried");
    tellRefused();
}

bool givesNothing(const Struct_OrvaneReward& bundle) {
    const int counts[] = {bundle._goldNum,    bundle._crystalNum,        bundle._ticketNum,         bundle._bookNum,
                          bundle._petBookNum, bundle._normalMaterialNum, bundle._specialMaterialNum};
    return bundle.goods.empty() && std::ranges::all_of(counts, [](int count) { return count <= 0; });
}

#define LOG_MALFORMED() engine::logError("{} function:{} line:{}", __FILE__, __func__, __LINE__)

/// A count that is no count refuses the service's answer in that count, which is read as none.
int countIn(const Json& answer, const char* name) {
    const Json count = answer[name];
    if (const std::optional<int> counted = count.asCount()) return *counted;
    if (count)
        engine::logError("The gift code's answer gives {} as {}, which is not a count: it is refused", count.dump(),
                         name);
    return 0;
}

Struct_OrvaneReward* bundleOf(const Json& answer) {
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
    for (const auto& [name, field] : counts) reward->*field = countIn(answer, name);

    const Json goods = answer["GoodsData"];
    if (!goods.isArray()) LOG_MALFORMED();
    for (const Json& entry : goods.elements()) {
        if (!entry["id"].asInt() || !entry["numb"].asInt()) LOG_MALFORMED();
        const int id = entry["id"].asInt().value_or(0), count = entry["numb"].asCount().value_or(0);
        if (count < 1) {
            engine::logError(
                "The gift code's answer gives goods {} a count of {}, which is not a count: they are "
                "refused",
                id, entry["numb"].dump());
            continue;
        }
        GoodsData* made = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, id, true, false);
        if (!made) continue;
        made->setHaveNum(count);
        reward->goods.emplace_back(made);
    }
    return reward;
}

}  // namespace

std::string requestBody(const std::string& code) { return bodyOf(code).dump(); }

void redeem(const std::string& code) {
    // The check is written down in the save before it goes: while the save cannot be read or keep it, it is not sent.
    std::string askedId;
    {
        sql::Transaction asking;
        if (!saveCycle::openedOrTold(asking)) return;
        askedId = owed::ask(owed::Source::GiftCode, code);
        if (askedId.empty()) asking.abandon();
        if (const sql::Commit kept = asking.commit(); !kept) {
            ::tellRefused(kept);
            return;
        }
    }
    send(code, askedId);
}

void askAgain() {
    for (const owed::Entry& entry : owed::asked(owed::Source::GiftCode)) send(entry.detail, entry.id);
}

void onAnswer(const std::string& askedId, const web::Response& response) {
    // Without a whole answer that can be read the check stays written down, to be asked for again; the player is told
    // that it failed, whatever came in its place.
    if (!response.succeeded) return tellRefused();
    const Json answer = web::objectIn(response)["json"];
    const Json success = answer["success"];
    if (!answer.isObject() || !success) {
        engine::logError("The gift code's answer cannot be read: {}", response.body.substr(0, kLoggedAnswer));
        return tellRefused();
    }
    if (success.asBool() != true) return forgetRefused(askedId);
    Struct_OrvaneReward* bundle = bundleOf(answer);
    // Asked again, the service would give the same nothing.
    if (givesNothing(*bundle)) {
        engine::logError("The gift code's answer accepts the code but gives nothing that can be taken");
        return forgetRefused(askedId);
    }
    // A bundle that the save did not keep has been told, and stays asked to be asked again.
    notActedOn(OwedGoods::getInstance()->creditBundle(askedId, bundle), "told");
}

}  // namespace giftCodes
