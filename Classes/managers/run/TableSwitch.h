#pragma once

/// Calls `operation` with each of these singletons, in order.
template <class... Managers, class Operation>
void forEachManager(Operation operation) {
    (operation(Managers::getInstance()), ...);
}
