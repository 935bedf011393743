#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Image;

// Reads the QR codes in a picture with the zbar decoder: the texts of every code found, in the
// decoder's order, bytes as encoded. Safe on any thread.
class QRCodeReader {
  public:
    static std::vector<std::string> read(const Image& image);
    // Decodes the bytes as a PNG or JPEG first; nothing for bytes that are no picture.
    static std::vector<std::string> readData(const std::vector<std::uint8_t>& bytes);
};

}  // namespace platform
