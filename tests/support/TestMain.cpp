#include <gtest/gtest.h>

// Every test executable's entry point (linked from the support library).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
