#include "app/PageLinks.h"

#include <cctype>
#include <memory>

#include "app/CommandError.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/WebView.h"

namespace quorvi {

namespace {

std::string pageLinksLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string pageLinksEntities(const std::string& text) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : kEntities) {
            const std::string name = entity;
            if (text.compare(i, name.size(), name) == 0) {
                out += character;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// Tags dropped, white space collapsed and trimmed.
std::string pageLinksPlain(const std::string& html) {
    std::string out;
    bool inTag = false, space = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return pageLinksEntities(out);
}

// The value of the href attribute of an <a ...> tag, quoted or not.
std::string pageLinksHref(const std::string& tag) {
    const std::string lower = pageLinksLower(tag);
    size_t at = lower.find("href");
    while (at != std::string::npos) {
        size_t i = at + 4;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const size_t end = tag.find(tag[i], i + 1);
                return tag.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            }
            size_t end = i;
            while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '>') ++end;
            return tag.substr(i, end - i);
        }
        at = lower.find("href", at + 4);
    }
    return "";
}

std::shared_ptr<platform::WebView> pageLinksWebView(platform::UiDriver& driver) {
    auto views = driver.findAll(platform::By::className("WebView"));
    if (views.empty()) throw CommandError("no web page is on screen");
    return std::dynamic_pointer_cast<platform::WebView>(views.back());
}

}  // namespace

std::vector<PageLinks::Link> PageLinks::linksOf(const std::string& html) {
    std::vector<Link> links;
    const std::string lower = pageLinksLower(html);
    size_t at = 0;
    while ((at = lower.find("<a", at)) != std::string::npos) {
        const char after = at + 2 < lower.size() ? lower[at + 2] : '\0';
        if (after != '>' && !std::isspace(static_cast<unsigned char>(after))) {
            at += 2;
            continue;
        }
        const size_t tagEnd = lower.find('>', at);
        if (tagEnd == std::string::npos) break;
        const size_t close = lower.find("</a", tagEnd);
        const std::string href = pageLinksHref(html.substr(at, tagEnd - at));
        const std::string text =
            pageLinksPlain(html.substr(tagEnd + 1, (close == std::string::npos ? html.size() : close) - tagEnd - 1));
        if (!href.empty()) links.push_back(Link{pageLinksEntities(href), text});
        at = close == std::string::npos ? html.size() : close;
    }
    return links;
}

std::string PageLinks::run(platform::UiDriver& driver, const std::string& which) {
    auto webView = pageLinksWebView(driver);
    if (!webView) throw CommandError("no web page is on screen");
    const std::vector<Link> links = linksOf(webView->pageHTML());
    if (which.empty()) {
        if (links.empty()) return "the page has no links";
        std::string list;
        for (size_t i = 0; i < links.size(); ++i)
            list += std::to_string(i + 1) + " " + links[i].text + " -> " + links[i].address + "\n";
        list.pop_back();
        return list;
    }
    const Link* chosen = nullptr;
    bool number = !which.empty();
    for (char c : which) number = number && std::isdigit(static_cast<unsigned char>(c));
    if (number) {
        const size_t n = std::stoul(which);
        if (n >= 1 && n <= links.size()) chosen = &links[n - 1];
    }
    for (size_t i = 0; !chosen && i < links.size(); ++i)
        if (links[i].text == which) chosen = &links[i];
    if (!chosen) {
        for (const Link& link : links) {
            if (link.text.find(which) == std::string::npos) continue;
            if (chosen) throw CommandError("several links of the page show \"" + which + "\"");
            chosen = &link;
        }
    }
    if (!chosen) throw CommandError("no link of the page shows \"" + which + "\"");
    webView->tapLink(chosen->address);
    return "";
}

}  // namespace quorvi
