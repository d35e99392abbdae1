#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "foundation/Served.h"

/// Text lookup and the small helpers around it. For new code, `localText` of Text.h is the handier lookup.
class MyUtil {
public:
    MyUtil() = delete;

    // Texts (LocalTexts.cpp, MyUtil.cpp)

    /// The text of an id in the device's language; `id` itself when the table lacks it.
    static const char* getLocalString(const char* id);
    /// The display name of an attribute key, as `AttributeNames` below numbers it; empty for a key that has none.
    static const char* getAttrLocalString(const char* key);
    static std::string getSuffixPath();  ///< the language's part of the text table's file name

    static void string_replace(std::string& text, std::string_view oldText, std::string_view newText);
    static std::string string_replace2(std::string_view source, std::string_view oldText, std::string_view newText,
                                       const char* ignored = nullptr);
    static std::string UrlEncode(std::string_view text);

    static std::string getAdjustedNumberStringB(int count);   ///< "2.15b" from a billion on
    static std::string getAdjustedNumberStringMB(int count);  ///< also "1.23m" from a million on

    // Dotted versions, compared by their first three numbers (MyUtil.cpp)

    static void GetVersion(std::string_view version, int* parts, int count);
    static bool checkToUpdata(std::string_view version, std::string_view other);  ///< `version` is older
    static bool checkToUpdataTable(std::string_view stored, std::string_view running);
    static bool checkToVersionUpgrade(std::string_view stored, std::string_view target);
    static bool checkToLoadIcloudData(std::string_view saveVersion, std::string_view appVersion);  ///< not newer

    // Others (MyUtil.cpp)

    /// Copies a file within the writable directory, database files included. On failure the target stays as it was.
    [[nodiscard]] static bool copyFile(const std::string& sourceName, const std::string& targetName);
    /// One step of the given length from a point toward a target.
    static engine::Vec2 trackingMath(engine::Vec2 from, engine::Vec2 to, float step);
};

/// The text ids of the attributes' display names, which the attribute table serves as the records load; until then no
/// key has a name.
class AttributeNames {
public:
    virtual ~AttributeNames() = default;

    /// 0 for a key without a name.
    virtual int nameTextId(std::string_view /*key*/) { return 0; }
};

inline AttributeNames& attributeNames() { return Served<AttributeNames>::get(); }
inline void serveAttributeNames(AttributeNames* names) { Served<AttributeNames>::serve(names); }
