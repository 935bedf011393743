#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/TextRange.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextViewDelegate.h"

namespace quorvi {

// The delegate of the text boxes that write a message (feedback, a reply, the three parts of a
// tip-off): what the customer types stays within kMaxLength UTF-16 units, counted as the phone
// counts them. A change that would make a text longer than that is refused whole; one that does
// not lengthen it always passes. The letter service refuses longer messages.
class MessageTextLimit : public platform::TextViewDelegate, public platform::TextFieldDelegate {
  public:
    static constexpr std::size_t kMaxLength = 500;

    // Whether replacing the range of the current text by the replacement keeps it within `most`,
    // or does not lengthen it.
    static bool allows(std::string_view current, platform::TextRange range, std::string_view replacement,
                       std::size_t most = kMaxLength);

    bool shouldChangeTextInRange(platform::TextView& textView, platform::TextRange range,
                                 const std::string& text) override;
    bool shouldChangeCharactersInRange(platform::TextField& textField, platform::TextRange range,
                                       const std::string& string) override;
};

}  // namespace quorvi
