/*
 * Extracts HTML forms from page text with a small tag scanner and turns a form into a URL-encoded
 * GET or POST request. formsOf walks from one '<' to the next, skipping comments, parsing each tag
 * with webFormTagAt and tracking whether a form is open; inputs, textareas and buttons outside an
 * open form are ignored. Labels attach in two passes: wrapping labels during the scan, for= labels
 * by id after it, with the placeholder as the last fallback. submission builds the request from
 * encoded, which escapes each name/value pair with urlEncoded.
 */
#include "platform/ui/WebForm.h"

#include <cctype>
#include <map>

#include "platform/ui/HtmlText.h"

namespace platform {

namespace {

// Names and keys are lower-cased and values entity-decoded; attribute returns empty for a missing
// key, so has tells missing from empty.
struct WebFormTag {
    std::string name;  // lower case, "/form" for a closing tag
    std::map<std::string, std::string> attributes;
    size_t begin = 0;
    size_t end = 0;  // just past '>'
    std::string attribute(const std::string& key) const {
        auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }
    bool has(const std::string& key) const { return attributes.count(key) != 0; }
};

// The tag opening at `at` ('<'), or none when it does not close.
std::optional<WebFormTag> webFormTagAt(const std::string& html, size_t at) {
    WebFormTag tag;
    tag.begin = at;
    size_t i = at + 1;
    auto skipSpace = [&] {
        while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    };
    size_t nameStart = i;
    // The slash stays in the name, so "</FORM>" gives "/form".
    if (i < html.size() && html[i] == '/') ++i;
    while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-')) ++i;
    tag.name = HtmlText::lower(html.substr(nameStart, i - nameStart));
    while (i < html.size()) {
        skipSpace();
        // Text ending before '>' makes the tag unclosed.
        if (i >= html.size()) return std::nullopt;
        if (html[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        // Slashes between attributes, as in "<input ... />", are skipped.
        if (html[i] == '/') {
            ++i;
            continue;
        }
        const size_t keyStart = i;
        while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '=' &&
               html[i] != '>' && html[i] != '/')
            ++i;
        const std::string key = HtmlText::lower(html.substr(keyStart, i - keyStart));
        skipSpace();
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            skipSpace();
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const size_t close = html.find(html[i], i + 1);
                // Quoted values run to the same quote character and may hold spaces or '>'; an
                // unmatched quote makes the whole tag unclosed.
                if (close == std::string::npos) return std::nullopt;
                value = html.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const size_t valueStart = i;
                while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '>') ++i;
                value = html.substr(valueStart, i - valueStart);
            }
        }
        // emplace keeps the first of duplicate attributes.
        if (!key.empty()) tag.attributes.emplace(key, HtmlText::entities(value));
        // An empty key stores nothing, and the extra step keeps the loop moving.
        if (key.empty()) ++i;
    }
    return std::nullopt;
}

// The inner text of the element whose opening tag ends at `from`, up to its closing tag.
std::string webFormInnerText(const std::string& html, const std::string& lowerHtml, size_t from,
                             const std::string& name, size_t* closeEnd) {
    // Searched in the lower-cased copy so "</LABEL>" matches; with no closing tag the text runs to
    // the end.
    size_t close = lowerHtml.find("</" + name, from);
    if (close == std::string::npos) close = html.size();
    const size_t gt = html.find('>', close);
    *closeEnd = gt == std::string::npos ? html.size() : gt + 1;
    return HtmlText::plain(html.substr(from, close - from));
}

}  // namespace

std::vector<WebForm> WebForm::formsOf(const std::string& html) {
    std::vector<WebForm> forms;
    const std::string lowerHtml = HtmlText::lower(html);
    std::map<std::string, std::string> labelsFor;  // <label for=ID>
    struct Wrapping {
        std::string text;
        size_t end;
    };
    std::vector<Wrapping> wrappingLabels;  // <label>text <input></label>
    std::vector<std::pair<size_t, size_t>> fieldIds;  // (form, field) of fields with an id
    std::vector<std::string> ids;
    bool inForm = false;

    size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos) {
        if (html.compare(at, 4, "<!--") == 0) {
            const size_t end = html.find("-->", at);
            // An unclosed comment ends the scan.
            at = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        const std::optional<WebFormTag> tag = webFormTagAt(html, at);
        // The first unclosed tag stops the whole scan; forms found so far are kept.
        if (!tag) break;
        at = tag->end;
        if (tag->name == "form") {
            WebForm form;
            form.action = tag->attribute("action");
            // Only "post" in any case gives POST; anything else, missing included, gives GET.
            form.method = HtmlText::lower(tag->attribute("method")) == "post" ? "POST" : "GET";
            forms.push_back(std::move(form));
            // A second <form> without a closing tag just starts a new form that later fields join.
            inForm = true;
        } else if (tag->name == "/form") {
            inForm = false;
        } else if (tag->name == "label") {
            size_t end = 0;
            // The scan doesn't jump past the label, so fields inside it are still read.
            const std::string text = webFormInnerText(html, lowerHtml, tag->end, "label", &end);
            if (tag->has("for")) {
                // A later label for the same id replaces an earlier one.
                labelsFor[tag->attribute("for")] = text;
            } else {
                // The label's own words, before the field it holds.
                const size_t field = lowerHtml.find("<input", tag->end);
                // "<label>Name <input name=n></label>" gives "Name"; with no input before the
                // label's end its whole text is used.
                const std::string words =
                    field != std::string::npos && field < end ? HtmlText::plain(html.substr(tag->end, field - tag->end))
                                                              : text;
                wrappingLabels.push_back(Wrapping{words, end});
            }
        } else if (inForm && tag->name == "input") {
            // inForm is set only after a form is pushed, so forms.back() has a form here; a
            // missing type means "text".
            const std::string type = tag->has("type") ? HtmlText::lower(tag->attribute("type")) : "text";
            if (type == "submit" || type == "image") {
                const std::string value = tag->attribute("value");
                // Submit and image inputs become buttons; an empty value gets a fixed default
                // title.
                forms.back().buttons.push_back(Button{tag->attribute("name"), value, value.empty() ? "提交" : value});
            } else if (type != "button" && type != "reset" && type != "file") {
                Field field{tag->attribute("name"), type, "", tag->attribute("placeholder"), tag->attribute("value")};
                for (const Wrapping& wrapping : wrappingLabels)
                    if (at <= wrapping.end) field.label = wrapping.text;
                if (tag->has("id")) {
                    // The position is kept because a for= label may come later; fieldIds and ids
                    // stay in step by index.
                    fieldIds.emplace_back(forms.size() - 1, forms.back().fields.size());
                    ids.push_back(tag->attribute("id"));
                }
                forms.back().fields.push_back(std::move(field));
            }
        } else if (inForm && tag->name == "textarea") {
            size_t end = 0;
            Field field{tag->attribute("name"), "textarea", "", tag->attribute("placeholder"), ""};
            const size_t close = lowerHtml.find("</textarea", tag->end);
            // The value is the raw text up to the closing tag with only entities decoded, keeping
            // line breaks and markup as text.
            field.value = HtmlText::entities(html.substr(tag->end, (close == std::string::npos ? html.size() : close) - tag->end));
            webFormInnerText(html, lowerHtml, tag->end, "textarea", &end);
            if (tag->has("id")) {
                fieldIds.emplace_back(forms.size() - 1, forms.back().fields.size());
                ids.push_back(tag->attribute("id"));
            }
            forms.back().fields.push_back(std::move(field));
            // Jumping past the closing tag keeps text inside the textarea from being read as tags.
            at = end;
        } else if (inForm && tag->name == "button") {
            size_t end = 0;
            const std::string title = webFormInnerText(html, lowerHtml, tag->end, "button", &end);
            // A button without a type submits; other types add nothing but their content is still
            // skipped.
            const std::string type = tag->has("type") ? HtmlText::lower(tag->attribute("type")) : "submit";
            if (type == "submit") forms.back().buttons.push_back(Button{tag->attribute("name"), tag->attribute("value"), title});
            at = end;
        }
    }
    // for= labels are applied after the scan, overriding wrapping labels.
    for (size_t i = 0; i < fieldIds.size(); ++i) {
        auto label = labelsFor.find(ids[i]);
        if (label != labelsFor.end()) forms[fieldIds[i].first].fields[fieldIds[i].second].label = label->second;
    }
    for (WebForm& form : forms)
        for (Field& field : form.fields)
            if (field.label.empty()) field.label = field.placeholder;
    return forms;
}

std::string WebForm::urlEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Unreserved characters pass, a space becomes '+', other bytes become upper-case %XX: "a
        // b&" gives "a+b%26", UTF-8 "é" gives "%C3%A9".
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string WebForm::encoded(std::optional<size_t> button) const {
    std::string out;
    auto add = [&out](const std::string& name, const std::string& value) {
        // Nameless fields and buttons are left out.
        if (name.empty()) return;
        if (!out.empty()) out += '&';
        out += urlEncoded(name) + "=" + urlEncoded(value);
    };
    for (const Field& field : fields) add(field.name, field.value);
    // The clicked button's pair comes last, only for an index in range: q="x y" with button go=1
    // gives "q=x+y&go=1".
    if (button && *button < buttons.size()) add(buttons[*button].name, buttons[*button].value);
    return out;
}

WebRequest WebForm::submission(const std::string& base, std::optional<size_t> button) const {
    // An empty action submits to the base URL itself.
    std::string url = action.empty() ? base : WebRequest::resolve(action, base);
    // Any fragment is dropped before data is added.
    if (const size_t hash = url.find('#'); hash != std::string::npos) url.erase(hash);
    WebRequest request;
    if (method == "POST") {
        request.url = url;
        request.method = "POST";
        request.body = encoded(button);
        return request;
    }
    // For GET the form data replaces any existing query: ".../s?old=1" becomes ".../s?q=x"; with
    // no named pairs no '?' is added.
    if (const size_t query = url.find('?'); query != std::string::npos) url.erase(query);
    const std::string fields = encoded(button);
    request.url = fields.empty() ? url : url + "?" + fields;
    return request;
}

}  // namespace platform
