#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/socket/Messages.h"

/// The operators' order to block players, as the game-master console sends it to the game server.
namespace gamemaster {

inline constexpr std::uint8_t kBlockCommand = 1;
/// The most bytes of a nickname or a password that the message holds.
inline constexpr std::size_t kTextLimit = 254;

/// The request for the typed password and ids, "123;456"; none when the password is empty or too long for the
/// message, or when no id is given. A long nickname is cut between two characters.
std::optional<Orvane::Tolm::Msg::CS_Control> blockRequest(const std::string& nickName, std::uint32_t userId,
                                                          const std::string& password, const std::string& ids);

/// The bytes that the request takes in its packet.
std::uint16_t bodyLength(const Orvane::Tolm::Msg::CS_Control& request);

/// At most `limit` bytes of a UTF-8 text, ending between two characters.
std::string cutAtCharacter(const std::string& text, std::size_t limit);

}  // namespace gamemaster
