#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

/// An empty running scene, an empty folder for assets and data, and the errors that were logged.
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
