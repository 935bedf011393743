/*
 * Sets a badge's picture and label from whether a refund promise holds, putting 支持 or 不支持 straight
 * before the promise text.
 */
#include "shell/RefundBadge.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

void showRefundBadge(ImageView& image, Label& label, bool supported, const std::string& promise) {
    image.setImage(Image::named(supported ? "support_any_refund.png" : "not_support_any_refund.png"));
    label.setText((supported ? "支持" : "不支持") + promise);
}

}  // namespace quorvi
