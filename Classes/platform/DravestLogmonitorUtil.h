#pragma once

/// Reports to the publisher's log service.
class DravestLogmonitorUtil {
public:
    static void checkAndReportFirstTimePlay();
    static void checkAndReportRegister();
    static void loginReport();
    static void logoutReport();
    static void setRoleCreateFlag(bool created);
};
