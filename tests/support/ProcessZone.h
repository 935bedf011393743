#pragma once

#include <stdlib.h>

#include <ctime>

// Puts the process in another time zone ("UTC", "Etc/GMT+12"): dates never depend on it, the
// platform's zone being China time. QuorviTest puts TZ back when the test ends.
inline void setProcessZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
}
