/*
 * Routes the platform's JSON answers to the callback waiting for that kind of request. The method
 * name inside the answer is looked up in a table of slots, and an answer whose name is missing or
 * not in the table reaches no callback.
 */
#include "foundation/CloudAnswerSlots.h"

#include <utility>

#include "foundation/Json.h"

namespace {

constexpr std::pair<const char*, CloudAnswerSlots::Slot CloudAnswerSlots::*> kSlotsByMethod[] = {
    {"signUp", &CloudAnswerSlots::signUp},
    {"logIn", &CloudAnswerSlots::logIn},
    {"logInWithAttachedUserId", &CloudAnswerSlots::logIn},
    {"getPlayers", &CloudAnswerSlots::getPlayers},
    {"saveFile", &CloudAnswerSlots::saveFile},
    {"getFile", &CloudAnswerSlots::getFile},
    {"deleteFile", &CloudAnswerSlots::deleteFile},
};

}  // namespace

CloudAnswerSlots& CloudAnswerSlots::shared() {
    static CloudAnswerSlots slots;
    return slots;
}

// A copy is called, because a callback may fill its own slot with the next request.
void CloudAnswerSlots::deliver(const std::string& json) const {
    const std::optional<std::string> answered = Json::parse(json)["methodName"].asString();
    for (const auto& [method, slot] : kSlotsByMethod) {
        if (answered != method) continue;
        if (const Slot callback = this->*slot) callback(json);
    }
}

void CloudAnswerSlots::deliverProgress(int progress) const {
    if (const auto callback = fileProgress) callback(progress);
}
