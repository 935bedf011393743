#include "platform/ui/JpegScanLimit.h"

namespace platform {

namespace {

// libjpeg calls this before each step of reading the scans, so a scan past the limit is caught
// as soon as its header has been read.
void jpegScanLimitCheck(j_common_ptr info) {
    if (!info->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= JpegScanLimit::kMaxScans) return;
    (*info->err->error_exit)(info);
}

}  // namespace

void JpegScanLimit::watch(jpeg_decompress_struct& info) {
    progress.progress_monitor = &jpegScanLimitCheck;
    info.progress = &progress;
}

}  // namespace platform
