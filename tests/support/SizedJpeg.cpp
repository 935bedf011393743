/*
 * Encodes a 40×30 flat grey picture, then inserts padding segments right after its first two
 * bytes. Each segment is two marker bytes, a big-endian length counting itself, and length − 2
 * random bytes.
 */
#include "SizedJpeg.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/ui/Image.h"

std::vector<std::uint8_t> sizedJpeg(size_t size, unsigned seed) {
    std::vector<std::uint8_t> picture = platform::jpegData(
        *platform::Image::fromPixels(40, 30, std::vector<std::uint8_t>(40u * 30u * 4u, 90)), 0.5);
    std::vector<std::uint8_t> padding;
    std::mt19937 random(seed);
    // A segment holds at most 65,533 bytes after its marker and length; one of at least 2 bytes.
    while (picture.size() + padding.size() + 4 <= size) {
        // Capped at 65535. Example: a 600-byte picture and size 100000 give one 65537-byte
        // segment, then length 33861 fills exactly to 100000.
        const size_t length = std::min<size_t>(65535, size - picture.size() - padding.size() - 2);
        padding.insert(padding.end(), {0xFF, 0xFE, static_cast<std::uint8_t>(length >> 8),
                                       static_cast<std::uint8_t>(length & 0xFF)});
        for (size_t i = 2; i < length; ++i) padding.push_back(static_cast<std::uint8_t>(random()));
    }
    picture.insert(picture.begin() + 2, padding.begin(), padding.end());
    return picture;
}
