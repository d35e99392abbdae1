#pragma once

#include "engine/core/Value.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"

/// The list of the more games as the service last sent it: its featured game, of version 3, gives 50 diamonds for
/// its install, and the platform finds it installed. The list still has to be read (`readMoreGameData`).
inline void offerInstalledGameWithBonus() {
    using engine::Value;
    engine::bridge::define(CommonUtils::kPlatformClass, "judgeInstall",
                           [](const engine::bridge::Arguments&) { return Value(true); });
    Value featured = Value::map();
    featured.set("version", Value("3"));
    featured.set("value", Value(50));
    featured.set("picname", Value("pic_moregame_maingame.png"));
    featured.set("identify", Value("game://"));
    featured.set("downloadURL", Value("https://example.org/"));
    Value dictionary = Value::map();
    dictionary.set("1", featured);
    DataController::saveMoreGameData(dictionary);
    DataController::setMoreGameInNetwork(true);
}
