#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"

/// An empty running scene, an empty folder for assets and data, and the errors that were logged. What a test leaves
/// in the engine's lasting state (cached pictures, sheets, tables and figures, preferences read, the clock, the
/// time-outs) is put back as a new process finds it, so that tests run alike alone and one after another.
class StageTest : public testing::Test {
protected:
    StageTest() {
        engine::files::createDirectory(folder);
        engine::files::setAssetRoot(folder);
        engine::files::setWritablePath(folder);
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
        engine::Director::getInstance()->replaceScene(scene);
        frames(1);
    }

    ~StageTest() override {
        engine::Director::getInstance()->shutDown();
        engine::SpriteFrameCache::clear();
        engine::TextureCache::clear();
        engine::Table::forgetAll();
        engine::Skeleton::forgetLoaded();
        engine::preferences::reload();
        engine::http::setConnectTimeout(engine::http::kDefaultConnectSeconds);
        engine::http::setReadTimeout(engine::http::kDefaultReadSeconds);
        engine::clock::useRealTime();
        engine::setLogSink({});
        std::filesystem::remove_all(folder);
    }

    static void frames(int count, float seconds = engine::Director::kFrameSeconds) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->step(seconds);
    }

    engine::Node* addNode(engine::Node* parent = nullptr, int zOrder = 0) {
        auto* node = engine::Node::create();
        (parent ? parent : scene)->addChild(node, zOrder);
        return node;
    }

    /// A callback that adds `word` to the trace.
    std::function<void()> note(std::string word) {
        return [this, word] { trace += word; };
    }

    const std::string folder = testing::TempDir() + "tolm-stage-" + std::to_string(getpid()) + "/";
    engine::Scene* scene = engine::Scene::create();
    std::vector<std::string> errors;
    std::string trace;
};
