// The looks screen's filters, in the key-value store: flags "0" or "1" joined by ";", three for the rarities and two
// for owned and not owned.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr Setting<std::string> kFashionFilterRare{"KEY_FASHION_FILTER_RARE", "1;1;1", Flush::Now};
constexpr Setting<std::string> kFashionFilterPossessCondition{"KEY_FASHION_POSSESS_CONDITION", "1;1", Flush::Now};

}  // namespace

std::string DataController::getFashionFilterRare() { return kFashionFilterRare.get(); }
void DataController::setFashionFilterRare(const std::string& value) { kFashionFilterRare.set(value); }
std::string DataController::getFashionFilterPossessCondition() { return kFashionFilterPossessCondition.get(); }
void DataController::setFashionFilterPossessCondition(const std::string& value) {
    kFashionFilterPossessCondition.set(value);
}
