#pragma once

/// Calls `operation` with each of these singletons, in order.
template <class... Managers, class Operation>
void forEachManager(Operation operation) {
    (operation(Managers::getInstance()), ...);
}

template <class... Managers>
void initTablesOf() {
    forEachManager<Managers...>([](auto* manager) { manager->initTable(); });
}

/// Points every manager that takes part in a run at its run tables, or back at its permanent ones.
void switchManagersToRunTables(bool on);
/// While this is off, the managers' changes wait in memory for the next commit.
void switchManagersToWriteThrough(bool on);
