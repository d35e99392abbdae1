/*
 * Formats dates and durations and switches the shader program of sprites.
 */
#include "foundation/SharedApi.h"

#include <fmt/core.h>

#include "engine/render/Program.h"
#include "engine/render/Sprite.h"

namespace {

/// Only sprites have a program of their own.
void setProgram(engine::Node* node, engine::Program* program) {
    // Null and other nodes fail the cast and are left alone.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setProgram(program);
}

}  // namespace

std::string SharedApi::getDateFormartStr(long long time) {
    const std::tm* date = secondsToTm(time);
    // Years count from 1900 and months from 0: 124 and 2 give "2024/03".
    return fmt::format("{:04}/{:02}/{:02}", date->tm_year + 1900, date->tm_mon + 1, date->tm_mday);
}

std::string SharedApi::getTimeFormartStr(int seconds) {
    // Hours do not wrap at 24: 360061 gives "100:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::tm* SharedApi::secondsToTm(long long time) {
    // One shared buffer, so copy the fields before converting again.
    static std::tm fields;
    const std::time_t seconds = time;
    if (!localtime_r(&seconds, &fields)) fields = {};
    return &fields;
}

void SharedApi::addGray(engine::Node* node) { setProgram(node, engine::Program::untinted()); }
void SharedApi::removeGray(engine::Node* node) { setProgram(node, engine::Program::standard()); }
