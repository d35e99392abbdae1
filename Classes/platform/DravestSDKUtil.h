#pragma once

/// The publisher's service kit.
class DravestSDKUtil {
public:
    static bool getIsPhoneBinding();
    /// Whether the account is a guest's.
    static bool getIsAnonymous();
    /// The game's index of the distribution channel; 0 for an unknown one.
    static int getConvertedChannelNoInt();
};
