/*
 * Finds a relic's goods and price by matching the text's first two fields against the table's
 * rows.
 */
#include "managers/events/RelicOffer.h"

#include <vector>

#include "state/GameController.h"

RelicOffer RelicOffer::of(const std::string& relicText, const engine::Table& relicTable) {
    RelicOffer offer;
    const std::vector<std::string> fields = GameController::split(relicText, ";");
    // Any other number of fields gives the default offer: no goods, price 100.
    if (fields.size() != 3) return offer;
    for (const engine::Table row : relicTable) {
        if (row["mode"].asString() != fields[0] || row["layerLimit"].asString() != fields[1]) continue;
        offer.rewards = row["Rewards"].asString();
        offer.price = row["Coupon"].intOr(offer.price);
        break;
    }
    return offer;
}
