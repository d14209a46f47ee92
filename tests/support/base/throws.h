#pragma once

#include <gmock/gmock.h>

#include "base/error.h"

/// Expects a statement to fail with an error of the kind whose message contains the text.
#define EXPECT_ERROR(statement, Kind, text) \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<Kind>(::testing::HasSubstr(text)))
