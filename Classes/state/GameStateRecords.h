#pragma once

#include "foundation/StateRecords.h"

/// The game-state object's answers to the foundation: the columns behind `DataController`'s records, and the sound
/// switch. The game-state object serves them as it is made (GameStateRecords.cpp).
class GameStateRecords : public StateRecords {
public:
    static void serve();

    std::int64_t number(StateRecord record) override;
    std::optional<std::int64_t> knownNumber(StateRecord record) override;
    [[nodiscard]] bool setNumber(StateRecord record, std::int64_t value) override;
    std::string text(StateRecord record) override;
    [[nodiscard]] bool setText(StateRecord record, const std::string& literal) override;
    bool soundOn() override;
};
