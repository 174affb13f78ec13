/*
 * Checks that `settings::assign` takes a "name=value" text only when the name is declared and the
 * value fits. It answers with an empty text on success and a non-empty one on refusal, which
 * leaves the old value.
 */
#include "engine/io/settings.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Settings, OnlyAValueThatFitsIsTaken)
{
    const Setting mode{"test_mode", "a", "", {"a", "b"}};
    const Setting factor{"test_factor", "1", ""};
    const Setting address{"test_address", "", ""};
    const Setting wait{"test_wait", "15", "", Setting::aboveZero};

    // "-0" equals zero and so is not above it.
    for (const char* bad : {"test_mode=c", "test_mode", "test_factor=fast", "test_factor=nan", "test_nothing=1",
                            "test_wait=0", "test_wait=-0", "test_wait=-3", "test_wait=nan"})
        EXPECT_NE(settings::assign(bad), "") << bad;
    EXPECT_EQ(mode.value(), "a");
    EXPECT_EQ(factor.number(), 1);
    EXPECT_EQ(wait.number(), 15);

    // Only the first "=" divides, so the address keeps its own.
    for (const char* good :
         {"test_mode=b", "test_factor=0.5", "test_factor=-2", "test_address=x?y=z", "test_wait=0.01"})
        EXPECT_EQ(settings::assign(good), "") << good;
    // A default that comes after an assignment does not replace the assigned value.
    settings::setDefault("test_address", "late default");
    EXPECT_TRUE(mode.is("b"));
    EXPECT_EQ(factor.number(), -2);
    EXPECT_EQ(wait.number(), 0.01);
    EXPECT_EQ(address.value(), "x?y=z");
}

} // namespace
} // namespace kestrune
