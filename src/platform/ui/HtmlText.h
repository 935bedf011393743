#pragma once

#include <string>

namespace platform {

// What a person reads of a piece of a page: the web view's forms and the console's page print
// read it alike.
class HtmlText {
  public:
    // The common named and numbered entities read ("&amp;" → "&").
    static std::string entities(const std::string& text);
    // Tags dropped, white space collapsed and trimmed, entities read.
    static std::string plain(const std::string& html);
    static std::string lower(std::string text);
};

}  // namespace platform
