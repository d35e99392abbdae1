#pragma once

class Driver;

/// Takes a game that has just been launched on a new save to the town, as a player far into it: every guide step seen,
/// every mode, difficulty and feature open, a seasoned hero, money, and a full bag and warehouse of all kinds of goods.
/// False when the title or the town does not come.
[[nodiscard]] bool startAsVeteran(Driver& driver);
