// What the accounts and their rules keep in the key-value store: the agreements accepted, the binding prompts last
// shown, and the first-time flags and login mode of the channels' accounts.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_IS_AGREE_AGREEMENT[] = "KEY_IS_AGREE_AGREEMENT";
constexpr char KEY_LAST_SHOW_PHONE_BINDING[] = "KEY_LAST_SHOW_PHONE_BINDING";
constexpr char KEY_LAST_SHOW_CARD_BINDING[] = "KEY_LAST_SHOW_CARD_BINDING";
constexpr char KEY_NEED_SHOW_TENCENT_TEXT[] = "KEY_NEED_SHOW_TENCENT_TEXT";
constexpr char KEY_IS_QUEST_LOGIN[] = "KEY_IS_QUEST_LOGIN";

constexpr Setting<bool> kAgreeAgreement{KEY_IS_AGREE_AGREEMENT, false, Flush::Later};
constexpr Setting<bool> kPrivacyAgree{"IS_PRIVACY_AGREE", false, Flush::Now};
constexpr Setting<long long> kLastPhoneBinding{KEY_LAST_SHOW_PHONE_BINDING, 0, Flush::Now};
constexpr Setting<long long> kLastCardBinding{KEY_LAST_SHOW_CARD_BINDING, 0, Flush::Now};
constexpr Setting<bool> kNeedShowTencentText{KEY_NEED_SHOW_TENCENT_TEXT, true, Flush::Later};
constexpr Setting<bool> kIsFirstPlayGameTencent{"setIsFirstPlayGameTencent", true, Flush::Later};
constexpr Setting<bool> kIsQuestLogin{KEY_IS_QUEST_LOGIN, false, Flush::Later};

}  // namespace

bool DataController::getAgreeAgreement() { return kAgreeAgreement.get(); }
void DataController::setAgreeAgreement(bool value) { kAgreeAgreement.set(value); }
bool DataController::getPrivacyAgree() { return kPrivacyAgree.get(); }
void DataController::setPrivacyAgree(bool value) { kPrivacyAgree.set(value); }
long long DataController::getLastPhoneBinding() { return kLastPhoneBinding.get(); }
void DataController::setLastPhoneBinding(long long value) { kLastPhoneBinding.set(value); }
long long DataController::getLastCardBinding() { return kLastCardBinding.get(); }
void DataController::setLastCardBinding(long long value) { kLastCardBinding.set(value); }
bool DataController::getNeedShowTencentText() { return kNeedShowTencentText.get(); }
void DataController::setNeedShowTencentText(bool value) { kNeedShowTencentText.set(value); }
bool DataController::getIsFirstPlayGameTencent() { return kIsFirstPlayGameTencent.get(); }
void DataController::setIsFirstPlayGameTencent(bool value) { kIsFirstPlayGameTencent.set(value); }
bool DataController::getIsQuestLogin() { return kIsQuestLogin.get(); }
void DataController::setIsQuestLogin(bool value) { kIsQuestLogin.set(value); }
