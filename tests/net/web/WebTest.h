#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "Layer/common/LockViewLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/io/Bridge.h"
#include "engine/io/HttpClient.h"
#include "foundation/CommonUtils.h"
#include "net/web/HttpRequestTimeServerListener.h"
#include "state/GameController.h"
#include "tests/state/StateTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WebPeer.h"

inline constexpr char kJsonType[] = "application/json; charset=utf-8";

struct Results final : HttpRequestTimeServerListener, std::vector<bool> {
    void httpRequestTimeServerCallback(bool success) override { push_back(success); }
    std::function<void(bool)> recorder() {
        return [this](bool result) { push_back(result); };
    }
};

/// A new game whose web services are a loopback peer, with a scene to show what the answers open.
class WebTest : public StateTest {
protected:
    WebTest() {
        engine::bridge::setSetting("requestSigningString", "salt");
        engine::bridge::define(CommonUtils::kPlatformClass, "openUrl",
                               [this](const engine::bridge::Arguments& arguments) {
                                   opened.push_back(arguments.at(0).asString());
                                   return engine::Value();
                               });
        driver.show(engine::Node::create());
    }

    void TearDown() override {
        if (peer.brokenAnswers() == 0) ADD_FAILURE() << "no request met the peer that breaks the protocol";
        StateTest::TearDown();
    }

    /// Long enough for an answer, and for the answer to a request that it sends.
    void settle() { driver.step(3); }
    bool isLocked() const { return driver.find<LockViewLayer>(); }
    TipsLayer* box() const { return driver.find<TipsLayer>(); }

    GameController& state = *GameController::getInstance();
    LogCapture log;
    WebPeer peer;
    Results results;
    std::vector<std::string> opened;
};

/// How a service may fail to answer.
struct Failure {
    const char* name;
    std::optional<WebPeer::Answer> answer;  ///< none refuses the connection; with a breach, the body that it breaks
    std::optional<BadAnswerPeer::Breach> breach = {};

    /// Makes the peer fail so, also on the paths that had answers of their own; a slow or endless answer then outlasts
    /// the read time-out.
    void apply(WebPeer& peer, std::initializer_list<const char*> paths = {}) const {
        if (breach) {
            engine::http::setReadTimeout(0.2f);
            return peer.breakProtocol(*breach, answer->body);
        }
        if (!answer) return peer.stop();
        peer.answerAll(*answer);
        for (const char* path : paths) peer.answer(path, *answer);
        if (answer->delayMilliseconds > 0) engine::http::setReadTimeout(0.05f);
    }
};

/// Answers that break the protocol, each on a body that would be read if it came whole.
inline std::vector<Failure> breachesOf(const std::string& soundBody) {
    using enum BadAnswerPeer::Breach;
    std::vector<Failure> failures;
    for (const auto breach :
         {CutHead, CutBody, LongerLength, ShorterLength, HugeBody, EndlessChunks, BadChunkSize, DeepJson})
        failures.push_back({BadAnswerPeer::nameOf(breach), {{soundBody}}, breach});
    return failures;
}

/// A refused connection, a time-out, a server error, bodies that are no JSON object, and answers that break the
/// protocol.
inline const std::vector<Failure> kFailures = [] {
    std::vector<Failure> failures{
        {"Refused"},
        {"TimedOut", {{R"({"status":0,"data":[],"0":{"type":2}})", 200, 1500}}},
        {"ServerError", {{R"({"error":"internal","message":"the service is down"})", 500}}},
        {"EmptyBody", {{""}}},
        {"BrokenJson", {{R"({"status":0,"da)"}}},
        {"NotAnObject", {{R"([{"status":0}])"}}},
    };
    std::ranges::copy(breachesOf(R"({"status":0,"data":[]})"), std::back_inserter(failures));
    return failures;
}();
