#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "foundation/Text.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// Random draws, the stored text forms of points and lists, and splitting and joining.
class XqUtils {
public:
    XqUtils() = delete;

    // Random numbers (XqUtils.cpp)

    static int getRandomInt(int min, int max);  ///< both ends included; `min` when max <= min
    /// At most `count` elements in draw order, each position drawn once.
    static std::vector<int> getRandomNums(std::vector<int> pool, int count);
    static std::vector<int> getRandomNums(int first, int end, int count);  ///< `end` excluded
    static engine::Vec2 getRandomVec(const engine::Rect& area);            ///< whole coordinates

    // Formatting

    template <class... Arguments>
    static std::string formatString(std::string_view pattern, const Arguments&... arguments) {
        return formatText(pattern, arguments...);
    }
    template <class... Arguments>
    static std::string format(std::string_view pattern, const Arguments&... arguments) {
        return formatText(pattern, arguments...);
    }
    static std::string int2Str(int number) { return std::to_string(number); }  ///< The game never calls it.

    // Tiles (XqUtils.cpp)

    static engine::Vec2 convertCoordinateToPosition(engine::Vec2 coordinate, engine::Size tile);  ///< its centre
    static engine::Vec2 convertPositionToCoord(engine::Vec2 position, engine::Size tile);  ///< The game never calls it.

    // Stored forms: "(x,y)", "(x,y,width,height)", "1,2,3" and "(x,y)|(x,y)", all in whole numbers (XqUtils.cpp)

    static std::string vec2String(engine::Vec2 point);
    static std::string rect2String(const engine::Rect& rect);
    static std::string intVecToString(const std::vector<int>& numbers);
    static std::string vec2VectorToString(const std::vector<engine::Vec2>& points);

    static std::string SQLSafeString(std::string_view text);                               ///< The game never calls it.
    static std::string vec2StringForSQL(engine::Vec2 point);                               ///< The game never calls it.
    static std::string rect2StringForSQL(const engine::Rect& rect);                        ///< The game never calls it.
    static std::string intVecToStringForSQL(const std::vector<int>& numbers);              ///< The game never calls it.
    static std::string vec2VectorToStringForSQL(const std::vector<engine::Vec2>& points);  ///< The game never calls it.

    static engine::Vec2 stringToVec(std::string_view text);
    static engine::Size stringToSize(std::string_view text);
    static engine::Rect string2Rect(std::string_view text);  ///< "()" gives (-1, -1, 0, 0)
    static std::vector<int> stringToIntVec(std::string_view text);
    static std::vector<engine::Vec2> stringToVec2Vector(std::string_view text);

    // Splitting and cutting (XqUtils.cpp)

    /// Keeps empty parts, except a last one.
    static std::vector<std::string> split(std::string_view text, char separator);
    /// The game never calls it.
    static std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& parts);
    /// Keeps every empty part.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separator);
    static std::string combine(const std::vector<std::string>& parts, char separator);

    static std::size_t findCutPosition(std::string_view text, std::size_t byteLimit);
    /// Cuts a text of `byteLimit` bytes or more on a whole character, leaving room for a three-byte ellipsis.
    static bool trimStringAsUTF8(std::string& text, std::size_t byteLimit);

    // Others (NodePictures.cpp, XqUtils.cpp)

    static std::string getWeekNumberOfYear(
        const std::time_t* time);         ///< local time, weeks begin on Monday; the game never calls it
    static std::tm* getCurrentLocalTM();  ///< The game never calls it.
    static engine::Sprite* createSpriteFromNode(engine::Node* node);  ///< The game never calls it.
};
