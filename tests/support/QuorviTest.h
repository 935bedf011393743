#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// Base of every test: a fresh home folder (removed afterwards) with Paths
// pointed at it, the main run loop emptied and on the virtual clock at 0,
// notifications, user defaults and device facts reset, and TZ=Asia/Shanghai.
class QuorviTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the virtual clock, firing what comes due.
    void advance(double seconds);
    // Runs what is ready now.
    void pump();
    // Pumps until the condition holds; false after realTimeoutSeconds of real time.
    bool pumpUntil(const std::function<bool()>& condition, double realTimeoutSeconds = 5.0);
    // Drops the shared user defaults; the next use reads the file again.
    void restartDefaults();

    const std::string& home() const { return home_; }

  private:
    std::string home_;
    std::optional<std::string> savedTZ_;
};
