/*
 * Reads styled lines from JSON into StyledLine or AnnouncementData. readStyledLines parses the
 * text and hands each object element to readStyledLine, skipping other elements. A line starts
 * with its type's defaults, and text, colour and size replace them only when present in the
 * expected form.
 */
#include "net/web/StyledLine.h"

#include <type_traits>

#include "foundation/Json.h"

template <class Line>
Line readStyledLine(const Json& object) {
    Line line;
    if (const auto text = object["text"].asString()) line.text = *text;
    if (const auto color = object["color"].asString()) line.color = *color;
    if (const auto size = object["fontSize"].asInt()) line.fontSize = *size;
    // For a plain StyledLine an "align" in the JSON is ignored and "left" stays.
    if constexpr (std::is_same_v<Line, AnnouncementData>) {
        if (const auto align = object["align"].asString()) line.align = *align;
    }
    if (const Json bold = object["bold"]) line.bold = bold.asBool().value_or(false);
    return line;
}

template <class Line>
std::vector<Line> readStyledLines(const std::string& jsonText) {
    std::vector<Line> lines;
    for (const Json& element : Json::parse(jsonText).elements()) {
        if (element.isObject()) lines.push_back(readStyledLine<Line>(element));
    }
    return lines;
}

// The template bodies are visible only here, so another line type needs its own instantiations to
// link.
template StyledLine readStyledLine<StyledLine>(const Json&);
template AnnouncementData readStyledLine<AnnouncementData>(const Json&);
template std::vector<StyledLine> readStyledLines<StyledLine>(const std::string&);
template std::vector<AnnouncementData> readStyledLines<AnnouncementData>(const std::string&);
