/*
 * Fills an imbue from a config entry: absent keys keep the current values, and a "des" of "0"
 * means no text.
 */
#include "data/Imbue.h"

#include "foundation/Text.h"

bool Imbue::initData(const engine::Table& entry) {
    if (!entry || entry["im"].stringOr({}) == "-1") return false;
    attribute_ = entry["im"].stringOr(attribute_);
    level = entry["level"].intOr(level);
    rate = entry["rate"].intOr(rate);
    if (const std::string textId = entry["des"].stringOr("0"); textId != "0") des_ = localText(textId);
    return true;
}
