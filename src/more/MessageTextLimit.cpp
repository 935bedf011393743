/*
 * Applies the length rule to both text views and text fields through one shared check counted in
 * UTF-16 units.
 */
#include "more/MessageTextLimit.h"

#include "platform/foundation/Utf16.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

using namespace platform;

namespace quorvi {

bool MessageTextLimit::allows(std::string_view current, TextRange range, std::string_view replacement,
                              std::size_t most) {
    const auto proposed = Utf16::replace(current, range, replacement);
    // A change the replacement cannot apply is refused.
    if (!proposed) return false;
    const std::size_t after = Utf16::length(*proposed);
    // At 500 units, typing one more makes 501 and is refused. A text of 510 units losing five
    // passes, because 505 ≤ 510.
    return after <= most || after <= Utf16::length(current);
}

bool MessageTextLimit::shouldChangeTextInRange(TextView& textView, TextRange range, const std::string& text) {
    return allows(textView.text(), range, text);
}

bool MessageTextLimit::shouldChangeCharactersInRange(TextField& textField, TextRange range, const std::string& string) {
    return allows(textField.text(), range, string);
}

}  // namespace quorvi
