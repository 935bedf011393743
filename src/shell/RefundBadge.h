#pragma once

#include <string>

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// One refund promise of a deal as its badge shows it, the same on the deal's page and on its
// order form: the ticked or the crossed picture, and "支持" or "不支持" before the promise.
void showRefundBadge(platform::ImageView& image, platform::Label& label, bool supported, const std::string& promise);

}  // namespace quorvi
