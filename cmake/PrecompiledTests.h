/* Adds the test headers, setting the macro before GoogleTest reads it. */
#define GTEST_HAS_PTHREAD 1

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
