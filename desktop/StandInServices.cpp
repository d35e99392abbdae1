#include "desktop/StandInServices.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "desktop/StandInRoutes.h"
#include "desktop/StandInServer.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "net/web/WebRequest.h"

using namespace engine;

namespace desktop {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kJson[] = "application/json";
constexpr char kWordList[] = "badword,坏蛋,骗子\n";
constexpr char kForumPath[] = "/forum";
constexpr char kForumPage[] =
    "<!doctype html><meta charset=utf-8><title>Forum</title><h1>Forum</h1><p>Nobody has written here yet.</p>\n";

/// The coupons of the one player, in a file whose first line is the balance. A change that names a purchase is made
/// once: the purchases taken follow the balance in the same file, so that both are written together, and one sent
/// again (after a kill that came before the game marked it credited) is answered with the balance as it stands.
class CouponAccount {
public:
    std::string read() const { return answer(kAccepted, load().balance); }

    std::string change(const std::string& requestBody) const {
        const Json request = Json::parse(requestBody);
        const std::optional<int> amount = request["change"].asInt();
        const std::string payId = request["payId"].asString().value_or("");
        Account account = load();
        if (amount && !payId.empty() && std::ranges::count(account.purchases, payId) > 0)
            return answer(kAccepted, account.balance);
        const long long changed = static_cast<long long>(account.balance) + amount.value_or(0);
        if (!amount || changed < 0 || !std::in_range<int>(changed)) return answer(kRefused, account.balance);
        std::string text = std::to_string(changed);
        if (!payId.empty()) account.purchases.push_back(payId);
        for (const std::string& taken : account.purchases) text += "\n" + taken;
        const bool accepted = files::write(file_, text);
        return answer(accepted ? kAccepted : kRefused, load().balance);
    }

private:
    static constexpr int kAccepted = 0;
    static constexpr int kRefused = 1;

    struct Account {
        int balance = 0;
        std::vector<std::string> purchases;
    };

    static std::string answer(int status, int balance) {
        return JsonObject().add("status", status).add("data", balance).dump();
    }

    Account load() const {
        std::istringstream lines(files::read(file_).value_or(start_));
        Account account;
        std::string line;
        if (std::getline(lines, line)) account.balance = toInt(line);
        while (std::getline(lines, line))
            if (!line.empty()) account.purchases.push_back(line);
        return account;
    }

    std::string file_ = files::getWritablePath() + "coupons.txt";
    std::string start_ = bridge::getSetting("startingCoupons");
};

/// One of each kind of activity, running from a week ago for a month, each with the server's time.
std::string activities() {
    const long long now = clock::nowSeconds();
    const auto activity = [now](int type, const char* text, std::string_view config) {
        return fmt::format(R"({{"type":{},"time":{},"stime":{},"etime":{},"language":{{"text":"{}"}}{}}})", type, now,
                           now - 7 * kDay, now + 30 * kDay, text, config);
    };
    return fmt::format(
        R"({{"0":{},"1":{},"2":{}}})", activity(1, "Double diamonds for every exchange", R"(,"config":{"num":200})"),
        activity(2, "The fishing festival is on",
                 R"(,"config":{"weightSign":[{"id":1,"value":300}],"duplicateSign":[{"id":1,"value":200}],)"
                 R"("festivalSign":[{"id":1}]})"),
        activity(3, "The town cheers you on", ""));
}

httplib::Server::Handler always(std::string body, const char* contentType = kJson) {
    return answering([body](const httplib::Request&) { return body; }, contentType);
}

void addRoutes(httplib::Server& server) {
    constexpr char kCouponPath[] = R"(/tolm/v1/client/coupon/pk/\d+)";
    const CouponAccount coupons;

    server.Post("/MyTimeJSON_new/", answering([](const auto&) {
                    return fmt::format(R"({{"time":{{"nlong":"{}"}}}})", clock::nowSeconds());
                }));
    server.Post("/common-data/switches", always(R"({"SHARE_INFO":1})"));
    server.Get("/mainSwitch/", always("{}"));
    server.Post("/tolm/tolm-version/versions", always("{}"));
    server.Post("/tolm-server-service/v1/role-login", always(R"({"status":0,"data":{"pk":1}})"));
    server.Get(kCouponPath, answering([coupons](const auto&) { return coupons.read(); }));
    server.Post(kCouponPath, answering([coupons](const auto& request) { return coupons.change(request.body); }));
    server.Post("/tolm-client/api/treasures", answering([](const auto&) { return activities(); }));
    server.Get("/public/sensitive.txt", always(kWordList, "text/plain; charset=utf-8"));
    // The town's notice sign opens the address that this answers.
    server.Get("/tolm/v1/client/jump", answering([](const httplib::Request& request) {
                   const std::string forum = fmt::format("http://{}{}", request.get_header_value("Host"), kForumPath);
                   return JsonObject().add("status", 0).add("data", std::vector{JsonObject().add("url", forum)}).dump();
               }));
    server.Get(kForumPath, always(kForumPage, "text/html; charset=utf-8"));
    addNoticeRoutes(server);
}

}  // namespace

StandInServices::StandInServices() {
    std::vector<const char*> unset;
    for (const auto [setting] : web::kServices) {
        if (bridge::getSetting(setting).empty()) unset.push_back(setting);
    }
    if (unset.empty()) return;

    server_ = std::make_unique<StandInServer>();
    // Too large a body, or one without a declared length that could run on for ever (the game always declares one), is
    // refused from its head, before it is read.
    server_->set_pre_routing_handler(
        [largest = server_->limits().largestBody](const httplib::Request& request, httplib::Response& response) {
            const bool unbounded = request.has_header("Transfer-Encoding");
            if (!unbounded && request.get_header_value<std::uint64_t>("Content-Length") <= largest)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = unbounded ? 411 : 413;
            return httplib::Server::HandlerResponse::Handled;
        });
    addRoutes(*server_);

    const int port = server_->bindToAnyPort(kLoopback);
    if (port <= 0) throw std::runtime_error("cannot open a loopback port for the stand-in services");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that has not begun to listen would miss the request to stop.
    while (!server_->is_running()) std::this_thread::yield();

    for (const char* setting : unset) bridge::setSetting(setting, fmt::format("http://{}:{}/", kLoopback, port));
}

StandInServices::~StandInServices() {
    if (!server_) return;
    server_->stopServing();
    listener_.join();
}

}  // namespace desktop
