#pragma once

#include <string>
#include <string_view>

/// Base64, without line breaks.
std::string EncodeData(const void* bytes, unsigned length);
/// Decodes up to the first character that is not of the alphabet.
std::string ParseData(std::string_view base64);

/// Values as texts that cannot be read at a glance and are bound to their key: under any other key they decode to
/// the empty text. This is no encryption.
class DataSafeUtil {
public:
    DataSafeUtil() = delete;

    static void init() {}  ///< The game never calls it.

    static std::string EncodeWithKey(std::string_view value, std::string_view key);  ///< The game never calls it.
    static std::string EncodeWithKey(const char* value, std::string_view key);       ///< The game never calls it.
    static std::string EncodeWithKey(bool value, std::string_view key);              ///< The game never calls it.
    static std::string EncodeWithKey(int value, std::string_view key);               ///< The game never calls it.
    static std::string EncodeWithKey(long long value, std::string_view key);         ///< The game never calls it.
    static std::string EncodeWithKey(float value, std::string_view key);             ///< The game never calls it.

    static std::string DecodeWithKey(std::string_view tagged, std::string_view key);  ///< The game never calls it.
    static std::string DecodeWithKey(int tagged, std::string_view key);               ///< The game never calls it.
    static std::string DecodeWithKey(long long tagged, std::string_view key);         ///< The game never calls it.
    static std::string DecodeWithKey(float tagged, std::string_view key);             ///< The game never calls it.
};
