#include "desktop/StandInServices.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "desktop/StandInFiles.h"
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

/// The coupons of the one player, in a file whose first line is the balance. A change is made once for its order:
/// each order follows the balance in the same file with whether it was taken, so that both are written together, and
/// an order sent again (after a kill or a lost answer) is taken or refused as it was the first time, with the balance
/// as it stands. As the real service does, it changes nothing without an order signed with the request-signing
/// string, nor for another player.
class CouponAccount {
public:
    /// The player that the role login names.
    static constexpr int kPlayer = 1;

    std::string read(int player) const {
        if (player != kPlayer) return refusal(kOtherPlayer);
        const std::scoped_lock one(*mutex_);
        return answer(kAccepted, load().balance);
    }

    std::string change(int player, const std::string& requestBody) const {
        const Json request = Json::parse(requestBody);
        const std::optional<int> amount = request["change"].asInt();
        const std::string order = request["payId"].asString().value_or("");
        const std::string token = request["token"].asString().value_or("");
        if (player != kPlayer) return refusal(kOtherPlayer);
        // An order is one word of the file's lines.
        const bool oneWord = std::ranges::none_of(order, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
        if (order.empty() || !oneWord) return refusal(kNoOrder);
        if (token.empty() || token != web::sign(order)) return refusal(kUnsigned);

        // One change at a time, so that an order sent twice at once is still taken once.
        const std::scoped_lock one(*mutex_);
        Account account = load();
        const auto seen = std::ranges::find(account.orders, order, &Order::id);
        if (seen != account.orders.end()) return answer(seen->status, account.balance);
        const long long changed = static_cast<long long>(account.balance) + amount.value_or(0);
        const bool possible = amount && changed >= 0 && std::in_range<int>(changed);
        account.orders.push_back({order, possible ? kAccepted : kRefused});
        if (possible) account.balance = static_cast<int>(changed);
        if (!files_.write(kFile, text(account))) return answer(kRefused, load().balance);
        return answer(account.orders.back().status, account.balance);
    }

private:
    static constexpr int kAccepted = 0;
    static constexpr int kRefused = 1;
    static constexpr int kUnsigned = 2;
    static constexpr int kNoOrder = 3;
    static constexpr int kOtherPlayer = 4;

    struct Order {
        std::string id;
        int status = kAccepted;
    };
    struct Account {
        int balance = 0;
        std::vector<Order> orders;
    };

    static std::string answer(int status, int balance) {
        return JsonObject().add("status", status).add("data", balance).dump();
    }

    static std::string refusal(int status) { return JsonObject().add("status", status).dump(); }

    static std::string text(const Account& account) {
        std::string text = std::to_string(account.balance);
        for (const auto& [id, status] : account.orders) text += fmt::format("\n{} {}", id, status);
        return text;
    }

    Account load() const {
        std::istringstream lines(files_.read(kFile).value_or(start_));
        Account account;
        std::string line;
        if (std::getline(lines, line)) account.balance = toInt(line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            Order order;
            if (!(fields >> order.id)) continue;
            // A purchase noted by an older stand-in, by its id alone, was taken.
            if (!(fields >> order.status)) order.status = kAccepted;
            account.orders.push_back(order);
        }
        return account;
    }

    static constexpr char kFile[] = "coupons.txt";
    StandInFiles files_{files::getWritablePath()};
    std::string start_ = bridge::getSetting("startingCoupons");
    std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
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
    constexpr char kCouponPath[] = R"(/tolm/v1/client/coupon/pk/(\d+))";
    const auto player = [](const httplib::Request& request) { return toInt(request.matches[1].str()); };
    const CouponAccount coupons;

    server.Post("/MyTimeJSON_new/", answering([](const auto&) {
                    return fmt::format(R"({{"time":{{"nlong":"{}"}}}})", clock::nowSeconds());
                }));
    server.Post("/common-data/switches", always(R"({"SHARE_INFO":1})"));
    server.Get("/mainSwitch/", always("{}"));
    server.Post("/tolm/tolm-version/versions", always("{}"));
    server.Post("/tolm-server-service/v1/role-login",
                always(fmt::format(R"({{"status":0,"data":{{"pk":{}}}}})", CouponAccount::kPlayer)));
    server.Get(kCouponPath,
               answering([coupons, player](const auto& request) { return coupons.read(player(request)); }));
    server.Post(kCouponPath, answering([coupons, player](const auto& request) {
                    return coupons.change(player(request), request.body);
                }));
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
