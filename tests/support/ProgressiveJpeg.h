#pragma once

#include <cstdint>
#include <vector>

// A progressive JPEG of a colour gradient, as libjpeg writes one (ten scans), with its last scan
// written `extraScans` more times before its end: the hostile file a picture reader must refuse
// before it spends seconds on it.
std::vector<std::uint8_t> progressiveJpeg(int width, int height, int extraScans = 0);
