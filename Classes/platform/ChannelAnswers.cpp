#include "platform/ChannelAnswers.h"

#include "platform/AndroidAccountManager.h"
#include "platform/DravestLogmonitorUtil.h"

std::string ChannelAnswers::playerId() const { return AndroidAccountManager::getInstance()->getPlayerID(); }

void ChannelAnswers::reportPayment(int price, int amount, const std::string& orderId) {
    DravestLogmonitorUtil::payReport(price, amount, orderId);
}
