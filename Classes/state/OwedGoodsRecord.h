#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The save's record of what is owed to the player, one row each in the order it came: goods won, paid for or sent
/// that are not yet in the bag, and requests to a service that credits them (a gift code, a mail's reward), which wait
/// for its answer under an id that the service keeps. A request written here before it is sent is asked again with the
/// same id after a restart, so that the service's answer is credited once whatever ended the game in between.
namespace owed {

/// Where goods owed come from. Stored by name.
enum class Source { Bundle, Paid, Mail, GiftCode, Wheel, Pack };

struct Entry {
    long long row = 0;
    std::string id;
    Source source = Source::Bundle;
    /// Sent to the service, whose answer has not been credited yet.
    bool asked = false;
    /// What the source knows it by: the mail's id, the code typed, the wheel's kind of prize, the pack and its kind.
    std::string detail;
    /// What is still owed, as a reward text ("93001,500;90010,1"); empty while asked.
    std::string rewardText;
};

inline constexpr char kTable[] = "owed_goods";

/// Creates the table when it is missing, and takes over what an older save kept owed in tables of its own. False,
/// changing nothing, while the save cannot be read just now.
[[nodiscard]] bool ensureTable();

/// Owes a reward text; part of the caller's transaction, if it has one. Answers its row, or 0 when the save did not
/// keep it.
[[nodiscard]] long long owe(Source source, const std::string& rewardText, const std::string& detail = {});
/// Writes down a request before it is sent, under a new id for the service to keep, and commits it. Empty when the save
/// could not be written: the request must not be sent then.
std::string ask(Source source, const std::string& detail, const std::string& rewardText = {});
/// The service credited the request `id`: from now on `rewardText` is owed (nothing when it is empty). False when the
/// request is not waiting, as when it was credited before, or when the save refused it. Part of the caller's
/// transaction.
[[nodiscard]] bool credit(const std::string& id, const std::string& rewardText);
/// The row goes: its goods are in the bag or let go, or the service refused the request. Part of the caller's
/// transaction.
[[nodiscard]] bool drop(long long row);
[[nodiscard]] bool drop(const std::string& id);

std::optional<Entry> find(const std::string& id);
std::optional<Entry> find(long long row);
/// Goods owed (not asked), of every source but the wheel's, which its own screen hands over.
std::vector<Entry> owedGoods();
/// The same for an offer that decides on them: nothing when the save could not be read just now.
std::optional<std::vector<Entry>> knownOwedGoods();
/// Requests of the source that wait for their answer.
std::vector<Entry> asked(Source source);
/// Before a save of the same player replaces this one (a download from the cloud), writes into that file the requests
/// that wait for their answer, which the service may have marked already, so that the next game asks again and credits
/// them once. False when the file could not take them: the save must not be replaced then.
[[nodiscard]] bool keepAskedIn(const std::string& fileName);
int count(Source source);

/// The wheel's prize that did not fit the bag: its kind and its reward; kind 0 when none is owed. One at a time: a new
/// one replaces the last, and kind 0 settles it.
[[nodiscard]] bool oweWheelPrize(int kind, const std::string& reward);
std::pair<int, std::string> wheelPrize();
/// The same for a hand-over that it decides: nothing when the save could not be read just now.
std::optional<std::pair<int, std::string>> knownWheelPrize();

}  // namespace owed
