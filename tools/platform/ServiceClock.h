#pragma once

#include <optional>
#include <string>

namespace quorvi {

// The stand-in's time: the machine's clock read in the platform's zone (China time, the one the
// application reads), whatever zone the machine is in. Every stamp and time check of the services
// goes through here, never SQLite's 'now' or 'localtime' nor the C library's local time.
class ServiceClock {
  public:
    // Seconds since 1970 UTC, with their fraction.
    static double now();
    // Tests hold the stand-in's now at a moment (seconds since 1970 UTC), such as a few seconds
    // before China midnight; none gives it back to the machine's clock.
    static void pin(std::optional<double> moment);
    // Whole seconds since 1970 UTC.
    static long long seconds();
    // "yyyy-MM-dd HH:mm:ss" of a moment, China time.
    static std::string text(double date);
    static std::string nowText() { return text(now()); }
    // Now to the millisecond, "yyyy-MM-dd HH:mm:ss.SSS": stamps that keep their order within a second.
    static std::string nowPreciseText();
    // Midnight, China time, of the day `days` after the day of `date`.
    static long long midnight(double date, int days);
};

}  // namespace quorvi
