/*
 * Drops the publisher's log reports and gives fixed answers about the account.
 */
#include "platform/DravestLogmonitorUtil.h"
#include "platform/DravestSDKUtil.h"

void DravestLogmonitorUtil::checkAndReportFirstTimePlay() {}
void DravestLogmonitorUtil::checkAndReportRegister() {}
void DravestLogmonitorUtil::loginReport() {}
void DravestLogmonitorUtil::logoutReport() {}
void DravestLogmonitorUtil::setRoleCreateFlag(bool) {}
void DravestLogmonitorUtil::payReport(int, int, const std::string&) {}

// Independent of getIsAnonymous(): both are true at once, so an anonymous player also counts as
// having a bound phone and code that asks for a binding first can go on.
bool DravestSDKUtil::getIsPhoneBinding() { return true; }
bool DravestSDKUtil::getIsAnonymous() { return true; }
int DravestSDKUtil::getConvertedChannelNoInt() { return 0; }
