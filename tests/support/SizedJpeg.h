#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A JPEG of a small picture grown to `size` bytes by comment segments filled with random bytes: a
// photo as large as a camera's, quick to make and to check.
std::vector<std::uint8_t> sizedJpeg(size_t size, unsigned seed = 1);
