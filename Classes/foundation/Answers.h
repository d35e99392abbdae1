#pragma once

#include <string_view>

namespace answers {

/// The words that say why an answer is not acted on, each for one kind of place:
///
/// - "transaction": the transaction around it answers for the write;
/// - "loading": a manager writes as it loads, and goes on as the save stands;
/// - "retried": the next start or commit writes it again;
/// - "memory": it only changes what a run holds in memory, which waits for the run's commit;
/// - "told": the player has been told already;
/// - "unchanged": the save still holds what memory was put back to;
/// - "logged": a write kept on its own without telling the player is lost but for its line in the log;
/// - "judged": a test judges what happened by what the save and memory hold afterwards, not by the answer.
inline constexpr std::string_view kReasons[] = {"transaction", "loading",   "retried", "memory",
                                                "told",        "unchanged", "logged",  "judged"};

/// Never defined as a constant: a word outside `kReasons` calls it, which stops the build there.
void reasonIsNotOneOfTheAnswersWords(std::string_view word);

/// One of `kReasons`, checked as the program is compiled.
class Reason {
public:
    consteval Reason(const char* word) : word_(word) {  // NOLINT(google-explicit-constructor): written as a word
        for (const std::string_view known : kReasons) {
            if (known == word_) return;
        }
        reasonIsNotOneOfTheAnswersWords(word_);
    }
    constexpr std::string_view word() const { return word_; }

private:
    std::string_view word_;
};

}  // namespace answers

/// Marks a caller that takes an answer and deliberately does not act on it, saying why in one of the words of
/// `answers::kReasons`; a search for the word finds every such place, and the build refuses any other word.
///
///     notActedOn(sql::run(table.dropSql()), "transaction");
template <class Answer>
constexpr void notActedOn(const Answer& /*answer*/, answers::Reason /*because*/) {}
