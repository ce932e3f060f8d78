#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace Korvanth::Testing;

TEST (Layout, HasAllParameters)
{
    EXPECT_EQ (Rig().processor->getParameters().size(), 13364);
}
