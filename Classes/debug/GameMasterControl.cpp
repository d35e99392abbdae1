/*
 * Builds the order that blocks players from what was typed into the console, and works out its
 * size. The nickname is cut to fit while an unusable password refuses the whole request, and the
 * ids are split at ";" and read as numbers. The size is checked while building, so that the later
 * 16-bit length cannot overflow.
 */
#include "debug/GameMasterControl.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

using Orvane::Tolm::Msg::CS_Control;

namespace gamemaster {
namespace {

/// The command, the two text lengths, the user id and the count of ids.
constexpr std::size_t kFixedBytes = 11;

/// The pieces between the separators; a separator at the end starts no piece.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        // Without a further separator, end is npos and substr takes the rest. "1;;2;" gives "1",
        // an empty piece and "2".
        const std::size_t end = text.find(separator);
        found.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

/// Its leading decimal digits, 0 without any.
std::uint32_t leadingNumber(std::string_view text) {
    // For a text of blanks alone the search returns npos, which min turns into the full length, so
    // nothing is left and the result is 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    std::uint32_t number = 0;
    // from_chars takes no plus sign, hence the step above, and leaves number at 0 when there are
    // no digits or the value exceeds 32 bits.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string cutAtCharacter(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // The byte at end is the first one cut off. If a three-byte character starts at 253 and the
    // limit is 254, end steps back to 253 and the character is dropped whole.
    std::size_t end = limit;
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

std::optional<CS_Control> blockRequest(const std::string& nickName, std::uint32_t userId, const std::string& password,
                                       const std::string& ids) {
    if (password.empty() || password.size() > kTextLimit || ids.empty()) return std::nullopt;
    CS_Control request{kBlockCommand, cutAtCharacter(nickName, kTextLimit), userId, password, {}};
    for (const std::string_view piece : pieces(ids, ';'))
        if (!piece.empty()) request.playerIds.push_back(leadingNumber(piece));
    // Each id takes 4 bytes. Texts and ids may take at most 65523 bytes, which makes a body of at
    // most 65534.
    const bool fits = request.nickName.size() + request.password.size() + 4 * request.playerIds.size() <
                      std::numeric_limits<std::uint16_t>::max() - kFixedBytes;
    if (request.playerIds.empty() || !fits) return std::nullopt;
    return request;
}

// The cast is exact for requests from blockRequest, which has checked the sum. A nickname of 2
// bytes, a password of 6 and two ids give 11 + 2 + 6 + 8 = 27.
std::uint16_t bodyLength(const CS_Control& request) {
    return static_cast<std::uint16_t>(kFixedBytes + request.nickName.size() + request.password.size() +
                                      4 * request.playerIds.size());
}

}  // namespace gamemaster
