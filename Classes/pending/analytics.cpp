/*
 * Accepts the game's usage events and drops them; nothing is sent, stored or counted, and the
 * arguments are not read.
 */
#include "platform/UMengUtil.h"

void UMengUtil::userOperation(USER_OPERATION_KEY) {}
void UMengUtil::userOperation(const std::string&) {}
void UMengUtil::useCrystal(COST_CRYSTAL, int, double) {}
void UMengUtil::reward(REWARD, int) {}
void UMengUtil::setUserLevel(int) {}
void UMengUtil::pay_Crystal(const std::string&, int, int, int, int) {}
// Start, finish and fail keep no record of each other, so a start without an end leaves nothing
// open.
void UMengUtil::startKillMonster(const std::string&, TOLM_DIFFICULTY) {}
void UMengUtil::finishKillMonster(const std::string&, TOLM_DIFFICULTY) {}
void UMengUtil::failKillMonster(const std::string&, TOLM_DIFFICULTY) {}
