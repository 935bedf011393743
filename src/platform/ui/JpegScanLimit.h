#pragma once

#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace platform {

// Ends the reading of a JPEG that has more scans than any encoder writes. A progressive file can
// repeat one scan thousands of times in a few hundred KB, and every scan is a pass over the whole
// picture: a small photo would cost seconds of CPU. Past the limit the reader's error exit is
// taken, as for broken data.
struct JpegScanLimit {
    // libjpeg writes ten scans for a progressive colour picture; encoders that tune theirs stay
    // well below this.
    static constexpr int kMaxScans = 100;

    // After jpeg_create_decompress, which clears the reader's hooks; this object must outlive
    // the reading.
    void watch(jpeg_decompress_struct& info);

    jpeg_progress_mgr progress{};
};

}  // namespace platform
