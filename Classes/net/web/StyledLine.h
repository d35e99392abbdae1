#pragma once

#include <string>
#include <vector>

class Json;

/// One line of styled text as the services write it, in a JSON object:
/// {"text": "...", "color": "#rrggbb", "fontSize": 18, "align": "left", "bold": true}.
struct StyledLine {
    std::string text;
    std::string color = "#ffffff";
    int fontSize = 18;
    std::string align = "left";  ///< "left", "center"; anything else is right-aligned
    bool bold = false;           ///< outlined in its own colour
};

/// The lines of mails and of server gift packages never say how they are aligned.
using MailFontData = StyledLine;
using GiftPackageFontData = StyledLine;

/// Announcement lines say how they are aligned, and are bold unless they say otherwise.
struct AnnouncementData : StyledLine {
    AnnouncementData() { bold = true; }
};

/// How the members of a line are read: only the literal true makes a line bold, and only a line without "bold" keeps
/// the default.
template <class Line>
Line readStyledLine(const Json& object);

/// The object elements of a JSON array that is itself written as text; no lines when the text holds no array.
template <class Line>
std::vector<Line> readStyledLines(const std::string& jsonText);
