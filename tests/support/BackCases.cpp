#include "tests/support/BackCases.h"

#include <gtest/gtest.h>

#include "tests/support/driver/Driver.h"

void pressBackOnEach(Driver& driver, const std::vector<BackCase>& cases, const std::string& question,
                     const std::function<void()>& before) {
    for (const BackCase& backCase : cases) {
        SCOPED_TRACE(backCase.what);
        if (before) before();
        backCase.open();
        if (testing::Test::HasFatalFailure()) return;
        driver.wait(1);
        for (const auto* names : {&backCase.stay, &backCase.gone}) {
            for (const std::string& name : *names) ASSERT_TRUE(driver.sees(name)) << name << "\n" << driver.tree();
        }
        driver.back();
        driver.wait(backCase.closing);
        for (const std::string& name : backCase.stay) EXPECT_TRUE(driver.sees(name)) << name << " stays";
        for (const std::string& name : backCase.gone) EXPECT_FALSE(driver.sees(name)) << name << " closes";
        EXPECT_FALSE(driver.sees(question)) << "the scene beneath asks: " << question;
        backCase.close();
        if (testing::Test::HasFatalFailure()) return;
    }
}
