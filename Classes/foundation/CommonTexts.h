#pragma once

// The ids of texts that several features show.

inline constexpr int kCostText = 513042;
inline constexpr int kReturnQuestion = 700015;
inline constexpr int kResetSkillsQuestion = 700018;
inline constexpr int kTooLittleGoldText = 700019;
inline constexpr int kTooFewDiamondsText = 700028;
inline constexpr int kBagFullText = 700050;
inline constexpr int kNoServerTimeText = 700053;
/// The same text for any web service that does not answer, as the coupon service whose balance is not known.
inline constexpr int kNoAnswerText = kNoServerTimeText;
inline constexpr int kLoginFailedText = 700089;
inline constexpr int kDownloadFailedText = 700092;
inline constexpr int kResetRunesQuestion = 700127;
inline constexpr int kTooFewCouponsText = 700145;
/// Asked before coupons are spent; it takes their number.
inline constexpr int kSpendCouponsQuestion = 700149;
/// A change that the save could not keep, so that nothing of it happened.
inline constexpr int kNotSavedText = 700171;
/// What the game brought up to date on its own, as on the way into the town, and the save could not keep.
inline constexpr int kCatchUpNotSavedText = 700195;
/// A change refused because another program holds the save just now, by an exclusive lock or a write of its own under
/// way, so that it could not be read or written: nothing happened, and the player may try again in a moment.
inline constexpr int kUnreadableText = 700193;
