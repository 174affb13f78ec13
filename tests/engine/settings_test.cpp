#include "engine/io/settings.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Settings, OnlyAValueThatFitsIsTaken)
{
    const Setting mode{"test_mode", "a", "", {"a", "b"}};
    const Setting factor{"test_factor", "1", ""};
    const Setting address{"test_address", "", ""};

    for (const char* bad : {"test_mode=c", "test_mode", "test_factor=fast", "test_factor=nan", "test_nothing=1"})
        EXPECT_NE(settings::assign(bad), "") << bad;
    EXPECT_EQ(mode.value(), "a");
    EXPECT_EQ(factor.number(), 1);

    for (const char* good : {"test_mode=b", "test_factor=0.5", "test_address=x?y=z"})
        EXPECT_EQ(settings::assign(good), "") << good;
    settings::setDefault("test_address", "late default");
    EXPECT_TRUE(mode.is("b"));
    EXPECT_EQ(factor.number(), 0.5);
    EXPECT_EQ(address.value(), "x?y=z");
}

} // namespace
} // namespace kestrune
