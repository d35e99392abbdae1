#pragma once

#include <functional>

#include "foundation/Setting.h"

/// The publisher's reports that go out once for each installation: the first start, shared by its kit and its log
/// reports, and the registration, whose flag's key is followed by the account's id.
inline constexpr Setting<bool> kFirstStartUnreported{"DRAVEST_ACTIVATION_REPORT_IS_FIRST_TIME_TAG", true};
inline constexpr SettingFamily<bool> kRegistrationReported{"DRAVEST_REGSITER_TAG", false};

/// Runs `report` while `flag` still reads its unset value. The flag is turned before the report goes out, so a report
/// that fails is not repeated.
void reportOnce(const Setting<bool>& flag, const std::function<void()>& report);
