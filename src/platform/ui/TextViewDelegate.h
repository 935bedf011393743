#pragma once

#include <string>

#include "platform/foundation/TextRange.h"

namespace platform {

class TextView;

// Every operation is optional: the defaults allow everything.
class TextViewDelegate {
  public:
    virtual ~TextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) {}
    // range is in UTF-16 units of the current text; text replaces it ("" deletes, "\n" is return).
    virtual bool shouldChangeTextInRange(TextView&, TextRange, const std::string&) { return true; }
    // After each change the user made (not after setText).
    virtual void textViewDidChange(TextView&) {}
};

}  // namespace platform
