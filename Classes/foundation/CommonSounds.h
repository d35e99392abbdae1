#pragma once

// The numbers of sounds that several features play.

inline constexpr int kBreakSound = 102;
inline constexpr int kReturnSound = 103;
inline constexpr int kUseSound = 111;
inline constexpr int kDropSound = 112;
inline constexpr int kTradeSound = 142;
inline constexpr int kRewardSound = 148;
