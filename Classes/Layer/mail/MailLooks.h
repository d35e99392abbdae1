#pragma once

#include <string>

struct MailData;
namespace engine {
class Node;
}

/// What a mail's row and its open page share: the letter icon, the days left and the date, on a picture.

const char* letterIcon(const MailData& mail);
/// The days left at `daysAt` and the date at `dateAt`, both by their lower right corners.
void placeMailDates(engine::Node* picture, const MailData& mail, float daysY, float dateY);
