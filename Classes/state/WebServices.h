#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/Served.h"

class HttpRequestTimeServerListener;

/// The requests that the game state sends to the web services of the maker and of the publisher. The web client
/// serves them while the game runs; until then, and for rules that run without it, nothing is sent and nothing is
/// answered, except that a caller waiting to go on is let go at once.
class WebServices {
public:
    using Result = std::function<void(bool)>;
    using Then = std::function<void()>;

    virtual ~WebServices() = default;

    /// Asks for the server time; the listener, when still listed, hears how it went.
    virtual void requestServerTime(HttpRequestTimeServerListener* /*listener*/) {}
    /// Asks for the feature switches and the current version, and the older switch service for the switches.
    virtual void requestSwitchesAndVersion() {}
    virtual void requestOlderSwitches() {}
    /// Puts up or takes down the update prompts that the last version record calls for.
    virtual void promptForUpdate(bool /*hideOptional*/) {}
    virtual void requestRoleLogin() {}
    virtual void requestJumpAddress() {}
    /// Asks for the coupon balance; the answer replaces the one held by the game state.
    virtual void requestCouponBalance() {}
    /// Changes the server-held balance; spending asks the player first.
    virtual void changeCoupons(int /*change*/, const std::string& /*payId*/, Result onResult, Then /*onCancel*/) {
        if (onResult) onResult(false);
    }
    /// How the service answered a change: it made it, it refused it, or no answer came, and it may have made it.
    enum class [[nodiscard]] CouponAnswer{Changed, Refused, Unanswered};
    /// Changes the balance under an order that the service keeps, without asking the player.
    virtual void changeCouponsOnce(int /*change*/, const std::string& /*payId*/,
                                   std::function<void(CouponAnswer)> onAnswer) {
        if (onAnswer) onAnswer(CouponAnswer::Unanswered);
    }
    virtual void requestSensitiveWords(Then onDone) {
        if (onDone) onDone();
    }
    virtual void requestMail() {}
    virtual void requestMailRewards(std::vector<int> /*ids*/) {}
    virtual void deleteMail(std::vector<int> /*ids*/) {}
    virtual void requestGiftPackages() {}
    virtual void requestActivities() {}
    virtual void requestAnnouncements() {}
    virtual void requestMoreGames() {}
    virtual void requestPriceTiers() {}
    virtual void requestBoundPhone() {}
    virtual void reportPhoneBindShown(int /*type*/) {}
    virtual void reportPhoneBindResult(int /*type*/, int /*bind*/) {}
    virtual void reportAgreement() {}
};

/// The web client, or the silent one.
inline WebServices& webServices() { return Served<WebServices>::get(); }
/// The web client registers itself here; null goes back to the silent one.
inline void serveWebServices(WebServices* client) { Served<WebServices>::serve(client); }
