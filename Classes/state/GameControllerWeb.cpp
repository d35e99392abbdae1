/*
 * Passes the controller's online requests on to the web services, so that callers deal with the
 * controller alone. The requests return no result here; callers either hand in a listener or
 * callback, or look at the controller's state later. The coupon balance is such state: reading it
 * also asks for a fresh one.
 */
#include <algorithm>
#include <array>

#include "state/GameController.h"
#include "state/WebServices.h"

void GameController::httpRequestTimeServer(HttpRequestTimeServerListener* listener) {
    webServices().requestServerTime(listener);
}

// Matches by address and removes each entry for the listener; one that is not in the list changes
// nothing.
void GameController::removeHttpRequestTimeServerListener(HttpRequestTimeServerListener* listener) {
    std::erase(timeServerListeners, listener);
}

std::string GameController::transLanguageForStr(LanguageType language) {
    // Indexed by the value of LanguageType, so the order of the codes must follow that enum, and a
    // new language needs its code at the matching place.
    static constexpr std::array kCodes{"eng", "chi", "cht", "fre", "ita", "ger", "spa", "dut", "rus", "kor",
                                       "jap", "hun", "por", "ara", "nor", "pol", "tur", "ukr", "rom", "bul"};
    // The cast turns a negative value into a huge one, so a single comparison covers both ends.
    // With 20 codes, 0 to 19 are looked up, and 20 or -1 falls back to the code for Chinese.
    return kCodes[static_cast<std::size_t>(language) < kCodes.size() ? language : LANGUAGE_CHINESE];
}

void GameController::httpRequestMainProfile() { webServices().requestSwitchesAndVersion(); }

void GameController::oldHttpRequestMainProfile() { webServices().requestOlderSwitches(); }

void GameController::judgeUpdateVersion(bool hideOptional) { webServices().promptForUpdate(hideOptional); }

void GameController::httpRequestPlayerLogin() { webServices().requestRoleLogin(); }

void GameController::httpRequestPubURL() { webServices().requestJumpAddress(); }

// Returns the balance held when the request call comes back. An answer that arrives later shows
// only in a later call.
int GameController::getCoupon() {
    webServices().requestCouponBalance();
    return couponNumber;
}

// Tells an unknown balance from a real 0, which getCoupon alone cannot. The flag is read after
// getCoupon, so each call sends a request even when nothing is known yet.
std::optional<int> GameController::knownCoupon() {
    const int balance = getCoupon();
    if (!isCouponNumberKnown) return std::nullopt;
    return balance;
}

// Both callbacks are moved on to the web services, and the controller keeps no copy of them.
void GameController::addCoupon(int change, const std::string& payId, std::function<void(bool)> onResult,
                               std::function<void()> onCancel) {
    webServices().changeCoupons(change, payId, std::move(onResult), std::move(onCancel));
}

void GameController::httpRequestDravestSensitive(std::function<void()> onDone) {
    webServices().requestSensitiveWords(std::move(onDone));
}

void GameController::httpRequestMailData() { webServices().requestMail(); }

void GameController::httpRequestReceiveAward(std::vector<int> ids) { webServices().requestMailRewards(std::move(ids)); }

void GameController::httpRequestDeleteMailID(std::vector<int> ids) { webServices().deleteMail(std::move(ids)); }

void GameController::httpRequestGiftPackageData() { webServices().requestGiftPackages(); }

void GameController::httpRequestActivity() { webServices().requestActivities(); }

void GameController::httpRequestAnnouncement() { webServices().requestAnnouncements(); }

void GameController::httpRequestMoreGame() { webServices().requestMoreGames(); }

void GameController::httpRequestIAPfile() { webServices().requestPriceTiers(); }

void GameController::sendIOSPhoneBindInfo() { webServices().requestBoundPhone(); }

void GameController::popPhoneBind(int type) { webServices().reportPhoneBindShown(type); }

void GameController::statisticalPhoneBind(int type, int bind) { webServices().reportPhoneBindResult(type, bind); }

void GameController::agreeAgreement() { webServices().reportAgreement(); }
