#pragma once

#include <string>

/// Reports to the publisher's log service.
class DravestLogmonitorUtil {
public:
    static void checkAndReportFirstTimePlay();
    static void checkAndReportRegister();
    static void loginReport();
    static void logoutReport();
    static void setRoleCreateFlag(bool created);
    /// A completed purchase: its price, the amount that the price stands for, and its order.
    static void payReport(int price, int amount, const std::string& orderId);
};
