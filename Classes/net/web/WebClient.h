#pragma once

#include <string>

#include "state/WebServices.h"

/// Where the update prompts send the player; empty until a version answer has arrived.
extern std::string MANDATORY_RUL;

/// The game state's requests as the maker's and the publisher's services take them, one source a service:
/// TimeRequest.cpp the time, FeatureSwitches.cpp the switches and versions, UpdatePrompts.cpp the update prompts,
/// RoleLogin.cpp the role login and the jump address, Coupons.cpp the coupons, SensitiveWords.cpp the word list,
/// MailRequests.cpp the mail, GiftPackages.cpp the gift packs, ActivityRequest.cpp the activities,
/// AnnouncementRequest.cpp the announcements, MoreGames.cpp the other games, PriceTiers.cpp the price tiers and
/// PublisherReports.cpp the publisher's reports and phone query.
class WebClient final : public WebServices {
public:
    /// Serves the one client to the game state.
    static void open();

    void requestServerTime(HttpRequestTimeServerListener* listener) override;
    void requestSwitchesAndVersion() override;
    void requestOlderSwitches() override;
    void promptForUpdate(bool hideOptional) override;
    void requestRoleLogin() override;
    void requestJumpAddress() override;
    void requestCouponBalance() override;
    void changeCoupons(int change, const std::string& payId, Result onResult, Then onCancel) override;
    void changeCouponsOnce(int change, const std::string& payId, std::function<void(CouponAnswer)> onAnswer) override;
    void requestSensitiveWords(Then onDone) override;
    void requestMail() override;
    void requestMailRewards(std::vector<int> ids) override;
    void deleteMail(std::vector<int> ids) override;
    void requestGiftPackages() override;
    void requestActivities() override;
    void requestAnnouncements() override;
    void requestMoreGames() override;
    void requestPriceTiers() override;
    void requestBoundPhone() override;
    void reportPhoneBindShown(int type) override;
    void reportPhoneBindResult(int type, int bind) override;
    void reportAgreement() override;
};
