#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// For headers that only pass answers and parameters by reference; Json.h has the whole type.
using Json = nlohmann::ordered_json;

}  // namespace platform
