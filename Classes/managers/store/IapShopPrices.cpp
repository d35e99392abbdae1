/*
 * Serves the currency price table, loading its plist on every call.
 */
#include "engine/core/Table.h"
#include "managers/store/IapShopDataManage.h"

engine::Table IapShopDataManage::getPriceLevel() const { return engine::Table::load("priceLevel.plist"); }
