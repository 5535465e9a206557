#include "FuzzSetup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    scrivix::fuzz::setUpProcess(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
