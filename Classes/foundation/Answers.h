#pragma once

#include <cstddef>

/// Marks a caller that takes a write's answer and deliberately does not act on it, saying why in a word: "transaction"
/// where the transaction around it answers for the write, "loading" where a manager writes as it loads and goes on as
/// the save stands, "retried" where the next start or commit writes it again. Every such place is found by its name.
///
///     notActedOn(sql::run(table.dropSql()), "transaction");
template <class Answer, std::size_t N>
constexpr void notActedOn(const Answer& /*answer*/, const char (&because)[N]) {
    static_assert(N > 1, "say in a word why the answer is not acted on");
    (void)because;
}
