#pragma once

#include <cstddef>
#include <string>

namespace quorvi {

// The operating system's random source, for keys and codes nobody may guess: no generator of ours
// is seeded, so no code handed out tells anything of the next one.
class OsRandom {
  public:
    // Fills the bytes; aborts when the system has no randomness to give.
    static void fill(unsigned char* bytes, size_t count);
    // count decimal digits, each as likely as any other.
    static std::string digits(size_t count);
    // A number of count digits (digits() not starting with 0), so it reads the same as text or as a number.
    static std::string number(size_t count);
};

}  // namespace quorvi
