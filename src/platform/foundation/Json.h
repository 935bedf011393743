#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Parameters and answers keep their members in insertion order, as the wire
// format signs them exactly as written.
using Json = nlohmann::ordered_json;

}  // namespace platform
