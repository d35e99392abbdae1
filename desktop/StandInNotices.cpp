/*
 * Answers the game's web requests for mail, gift codes, phone bindings, notices, products and
 * price tiers. addNoticeRoutes() ties each path to a function that returns a JSON text, built from
 * the request's body or parameters where they matter. The mailbox, the gift codes and the phone
 * account keep their progress in small files that are read afresh for each request. They hold no
 * progress in memory, so the handlers can work on copies of them and a restart loses nothing. Mail
 * and gift codes also store the id of the request that succeeded, by which a repeat is recognised.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <set>

#include "desktop/StandInFiles.h"
#include "desktop/StandInRoutes.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/Json.h"
#include "foundation/MD5.h"
#include "foundation/Text.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kMailId = 1;
constexpr char kGiftCode[] = "WELCOME";

// The data is inserted as it stands, so it must already be valid JSON: answer(0, "[]") gives
// {"status":0,"data":[]}, and answer(1) gives {"status":1,"data":null}. The doubled braces are how
// fmt writes a literal brace.
std::string answer(int status, std::string_view data = "null") {
    return fmt::format(R"({{"status":{},"data":{}}})", status, data);
}

/// Styled lines as the services write them inside a text member: a JSON array of objects.
std::string lines(std::initializer_list<JsonObject> objects) {
    // Two objects give [{...},{...}], with a comma only once something has been written; no
    // objects give [].
    std::string text;
    for (const JsonObject& object : objects) text += (text.empty() ? "" : ",") + object.dump();
    return "[" + text + "]";
}

/// The one mail: new, received or deleted.
class Mailbox {
public:
    // These numbers are what the mail file holds, so changing them would change the meaning of
    // files already written.
    enum State { New = 0, Received = 1, Deleted = 2 };

    // A missing file counts as "0", so a fresh folder starts with the mail new.
    State state() const { return static_cast<State>(toInt(files_.read(kMailFile).value_or("0"))); }
    bool set(State state) const { return files_.write(kMailFile, std::to_string(state)); }

    std::string list() const {
        // A deleted mail is an empty list with status 0, not an error.
        if (state() == Deleted) return answer(0, "[]");
        const std::string title =
            lines({JsonObject().add("text", "A gift for the road").add("color", "#7a3b00").add("bold", true)});
        const std::string content =
            lines({JsonObject().add("text", "Take these before you go down again.").add("color", "#3c2a14"),
                   JsonObject().add("text", "May the stairs be kind.").add("color", "#3c2a14")});
        // Title and content go in through add(), as text members that themselves contain JSON,
        // while the reward goes in through addRaw(), as a real array. Exchanging the two calls
        // would change the types the game receives.
        const std::string mail = JsonObject()
                                     .add("id", kMailId)
                                     .add("startTime", "2024-05-01 00:00:00")
                                     .add("endTime", "2030-12-31 00:00:00")
                                     .add("triggerType", 1)
                                     .add("showType", 2)
                                     .add("hasRead", 0)
                                     .add("hasReceivedReward", state() == Received ? 1 : 0)
                                     .add("title", title)
                                     .add("content", content)
                                     .addRaw("reward", R"([{"id":93002,"num":50},{"id":90030,"num":3}])")
                                     .dump();
        return answer(0, "[" + mail + "]");
    }

    /// Only once: the service marks the reward received. A receipt asked again with the id of the one that took the
    /// reward is answered as it was the first time, so that a game whose answer was lost can have it.
    std::string receive(const std::string& body) const {
        const std::string requestId = Json::parse(body)["requestId"].asString().value_or("");
        const std::string took = files_.read(kReceiptFile).value_or("");
        const std::string confirmed = answer(0, fmt::format("\"{}\"", kMailId));
        // This test must come before the one on the state, or a repeat would be refused as already
        // received. With a new mail, id "a1" is stored and confirmed; "a1" again matches here and
        // is confirmed without a write; "b2" finds the mail received and gets status 1. A request
        // without an id never matches, so its repeat gets status 1 as well.
        if (!requestId.empty() && requestId == took) return confirmed;
        if (state() != New) return answer(1);
        // The mail taken and the id it was taken under, together: a game that asks again is always answered.
        const std::string received = std::to_string(Received);
        // Both files go in one write() call, so a kill cannot leave the mail marked received
        // without the id that would let the game ask again.
        if (!files_.write({{kMailFile, received}, {kReceiptFile, requestId}})) return answer(1);
        return confirmed;
    }

    std::string remove(const std::string& body) const {
        // Only a received mail is deleted; a new one keeps its reward, and other ids are passed
        // over, all with status 0. An id given twice does no harm, since the second time the state
        // is already Deleted. Status 1 comes only from a failed write.
        for (const Json& id : Json::parse(body)["id"].elements()) {
            if (id.asInt() == kMailId && state() == Received && !set(Deleted)) return answer(1);
        }
        return answer(0);
    }

private:
    static constexpr char kMailFile[] = "standin_mail.txt";
    /// The id of the receipt that took the reward.
    static constexpr char kReceiptFile[] = "standin_mail_receipt.txt";
    StandInFiles files_{files::getWritablePath()};
};

/// One code, good once, whose token is signed with the gift-code signing string. A check asked again with the id of
/// the one that used the code is answered as it was the first time.
class GiftCodes {
public:
    std::string check(const std::string& body) const {
        const Json request = Json::parse(body);
        const std::string code = request["CD-KEY"].asString().value_or("");
        const std::string requestId = request["REQUEST-ID"].asString().value_or("");
        // The digest covers the code directly followed by the signing string, with nothing in
        // between; the game must join them in the same way for the tokens to match.
        const std::string token = TOLM::MD5(code + bridge::getSetting("giftCodeSigningString")).toString();
        const std::string used = files_.read(kFile).value_or("");
        constexpr char kRefused[] = R"({"json":{"success":false}})";
        // A request without a token is refused too, as a missing value never equals the computed
        // text.
        if (code != kGiftCode || request["TOKEN"].asString() != token) return kRefused;
        // The file holds the code, a space and the request id. After "WELCOME r1" is stored, r1
        // passes again and gets the same goods without another write, while r2 is refused. A first
        // use without an id stores "WELCOME " with its trailing space, which is not empty, so the
        // code still counts as used, and a repeat without an id is refused.
        if (!used.empty() && (requestId.empty() || used != code + " " + requestId)) return kRefused;
        // A code that cannot be marked used is not given.
        if (used.empty() && !files_.write(kFile, code + " " + requestId)) return kRefused;
        return R"({"json":{"success":true,"_crystalNum":100,"_goldNum":500,"GoodsData":[{"id":90030,"numb":2}]}})";
    }

private:
    static constexpr char kFile[] = "standin_giftcodes.txt";
    StandInFiles files_{files::getWritablePath()};
};

/// The publisher's account service for phone bindings: a code is "sent" to any number that asks with a good
/// signature, and any code then binds that number. The bound number is kept in the writable folder.
class PhoneAccount {
public:
    std::string sendCode(const httplib::Request& request) const {
        const std::string number = request.get_param_value("phoneNumber");
        // Here the signature covers the number alone, whereas bind() signs three values. An empty
        // number gets the same refusal as a wrong signature.
        if (number.empty() || request.get_param_value("sign") != signatureOf(number)) return refusal(kUnsigned);
        // Each request overwrites the number asked for before, so only the latest one can go on to
        // bind().
        if (!files_.write(kAskedFile, number)) return refusal(kNotKept);
        return kSuccess;
    }

    std::string bind(const httplib::Request& request) const {
        const std::string user = request.get_param_value("uid");
        const std::string number = request.get_param_value("phoneNumber");
        const std::string code = request.get_param_value("code");
        // The values are signed in this order with % between them: user guest, number 555 and code
        // 1234 give "guest%555%1234", to which the signing string is added. As this is tested
        // first, a request that fails it gets the same message whatever else it lacks.
        if (request.get_param_value("sign") != signatureOf(user + "%" + number + "%" + code)) return refusal(kUnsigned);
        // Needs an earlier sendCode() for the same number. The test for an empty number matters
        // because a missing file also reads as empty, and the two would otherwise match.
        if (number.empty() || files_.read(kAskedFile).value_or("") != number) return refusal(kNoCodeAsked);
        if (code.empty()) return refusal(kNoCode);
        // Replaces any number bound before. The number asked for stays on file, so the same
        // binding can be sent again and succeeds again.
        if (!files_.write(kBoundFile, number)) return refusal(kNotKept);
        return kSuccess;
    }

    // Takes no request: there is one bound number, whichever user asks. The number sits in a
    // nested object, as in {"status":"success","data":{"phoneNumber":"555"}}, and with none bound
    // the answer is a bare "fail" without a message.
    std::string bound() const {
        const std::string number = files_.read(kBoundFile).value_or("");
        if (number.empty()) return R"({"status":"fail"})";
        return JsonObject()
            .add("status", "success")
            .addRaw("data", JsonObject().add("phoneNumber", number).dump())
            .dump();
    }

private:
    // This is a whole JSON answer, returned as it is; the constants below it are only messages,
    // which refusal() wraps into one.
    static constexpr char kSuccess[] = R"({"status":"success"})";
    static constexpr char kUnsigned[] = "The request is not signed by the game.";
    static constexpr char kNoCodeAsked[] = "Ask for a code for this number first.";
    static constexpr char kNoCode[] = "Type the code that was sent to you.";
    static constexpr char kNotKept[] = "The service is busy. Try again later.";

    // The caller joins the pieces; only the signing string is added here, at the end.
    static std::string signatureOf(const std::string& pieces) {
        return TOLM::MD5(pieces + bridge::getSetting("phoneBindingSigningString")).toString();
    }
    static std::string refusal(const char* message) {
        return JsonObject().add("status", "fail").add("message", message).dump();
    }

    static constexpr char kAskedFile[] = "standin_phone_asked.txt";
    // Kept apart from the number asked for, so asking for a code for another number leaves the
    // present binding in force until bind() succeeds.
    static constexpr char kBoundFile[] = "standin_phone.txt";
    StandInFiles files_{files::getWritablePath()};
};

std::string announcements() {
    const std::string title = lines({JsonObject().add("text", "The deep halls are open").add("color", "#7a3b00")});
    const std::string content =
        lines({JsonObject()
                   .add("text", "Welcome, adventurer!")
                   .add("color", "#5a2e00")
                   .add("align", "center")
                   .add("fontSize", 24),
               JsonObject()
                   .add("text", "Floors below the hundredth now hide a boss of their own. Take wings and potions.")
                   .add("color", "#3c2a14")
                   .add("bold", false),
               JsonObject()
                   .add("text", "The dungeon keepers")
                   .add("color", "#6b5a3a")
                   .add("align", "right")
                   .add("bold", false)});
    // As in the mail, title and content are texts holding JSON arrays of styled lines; the whole
    // notice is then wrapped in a list of one.
    const std::string notice = JsonObject()
                                   .add("noticeType", "game")
                                   .add("isHot", true)
                                   .add("id", 12)
                                   .add("startTime", "2024-05-01 10:00:00")
                                   .add("title", title)
                                   .add("content", content)
                                   .dump();
    return answer(0, "[" + notice + "]");
}

std::string products() {
    const std::string name = lines(
        {JsonObject().add("text", "Climber's Bundle").add("color", "#7a2410").add("fontSize", 22).add("bold", true)});
    const std::string desc =
        lines({JsonObject().add("text", "Five potions for the long way down.").add("color", "#3a2a10")});
    // Here "content" is a real array of item ids and counts, in the form of the mail's reward, and
    // not styled text as it is in a notice; only the name and description are styled lines.
    const std::string pack = JsonObject()
                                 .add("id", 7001)
                                 .add("soldtype", "coupon")
                                 .add("type", "pack")
                                 .add("icon", "icon_item_90030.png")
                                 .add("limitnum", 3)
                                 .add("limittolm", 0)
                                 .add("grade", "")
                                 .add("originalgrade", "")
                                 .add("originalprice", 200)
                                 .add("price", 120)
                                 .add("sort", 1)
                                 .add("endTime", "")
                                 .add("name", name)
                                 .add("desc", desc)
                                 .addRaw("content", R"([{"id":90030,"num":5}])")
                                 .dump();
    return answer(0, "[" + pack + "]");
}

std::string priceTiers() {
    JsonObject tiers;
    // Tier 1 gives "IAP_1":{"EXTRA_DIAMOND":"10"} and tier 6 gives "60". The amounts are texts,
    // not numbers, and the object is sent bare, without the status and data that answer() adds.
    for (int tier = 1; tier <= 6; ++tier)
        tiers.add(fmt::format("IAP_{}", tier), JsonObject().add("EXTRA_DIAMOND", std::to_string(tier * 10)));
    return tiers.dump();
}

}  // namespace

void addNoticeRoutes(httplib::Server& server) {
    // These are locals that end with this function, so the handlers must capture them by value.
    // The copies still agree with one another because they read and write the same files.
    const Mailbox mail;
    const GiftCodes codes;
    const PhoneAccount phone;
    // One fixed answer shared by the three report routes below, which keep nothing of what they
    // are sent.
    const auto success = answering([](const auto&) { return std::string(R"({"status":"success"})"); });

    server.Get("/tolm/v1/client/message", answering([mail](const auto&) { return mail.list(); }));
    // The path is a regular expression, and the numbers it matches are not read: there is only one
    // mail, so the request id in the body is all that receive() needs.
    server.Post(R"(/tolm/v1/client/message/\d+/reward/pk/\d+)",
                answering([mail](const auto& request) { return mail.receive(request.body); }));
    // Which mails to delete comes from the "id" list in the body, not from the number in the path.
    server.Post(R"(/tolm/v1/client/messagedel/pk/\d+)",
                answering([mail](const auto& request) { return mail.remove(request.body); }));
    server.Get("/tolm/v1/client/notice", answering([](const auto&) { return announcements(); }));
    server.Get("/tolm/v1/client/product", answering([](const auto&) { return products(); }));
    server.Get("/iapSwitch/", answering([](const auto&) { return priceTiers(); }));
    server.Post("/RedeemCode/check", answering([codes](const auto& request) { return codes.check(request.body); }));
    server.Post("/tolmShowReport", success);
    server.Post("/tolmBindReport", success);
    server.Post("/tolmAgreeReport", success);
    server.Post("/tolmPhoneBinding/getVerifyCode.do",
                answering([phone](const auto& request) { return phone.sendCode(request); }));
    server.Post("/tolmPhoneBinding/bindPhone.do",
                answering([phone](const auto& request) { return phone.bind(request); }));
    server.Post("/tolmPhoneBinding/getBindPhone.do", answering([phone](const auto&) { return phone.bound(); }));
}

}  // namespace desktop
