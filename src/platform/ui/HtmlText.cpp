/*
 * Reduces HTML fragments to readable text: plain strips tags and collapses white space, then
 * entities replaces a fixed table of entity spellings in one left-to-right pass.
 */
#include "platform/ui/HtmlText.h"

#include <cctype>
#include <utility>

namespace platform {

std::string HtmlText::entities(const std::string& text) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            // Unknown entities such as "&copy;" pass through unchanged, and replacements are not
            // rescanned: "&amp;lt;" becomes "&lt;".
            for (const auto& [entity, character] : kEntities) {
                const std::string name = entity;
                if (text.compare(i, name.size(), name) == 0) {
                    out += character;
                    i += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

std::string HtmlText::plain(const std::string& html) {
    std::string out;
    bool inTag = false, space = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A run of white space becomes one pending space, written only before the next visible
            // character, so leading and trailing space vanish; "a<br>b" joins to "ab", since tags
            // add no space.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return entities(out);
}

std::string HtmlText::lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace platform
