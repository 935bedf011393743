/*
 * Paints an RGB gradient and has libjpeg compress it into memory as a progressive JPEG. It then
 * copies the last scan, from the final start-of-scan marker to just before the two-byte
 * end-of-image marker, `extraScans` more times ahead of that end marker.
 */
#include "support/ProgressiveJpeg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

std::vector<std::uint8_t> progressiveJpeg(int width, int height, int extraScans) {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            // The std::max guards a width or height of 1 against division by zero. For width 3, x
            // = 2 gives 2 * 255 / 2 = 255. Blue wraps every 256.
            pixel[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            pixel[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            pixel[2] = static_cast<std::uint8_t>((x + y) % 256);
        }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer, jpeg_mem_dest has libjpeg allocate the output with malloc, so it is
    // released with std::free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space is set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    // This replaces the default single-scan script, so it has to follow jpeg_set_defaults.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each row starts next_scanline * width * 3 bytes in.
        JSAMPROW row = &rgb[static_cast<size_t>(info.next_scanline) * width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied out before the library's buffer is freed.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);

    // The last scan runs from the last start-of-scan marker (never found inside coded data) to
    // the end-of-image marker.
    const std::uint8_t startOfScan[] = {0xFF, 0xDA};
    const auto last = std::find_end(bytes.begin(), bytes.end(), std::begin(startOfScan), std::end(startOfScan));
    // The final two bytes are the end-of-image marker, kept out of the copied scan.
    const std::vector<std::uint8_t> scan(last, bytes.end() - 2);
    std::vector<std::uint8_t> hostile(bytes.begin(), bytes.end() - 2);
    // When extraScans is 0 or less, the result is libjpeg's file unchanged. With 2, it is the
    // body, the scan twice more, then the end marker.
    for (int i = 0; i < extraScans; ++i) hostile.insert(hostile.end(), scan.begin(), scan.end());
    hostile.insert(hostile.end(), bytes.end() - 2, bytes.end());
    return hostile;
}
