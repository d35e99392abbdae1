#pragma once

#include <optional>
#include <string>

#include "foundation/Notices.h"

/// Short notices that float up through the middle of the window. A new one replaces the one still shown.
class TipsFlutterManager {
public:
    static constexpr const char* kNodeName = "TipsFlutterNode";

    static TipsFlutterManager* getInstance();

    /// `value` is the id of goods or of a buff, `count` an amount of gold or diamonds.
    void addNormal(TipsFlutterType type, int value, int count, const std::string& text = {});
    void showTips();
    /// Tips move by their own actions and need nothing from the clock.
    void updateTime(float) {}  ///< The game never calls it.

    struct Tip {
        std::string text;
        int value;
        int count;
        TipsFlutterType type;
    };

private:
    TipsFlutterManager();

    std::optional<Tip> current_;
};
