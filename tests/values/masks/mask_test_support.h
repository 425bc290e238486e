// What the mask tests share: the month, day and size-unit texts served
// through the message callback, and the device's settings put back after
// each test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "frame/text/xstring.h"
#include "tests/platform/text/utf8_text.h"

namespace masks_test {

class MaskTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The text as UTF-8, for readable comparisons.
inline std::string Text(const CXString& text) { return Utf8(std::u16string(text.GetText())); }

}  // namespace masks_test
