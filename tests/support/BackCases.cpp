/*
 * Runs Back cases against the driver: open, check that everything named is there, press, wait,
 * then compare what is left.
 */
#include "tests/support/BackCases.h"

#include <gtest/gtest.h>

#include "tests/support/driver/Driver.h"

namespace {
/// Quicker than any screen's way out.
constexpr float kBetweenPresses = 0.05f;
}  // namespace

void pressBackOnEach(Driver& driver, const std::vector<BackCase>& cases, const std::string& question,
                     const std::function<void()>& before, int presses) {
    for (const BackCase& backCase : cases) {
        SCOPED_TRACE(backCase.what);
        if (before) before();
        backCase.open();
        // An ASSERT inside open() returns only from open(), so the loop has to look for the
        // failure itself.
        if (testing::Test::HasFatalFailure()) return;
        driver.wait(1);
        for (const auto* names : {&backCase.stay, &backCase.gone}) {
            // The names that should close must be seen first; otherwise a misspelt one would pass
            // as closed.
            for (const std::string& name : *names) ASSERT_TRUE(driver.sees(name)) << name << "\n" << driver.tree();
        }
        for (int press = 0; press < presses; ++press) {
            // The pause falls between presses only, so a single press goes straight to the closing
            // wait.
            if (press > 0) driver.wait(kBetweenPresses);
            driver.back();
        }
        driver.wait(backCase.closing);
        for (const std::string& name : backCase.stay) EXPECT_TRUE(driver.sees(name)) << name << " stays";
        for (const std::string& name : backCase.gone) EXPECT_FALSE(driver.sees(name)) << name << " closes";
        EXPECT_FALSE(driver.sees(question)) << "the scene beneath asks: " << question;
        backCase.close();
        if (testing::Test::HasFatalFailure()) return;
    }
}
