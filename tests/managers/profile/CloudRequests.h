#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/io/Bridge.h"
#include "managers/profile/ZkCloudBridge.h"

/// Takes the place of the host's cloud class: it keeps each request and answers only when told.
struct CloudRequests {
    CloudRequests() {
        for (const char* method : {"signUp", "logIn", "logInWithAttachedUserId", "getPlayers", "saveCurrentPlayer",
                                   "saveFile", "getFile", "deleteFile", "logOut", "clearPlayerCaches"}) {
            engine::bridge::define(zk_cloud::kPlatformClass, method,
                                   [this, method](const engine::bridge::Arguments& a) {
                                       sent.emplace_back(method, a.empty() ? std::string() : a.front().asString());
                                       return engine::Value();
                                   });
        }
    }

    /// The argument of the last request of that method; empty when there was none.
    std::string last(const std::string& method) const {
        for (auto at = sent.rbegin(); at != sent.rend(); ++at)
            if (at->first == method) return at->second;
        return {};
    }
    int count(const std::string& method) const {
        int found = 0;
        for (const auto& [name, json] : sent) found += name == method;
        return found;
    }

    static void answer(const std::string& json) { Java_com_orvane_game_cloud_ZkCloudManager_callbackResult(json); }

    std::vector<std::pair<std::string, std::string>> sent;
};
