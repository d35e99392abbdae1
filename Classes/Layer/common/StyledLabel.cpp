/*
 * Builds a label from a styled line, using one converted colour for both text and outline; a wrap
 * of zero or less sets no maximum width.
 */
#include "Layer/common/StyledLabel.h"

#include "engine/text/Label.h"
#include "net/web/AnnouncementManager.h"
#include "widgets/Builders.h"

using namespace engine;

Label* styledLabel(const StyledLine& line, float size, float wrap) {
    const Color color = AnnouncementManager::transformation16ForColor3B(line.color);
    Label* label = systemLabel(line.text, size, color, Label::kDefaultFont);
    if (line.bold) label->enableOutline(color, 1);
    if (wrap > 0) label->setMaxLineWidth(wrap);
    return label;
}
