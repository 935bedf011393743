#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WebRequest.h"

namespace platform {

// A <form> of a page as a person meets it: the fields to type into (with the label shown beside
// each), the hidden ones that travel along, and the buttons that send it. Read from the HTML
// alone: no scripts run.
struct WebForm {
    struct Field {
        std::string name;
        std::string type;   // "text", "password", "tel", "hidden", ...
        std::string label;  // its <label>, else its placeholder
        std::string placeholder;
        std::string value;
        bool hidden() const { return type == "hidden"; }
    };
    struct Button {
        std::string name;
        std::string value;
        std::string title;
    };

    std::string action;  // as written; empty sends to the page's own address
    std::string method = "GET";
    std::vector<Field> fields;
    std::vector<Button> buttons;

    // The forms of the HTML in order, entities read, white space of labels and titles collapsed.
    static std::vector<WebForm> formsOf(const std::string& html);
    // The fields URL-encoded as a browser sends them: each named field, then the button pressed.
    std::string encoded(std::optional<size_t> button) const;
    // What sending the form from a page at `base` with that button asks for: a GET carries the
    // fields in the address's query, a POST in its body.
    WebRequest submission(const std::string& base, std::optional<size_t> button) const;

    static std::string urlEncoded(const std::string& text);
};

}  // namespace platform
