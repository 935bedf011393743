/*
 * Logs a pin's identifier, texts, bubble kind and the names of its product and partner, printing
 * (null) for a missing one.
 */
#include "aroundme/TTAnnotation.h"

#include "model/PartnerInfo.h"
#include "model/QLXProduct.h"
#include "platform/foundation/Log.h"

namespace quorvi {

std::string TTAnnotation::description() const {
    QLOG("identifier = %s", identifier.c_str());
    QLOG("review = %s", review.c_str());
    QLOG("consumption=%s", consumption.c_str());
    QLOG("bubbleType=%d", bubbleType);
    QLOG("product=%s", product ? product->partnerName.value_or("").c_str() : "(null)");
    QLOG("partner=%s", partner ? partner->partnerName.value_or("").c_str() : "(null)");
    // The returned text is fixed and carries none of the fields.
    return "TTAnnotation -- des";
}

}  // namespace quorvi
