#pragma once

/// The mail list has changed: the mail box redraws.
inline constexpr char kMailBoxRefreshEvent[] = "MAIL_BOX_LAYER_REFRESH";
/// Every answer of a receive batch has arrived.
inline constexpr char kMailReceiveEndEvent[] = "MAIL_RECEIVE_END";
/// The mail box has closed: the town's markers follow the mail.
inline constexpr char kMailBoxEvent[] = "MAIL_BOX_EVENT_NAME";
