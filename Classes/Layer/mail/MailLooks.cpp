/*
 * Works out the letter icon, the days left and the date of a mail, so that a list row and an open
 * page agree on them. Nothing is stored: each call reads the mail and the network time afresh.
 */
#include "Layer/mail/MailLooks.h"

#include <cmath>

#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "net/web/MailManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kDaysLeftText = 521176;
/// The server time before the server has told it.
constexpr long long kUnsetNetworkTime = 1400000000;
constexpr int kLastDays = 2;
constexpr Color kUrgent{129, 3, 8};
constexpr Color kCalm{82, 68, 35};

long long daysLeft(const MailData& mail) {
    // Until the server time is known, the mail's own start time stands in, so the whole span from
    // start to end counts as left.
    long long now = DataController::getNetworkTime();
    if (now == kUnsetNetworkTime) now = toLong(mail.startTime);
    const long long secondsLeft = toLong(mail.endTime) - now;
    // A begun day counts in full: 1.2 days left gives 2 and stays calm, 0.5 gives 1 and turns
    // urgent.
    return static_cast<long long>(std::ceil(static_cast<double>(secondsLeft) / kDay));
}

}  // namespace

const char* letterIcon(const MailData& mail) {
    // Rewards come first, so a mail that was read but still holds goods keeps this icon.
    if (MailManager::hasUnreceivedRewards(mail)) return "ui_mailbox_icon_letter2.png";
    if (mail.rewards.empty() && !mail.hasRead) return "ui_mailbox_icon_letter1.png";
    return "ui_mailbox_icon_letter3.png";
}

void placeMailDates(Node* picture, const MailData& mail, float daysY, float dateY) {
    const long long days = daysLeft(mail);
    const float right = widthOf(picture) - 12;
    place(picture, textLabel(localText(kDaysLeftText, days), 0.6f, days < kLastDays ? kUrgent : kCalm), {right, daysY},
          anchor::kBottomRight);
    place(picture, textLabel(MailManager::parseMailTimeIntoString(toLong(mail.startTime)), 0.6f, kCalm), {right, dateY},
          anchor::kBottomRight);
}
