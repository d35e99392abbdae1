#include "desktop/StandInPurchases.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <regex>
#include <sstream>

#include "desktop/StandInFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "platform/PurchasePlatform.h"

using namespace engine;

namespace desktop {
namespace {

constexpr char kFolder[] = "purchases";

std::filesystem::path folder() { return std::filesystem::path(files::getWritablePath()) / kFolder; }
StandInFiles orders() { return StandInFiles(folder().string()); }

/// Only names that this platform gives out, so that an order id cannot point outside the folder.
bool isOrderId(const std::string& id) {
    static const std::regex kOrderId("desk-[0-9]+-[0-9]+");
    return std::regex_match(id, kOrderId);
}

struct Order {
    std::string id;
    int productType = 0;
    std::int64_t time = 0;
};

std::optional<Order> parseOrder(const std::string& id, const std::string& text) {
    Order order{id};
    std::istringstream fields(text);
    if (!(fields >> order.productType >> order.time)) return std::nullopt;
    return order;
}

std::optional<Order> readOrder(const std::string& id) {
    if (!isOrderId(id)) return std::nullopt;
    const std::optional<std::string> text = orders().read(id);
    if (!text) return std::nullopt;
    return parseOrder(id, *text);
}

/// An order's text ends its line, so that a draft which a kill cut short is told from a whole one.
std::string orderText(int productType, std::int64_t time) { return fmt::format("{} {}\n", productType, time); }

/// What a kill left of an order's file while the platform kept it: a whole draft was to take the file's place a moment
/// later, and does so now; one cut short never became an order, and goes. A file named so by no order is not the
/// platform's, and stays.
void settleLeftDrafts() {
    const std::string unfinished = files::draftOf("");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !name.ends_with(unfinished)) continue;
        const std::string id = name.substr(0, name.size() - unfinished.size());
        if (!isOrderId(id)) continue;
        const std::optional<std::string> text = StandInFiles::readFile(entry.path().string());
        const bool whole = text && text->ends_with('\n') && parseOrder(id, *text);
        std::error_code placing;
        if (whole && !std::filesystem::exists(folder() / id, placing))
            std::filesystem::rename(entry.path(), folder() / id, placing);
        else
            std::filesystem::remove(entry.path(), placing);
        if (placing) logError("cannot settle {}: {}", entry.path().string(), placing.message());
    }
}

std::vector<std::string> unfinishedIds() {
    std::vector<std::string> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && isOrderId(name)) ids.push_back(name);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void deliver(const Order& order) { purchases::purchaseDelivered(order.productType, order.time, order.id); }

/// The game credits an order's id once and finishes it again without a word, so an id names one payment for good. The
/// moment alone comes again, when a later start's clock passes it once more (a driven game's clock starts at the same
/// moment each time, and a clock can be set back), so each id also takes a number drawn afresh, which no seed repeats.
std::string newOrderId() {
    static std::random_device source;
    const std::uint64_t drawn = (std::uint64_t{source()} << 32) | source();
    return fmt::format("desk-{}-{}", clock::nowMicroseconds(), drawn);
}

/// The order is paid and kept before the game hears of it, as a store keeps it before it answers.
std::optional<Order> pay(int productType) {
    const std::int64_t now = clock::nowSeconds();
    Order order{newOrderId(), productType, now};
    if (!orders().write(order.id, orderText(productType, now))) return std::nullopt;
    return order;
}

/// Whether an order of the product is paid and not yet finished.
bool waits(int productType) {
    return std::ranges::any_of(unfinishedIds(), [productType](const std::string& id) {
        const std::optional<Order> order = readOrder(id);
        return order && order->productType == productType;
    });
}

void purchase(int productType) {
    const std::string outcome = bridge::getSetting("purchaseOutcome", "succeed");
    if (outcome == "cancel") return purchases::purchaseOutcome(purchases::Cancelled);
    if (outcome != "succeed") return purchases::purchaseOutcome(purchases::Refused, purchases::Declined);
    // As a store does, a product whose last order waits unfinished is not sold again until the game has finished it:
    // a second payment would buy the same thing twice.
    if (waits(productType)) return purchases::purchaseOutcome(purchases::Refused, purchases::Unfinished);
    const std::optional<Order> order = pay(productType);
    if (!order) return purchases::purchaseOutcome(purchases::Refused, purchases::Failed);
    deliver(*order);
    purchases::purchaseOutcome(purchases::Succeeded, 0, order->id);
}

/// Every unfinished order again, each with its outcome and its place in the restore.
void restore() {
    int position = 0;
    for (const std::string& id : unfinishedIds()) {
        const auto order = readOrder(id);
        if (!order) continue;
        deliver(*order);
        purchases::purchaseOutcome(purchases::Succeeded, 0, order->id, ++position);
    }
}

/// Answers at once whether it started, and with the rest in a later frame, as a platform does.
bridge::Method later(std::function<bool(const bridge::Arguments&)> starts,
                     std::function<void(const bridge::Arguments&)> answer) {
    return [starts, answer](const bridge::Arguments& arguments) {
        if (!starts(arguments)) return Value(false);
        scheduler::post([answer, arguments] { answer(arguments); });
        return Value(true);
    };
}

bool always(const bridge::Arguments&) { return true; }

}  // namespace

void definePretendPurchases() {
    settleLeftDrafts();
    const auto define = [](std::string_view name, bridge::Method method) {
        bridge::define(purchases::kPlatformClass, name, std::move(method));
    };
    define("purchase", later([](const auto& arguments) { return arguments.at(0).asInt() > 0; },
                             [](const auto& arguments) { purchase(arguments.at(0).asInt()); }));
    define("unfinishedCount", [](const auto&) { return Value(static_cast<int>(unfinishedIds().size())); });
    define("restoreUnfinished", later(always, [](const auto&) { restore(); }));
    define("retryOrder", later([](const auto& arguments) { return readOrder(arguments.at(0).asString()).has_value(); },
                               [](const auto& arguments) {
                                   const auto order = readOrder(arguments.at(0).asString());
                                   if (!order) return purchases::purchaseOutcome(purchases::Refused, purchases::Failed);
                                   deliver(*order);
                                   purchases::purchaseOutcome(purchases::Succeeded, 0, order->id,
                                                              arguments.size() > 1 ? arguments.at(1).asInt() : 0);
                               }));
    define("finishOrder", [](const auto& arguments) {
        const std::string id = arguments.at(0).asString();
        if (isOrderId(id)) orders().remove(id);
        return Value();
    });
}

}  // namespace desktop
