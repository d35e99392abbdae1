#include "platform/ChannelAnswers.h"

#include "foundation/PlatformClass.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestLogmonitorUtil.h"

namespace {

/// The one channel whose kit plays a reward video of its own.
constexpr PlatformClass kVideoChannelKit{"com/orvane/game/account/UCSDKUtil"};

}  // namespace

std::string ChannelAnswers::playerId() const { return AndroidAccountManager::getInstance()->getPlayerID(); }

void ChannelAnswers::reportPayment(int price, int amount, const std::string& orderId) {
    DravestLogmonitorUtil::payReport(price, amount, orderId);
}

void ChannelAnswers::showVideo() { kVideoChannelKit.call("JNI_showvideo"); }
