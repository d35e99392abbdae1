/*
 * Turns values into Base64 text that carries its key, and back. Encoding puts the key between two
 * # signs in front of the value; decoding checks for that tag and strips it. The typed overloads
 * make text of their value and hand it to the string versions.
 */
#include "foundation/DataSafeUtil.h"

#include <fmt/core.h>
#include <openssl/evp.h>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The closing # keeps one key from matching a longer one: "#gold#" is no prefix of "#gold2#5".
std::string tagOf(std::string_view key) { return fmt::format("#{}#", key); }

}  // namespace

std::string EncodeData(const void* bytes, unsigned length) {
    // EVP_EncodeBlock writes four characters for every three bytes begun, then a terminating null,
    // which needs the extra place. Four bytes reserve 9 and return 8, and the resize drops the
    // null.
    std::string base64((length + 2) / 3 * 4 + 1, '\0');
    base64.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                  static_cast<const unsigned char*>(bytes), static_cast<int>(length)));
    return base64;
}

std::string ParseData(std::string_view base64) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : base64.substr(0, base64.find_first_not_of(kAlphabet))) {
        bits = bits << 6 | static_cast<unsigned>(kAlphabet.find(letter));
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // The cast keeps the low eight bits, so older bits left above them do no harm. "QQ=="
        // gives 16 and 16, thus 1040 >> 4 = 65, the letter A; the last four bits are dropped.
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

std::string DataSafeUtil::EncodeWithKey(std::string_view value, std::string_view key) {
    const std::string tagged = tagOf(key).append(value);
    return EncodeData(tagged.data(), static_cast<unsigned>(tagged.size()));
}

std::string DataSafeUtil::DecodeWithKey(std::string_view tagged, std::string_view key) {
    const std::string decoded = ParseData(tagged), tag = tagOf(key);
    // A stored empty value and a wrong key both give the empty text, so callers cannot tell them
    // apart.
    return decoded.starts_with(tag) ? decoded.substr(tag.size()) : "";
}

std::string DataSafeUtil::EncodeWithKey(const char* value, std::string_view key) {
    return EncodeWithKey(std::string_view(value), key);
}
std::string DataSafeUtil::EncodeWithKey(bool value, std::string_view key) {
    // The literals pick the const char* overload. Without it they would convert to bool before
    // string_view, and this method would call itself endlessly.
    return EncodeWithKey(value ? "1" : "0", key);
}
std::string DataSafeUtil::EncodeWithKey(int value, std::string_view key) {
    return EncodeWithKey(std::to_string(value), key);
}
std::string DataSafeUtil::EncodeWithKey(long long value, std::string_view key) {
    return EncodeWithKey(std::to_string(value), key);
}
std::string DataSafeUtil::EncodeWithKey(float value, std::string_view key) {
    return EncodeWithKey(fmt::format("{:f}", value), key);
}

std::string DataSafeUtil::DecodeWithKey(int tagged, std::string_view key) {
    return DecodeWithKey(std::to_string(tagged), key);
}
std::string DataSafeUtil::DecodeWithKey(long long tagged, std::string_view key) {
    return DecodeWithKey(std::to_string(tagged), key);
}
std::string DataSafeUtil::DecodeWithKey(float tagged, std::string_view key) {
    return DecodeWithKey(fmt::format("{:f}", tagged), key);
}
