/*
 * Reads the HTML of the last web view on screen and turns it into lines for the console, or acts
 * on it. PageLinks::run finds the view and collects its links with linksOf. With no argument it
 * prints the page's text, its numbered links and its forms, or a one-line-a-block summary when
 * there are more than twenty links. Otherwise it fills a field, submits a form or taps a link.
 * Fields, buttons and links are each matched whole first, then by the one label or text containing
 * the words, and none or several matches throw CommandError.
 */
#include "app/PageLinks.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "app/CommandError.h"
#include "platform/testing/NameMatch.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/HtmlText.h"
#include "platform/ui/WebForm.h"
#include "platform/ui/WebView.h"

namespace quorvi {

namespace {

// The value of the href attribute of an <a ...> tag, quoted or not.
std::string pageLinksHref(const std::string& tag) {
    // The search runs in a lowercased copy so "HREF" matches too, but the value is cut from `tag`
    // itself so the address keeps its case.
    const std::string lower = platform::HtmlText::lower(tag);
    size_t at = lower.find("href");
    while (at != std::string::npos) {
        // Four is the length of "href". In "hreflang=en" the next character is 'l', not '=', so
        // the search moves on to a later "href".
        size_t i = at + 4;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                // A quote with no closing partner takes the rest of the tag: `a href="x` gives
                // "x".
                const size_t end = tag.find(tag[i], i + 1);
                return tag.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            }
            // An unquoted value runs to white space or '>': `a href=/x class=y` gives "/x".
            size_t end = i;
            while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '>') ++end;
            return tag.substr(i, end - i);
        }
        at = lower.find("href", at + 4);
    }
    // An empty result is what callers read as "not a link".
    return "";
}

std::shared_ptr<platform::WebView> pageLinksWebView(platform::UiDriver& driver) {
    auto views = driver.findAll(platform::By::className("WebView"));
    if (views.empty()) throw CommandError("no web page is on screen");
    // When several web views are found, the last one is taken. The cast gives null for a view that
    // is not a WebView, and run checks for that.
    return std::dynamic_pointer_cast<platform::WebView>(views.back());
}

// What a person reads on the page: the body's text, without the head, scripts and styles.
std::string pageLinksReadable(const std::string& html) {
    // Head, script and style are removed one after another. Each is cut from its opening tag to
    // the '>' of its closing tag, and one left unclosed takes everything after its opening with
    // it.
    std::string body = html;
    for (const char* element : {"head", "script", "style"}) {
        const std::string open = std::string("<") + element, close = std::string("</") + element;
        std::string kept;
        const std::string keptLower = platform::HtmlText::lower(body);
        size_t at = 0;
        while (true) {
            size_t start = keptLower.find(open, at);
            if (start == std::string::npos) break;
            kept += body.substr(at, start - at);
            const size_t end = keptLower.find(close, start);
            const size_t gt = end == std::string::npos ? std::string::npos : keptLower.find('>', end);
            at = gt == std::string::npos ? body.size() : gt + 1;
        }
        // `at` is at most body.size() here, so the tail after the last removed element is kept.
        kept += body.substr(std::min(at, body.size()));
        body = kept;
    }
    // Each element ends a word, as paragraphs and fields stand apart on the page.
    std::string spaced;
    // The space before each '<' keeps "<p>a</p><p>b</p>" from reading as "ab" once HtmlText::plain
    // drops the tags.
    for (char c : body) {
        if (c == '<') spaced += ' ';
        spaced += c;
    }
    return platform::HtmlText::plain(spaced);
}

std::string pageLinksQuote(const std::string& text) {
    return "\"" + text + "\"";
}

// "form 1 POST address" and a line per field and button a person sees.
std::string pageLinksForms(const std::vector<platform::WebForm>& forms) {
    std::string out;
    // Forms are numbered from 1 and hidden fields are left out. Every line ends in a newline, and
    // run drops the last one. No forms give "".
    for (size_t f = 0; f < forms.size(); ++f) {
        const platform::WebForm& form = forms[f];
        out += "form " + std::to_string(f + 1) + " " + form.method + " " + form.action + "\n";
        for (const platform::WebForm::Field& field : form.fields) {
            if (field.hidden()) continue;
            // A password shows as the dots a person sees.
            const std::string value = field.type == "password" ? std::string(field.value.size(), '*') : field.value;
            out += "  field " + pageLinksQuote(field.label) + " (" + field.name + ") = " + pageLinksQuote(value) + "\n";
        }
        for (const platform::WebForm::Button& button : form.buttons) out += "  button " + pageLinksQuote(button.title) + "\n";
    }
    return out;
}

// The first word of `text` (quoted when it holds a space) and, in `rest`, what follows it.
std::string pageLinksWord(const std::string& text, std::string* rest) {
    // Only spaces separate words, so a tab stays inside the word.
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        *rest = "";
        return "";
    }
    size_t end;
    std::string word;
    // `"Card number" 6222` gives the word "Card number" and the rest "6222".
    if (text[start] == '"') {
        const size_t close = text.find('"', start + 1);
        if (close == std::string::npos) throw CommandError("a quote of the command is not closed");
        word = text.substr(start + 1, close - start - 1);
        end = close + 1;
    } else {
        end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        word = text.substr(start, end - start);
    }
    std::string after = end < text.size() ? text.substr(end) : "";
    const size_t first = after.find_first_not_of(' ');
    after = first == std::string::npos ? "" : after.substr(first);
    // A rest that is wholly quoted loses its quotes: `name "a b"` leaves `a b`. A lone `"` is left
    // as it is.
    if (after.size() >= 2 && after.front() == '"' && after.back() == '"') after = after.substr(1, after.size() - 2);
    *rest = after;
    return word;
}

struct PageLinksPlace {
    size_t form;
    size_t item;
};

// The one field (by label or name, whole, else the one label containing the words) of the forms.
PageLinksPlace pageLinksField(const std::vector<platform::WebForm>& forms, const std::string& which) {
    std::vector<PageLinksPlace> whole, part;
    for (size_t f = 0; f < forms.size(); ++f) {
        for (size_t i = 0; i < forms[f].fields.size(); ++i) {
            const platform::WebForm::Field& field = forms[f].fields[i];
            if (field.hidden()) continue;
            // A whole match is a label equal by NameMatch::same or a name equal byte for byte. Any
            // other label that NameMatch::fitWithin accepts is only a partial match.
            if (platform::NameMatch::same(which, field.label) || field.name == which)
                whole.push_back({f, i});
            else if (platform::NameMatch::fitWithin(which, field.label) != platform::NameMatch::Fit::None)
                part.push_back({f, i});
        }
    }
    // Partial matches count only when there is no whole match, so a field matched by its name wins
    // over labels that merely contain the words.
    const std::vector<PageLinksPlace>& found = whole.empty() ? part : whole;
    if (found.empty()) throw CommandError("no field of the page is named \"" + which + "\"");
    if (found.size() > 1) throw CommandError("several fields of the page are named \"" + which + "\"");
    return found.front();
}

// The one button (by title or name, whole, else the one title containing the words).
PageLinksPlace pageLinksButton(const std::vector<platform::WebForm>& forms, const std::string& which) {
    std::vector<PageLinksPlace> whole, part;
    for (size_t f = 0; f < forms.size(); ++f) {
        for (size_t i = 0; i < forms[f].buttons.size(); ++i) {
            const platform::WebForm::Button& button = forms[f].buttons[i];
            // A button with no name can be matched only by its title.
            if (platform::NameMatch::same(which, button.title) ||
                (!button.name.empty() && button.name == which))
                whole.push_back({f, i});
            else if (platform::NameMatch::fitWithin(which, button.title) != platform::NameMatch::Fit::None)
                part.push_back({f, i});
        }
    }
    const std::vector<PageLinksPlace>& found = whole.empty() ? part : whole;
    if (found.empty()) throw CommandError("no button of the page shows \"" + which + "\"");
    if (found.size() > 1) throw CommandError("several buttons of the page show \"" + which + "\"");
    return found.front();
}

std::string pageLinksFill(platform::WebView& webView, const std::string& words) {
    std::string text;
    // The first word names the field, and everything after it is the text typed, which may be
    // empty.
    const std::string which = pageLinksWord(words, &text);
    if (which.empty()) throw CommandError("usage: page fill FIELD TEXT");
    const PageLinksPlace place = pageLinksField(webView.forms(), which);
    // The field is found by its form and position, then handed to setFormValue by its name within
    // that form.
    const std::string name = webView.forms()[place.form].fields[place.item].name;
    if (!webView.setFormValue(place.form, name, text)) throw CommandError("the field \"" + which + "\" takes no text");
    return "";
}

std::string pageLinksSubmit(platform::WebView& webView, const std::string& which) {
    const std::vector<platform::WebForm> forms = webView.forms();
    if (forms.empty()) throw CommandError("the page has no form");
    // With no button named, `place` stays at form 0. That form must be the only one, and it is
    // sent with its first button, or with none when it has no buttons.
    PageLinksPlace place{0, 0};
    std::optional<size_t> button;
    if (which.empty()) {
        if (forms.size() > 1) throw CommandError("the page has " + std::to_string(forms.size()) + " forms: name the button");
        if (!forms[0].buttons.empty()) button = 0;
    } else {
        place = pageLinksButton(forms, which);
        button = place.item;
    }
    if (!webView.submitForm(place.form, button)) throw CommandError("the page did not send the form");
    return "";
}

// Past this many links a page prints block by block, runs of alike links and words shortened.
constexpr size_t kPageLinksInFull = 20;
// A run of this many alike links or words prints as its first and last.
constexpr size_t kPageLinksRun = 3;

bool pageLinksIsBlock(const std::string& tag) {
    // Compared with the lowercased tag name without its attributes. Closing tags give the same
    // name, so "</p>" ends a block as "<p>" does.
    static const char* const kBlocks[] = {"p",  "div", "h1", "h2", "h3",    "h4",    "h5",   "h6",   "li",  "tr",
                                          "br", "ul",  "ol", "table", "form", "body", "section", "dt", "dd", "hr"};
    for (const char* block : kBlocks)
        if (tag == block) return true;
    return false;
}

// A piece of a block: words outside links, or a link (its number from 1).
struct PageLinksPiece {
    std::string text;
    size_t link = 0;
};

// The blocks of the page's body (paragraphs, headings, rows...), each the words and links it
// shows in order; links are numbered as linksOf lists them.
std::vector<std::vector<PageLinksPiece>> pageLinksBlocks(const std::string& html) {
    const std::string lower = platform::HtmlText::lower(html);
    // Starts with one block. Text between tags goes into the last block, and a block tag opens a
    // new one only when the last one is not empty.
    std::vector<std::vector<PageLinksPiece>> blocks(1);
    size_t links = 0;
    auto addText = [&](const std::string& raw) {
        const std::string text = platform::HtmlText::plain(raw);
        if (!text.empty()) blocks.back().push_back({text, 0});
    };
    size_t at = 0;
    while (at < html.size()) {
        const size_t open = html.find('<', at);
        addText(html.substr(at, (open == std::string::npos ? html.size() : open) - at));
        if (open == std::string::npos) break;
        const size_t close = html.find('>', open);
        if (close == std::string::npos) break;
        size_t nameEnd = open + 1;
        // A closing tag's name is read past its '/', so "</li>" is named "li".
        if (nameEnd < lower.size() && lower[nameEnd] == '/') ++nameEnd;
        const size_t nameStart = nameEnd;
        while (nameEnd < close && std::isalnum(static_cast<unsigned char>(lower[nameEnd]))) ++nameEnd;
        const std::string name = lower.substr(nameStart, nameEnd - nameStart);
        at = close + 1;
        if (name == "head" || name == "script" || name == "style") {
            // A closing head, script or style tag is skipped. An opening one jumps past the '>' of
            // its closing tag, or to the end when it has none.
            if (lower[open + 1] == '/') continue;
            const size_t end = lower.find("</" + name, at);
            const size_t gt = end == std::string::npos ? std::string::npos : lower.find('>', end);
            at = gt == std::string::npos ? html.size() : gt + 1;
        } else if (name == "a" && lower[open + 1] != '/' && !pageLinksHref(html.substr(open, close - open)).empty()) {
            // As linksOf reads it: the text up to the closing tag.
            const size_t end = lower.find("</a", at);
            const std::string text = platform::HtmlText::plain(html.substr(at, (end == std::string::npos ? html.size() : end) - at));
            // Links are numbered from 1 in the order their anchors carry an href.
            blocks.back().push_back({text, ++links});
            at = end == std::string::npos ? html.size() : end;
        } else if (pageLinksIsBlock(name) && !blocks.back().empty()) {
            blocks.emplace_back();
        }
    }
    // A trailing empty block is dropped, so a page with no words and no links gives no blocks.
    if (blocks.back().empty()) blocks.pop_back();
    return blocks;
}

// Digits stand for any number: "5排1座" and "5排8座" are alike, "5排5座✓" and "5排3座已售" are not.
std::string pageLinksShape(const std::string& text) {
    // A run of digits becomes one '#', so "12排3座" and "1排8座" both give "#排#座". Other bytes, UTF-8
    // ones included, are kept.
    std::string shape;
    for (char c : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c));
        if (!digit) shape += c;
        else if (shape.empty() || shape.back() != '#') shape += '#';
    }
    return shape;
}

// The words, a run of alike ones as its first and last: "1排1座 … 1排8座 (8)".
std::string pageLinksWords(const std::vector<std::string>& words) {
    std::string out;
    // For {"1排1座","1排2座","1排3座","出口"} the first three share a shape and print as "1排1座 … 1排3座
    // (3)", then "出口". A run of two prints both words.
    for (size_t i = 0; i < words.size();) {
        size_t end = i + 1;
        while (end < words.size() && pageLinksShape(words[end]) == pageLinksShape(words[i])) ++end;
        out += out.empty() ? "" : " ";
        if (end - i >= kPageLinksRun)
            out += words[i] + " \u2026 " + words[end - 1] + " (" + std::to_string(end - i) + ")";
        else
            for (size_t k = i; k < end; ++k) out += (k > i ? " " : "") + words[k];
        i = end;
    }
    return out;
}

// One line a block: `text "1排" links 1-8 "1排1座" … "1排8座"`, a sold seat a text among them
// (`text "2排3座已售"`), a chosen one ("5排5座✓") a link of its own.
std::string pageLinksSummary(const std::string& html, size_t linkCount) {
    std::string out;
    for (const auto& block : pageLinksBlocks(html)) {
        std::string line;
        // Within a block, each run of text pieces becomes one "text" item, and each run of links
        // with the same shape becomes one "link" or "links" item.
        for (size_t i = 0; i < block.size();) {
            size_t end = i + 1;
            line += line.empty() ? "" : " ";
            if (!block[i].link) {
                std::vector<std::string> words;
                // This loop moves `i` past the text run itself, and the `continue` skips the `i =
                // end` below.
                for (; i < block.size() && !block[i].link; ++i) {
                    std::string rest = block[i].text;
                    for (size_t cut; (cut = rest.find(' ')) != std::string::npos; rest = rest.substr(cut + 1))
                        words.push_back(rest.substr(0, cut));
                    words.push_back(rest);
                }
                line += "text " + pageLinksQuote(pageLinksWords(words));
                continue;
            }
            // A run of links breaks at a text piece or at a link of another shape, so a sold seat
            // shown as text splits a row's links in two.
            while (end < block.size() && block[end].link && pageLinksShape(block[end].text) == pageLinksShape(block[i].text))
                ++end;
            if (end - i == 1) {
                line += "link " + std::to_string(block[i].link) + " " + pageLinksQuote(block[i].text);
            } else {
                // The numbers of a run are consecutive, since links take their numbers one by one
                // in page order: a run of eight gives "links 1-8 "1排1座" … "1排8座"".
                line += "links " + std::to_string(block[i].link) + "-" + std::to_string(block[end - 1].link);
                if (end - i >= kPageLinksRun) {
                    line += " " + pageLinksQuote(block[i].text) + " \u2026 " + pageLinksQuote(block[end - 1].text);
                } else {
                    for (size_t k = i; k < end; ++k) line += " " + pageLinksQuote(block[k].text);
                }
            }
            i = end;
        }
        out += line + "\n";
    }
    // The count given here is the one run took from linksOf.
    return out + std::to_string(linkCount) + " links: page links lists them all; page N or page TEXT follows one\n";
}

// "N text -> address" a line.
std::string pageLinksList(const std::vector<PageLinks::Link>& links) {
    std::string list;
    // Numbered from 1, the same numbers run takes for "page N", since both use the list from
    // linksOf.
    for (size_t i = 0; i < links.size(); ++i)
        list += std::to_string(i + 1) + " " + links[i].text + " -> " + links[i].address + "\n";
    return list;
}

}  // namespace

std::vector<PageLinks::Link> PageLinks::linksOf(const std::string& html) {
    std::vector<Link> links;
    const std::string lower = platform::HtmlText::lower(html);
    size_t at = 0;
    while ((at = lower.find("<a", at)) != std::string::npos) {
        // Only "<a" followed by '>' or white space opens a link, so "<abbr>" and "<area" are
        // passed over. An "<a" at the very end reads '\0' and is passed over too.
        const char after = at + 2 < lower.size() ? lower[at + 2] : '\0';
        if (after != '>' && !std::isspace(static_cast<unsigned char>(after))) {
            at += 2;
            continue;
        }
        const size_t tagEnd = lower.find('>', at);
        // A tag that never closes ends the scan.
        if (tagEnd == std::string::npos) break;
        const size_t close = lower.find("</a", tagEnd);
        const std::string href = pageLinksHref(html.substr(at, tagEnd - at));
        const std::string text =
            platform::HtmlText::plain(html.substr(tagEnd + 1, (close == std::string::npos ? html.size() : close) - tagEnd - 1));
        // An anchor without an href is dropped, but its text is still passed over.
        if (!href.empty()) links.push_back(Link{platform::HtmlText::entities(href), text});
        // The next search starts at this anchor's "</a", or ends the scan when it has none.
        at = close == std::string::npos ? html.size() : close;
    }
    return links;
}

std::string PageLinks::run(platform::UiDriver& driver, const std::string& which) {
    auto webView = pageLinksWebView(driver);
    // Null when the last view found is not a WebView.
    if (!webView) throw CommandError("no web page is on screen");
    const std::vector<Link> links = linksOf(webView->pageHTML());
    if (which.empty()) {
        const std::string forms = pageLinksForms(webView->forms());
        const std::string text = pageLinksReadable(webView->pageHTML());
        if (links.empty() && forms.empty() && text.empty()) return "the page has no links";
        std::string list;
        // Above twenty links the rows of a seat map print as block summaries, with no page text
        // line.
        if (links.size() > kPageLinksInFull) {
            // Seats by the row: every one of them on a line of its own would flood the screen.
            list = pageLinksSummary(webView->pageHTML(), links.size());
        } else {
            list = (text.empty() ? "" : "text " + pageLinksQuote(text) + "\n") + pageLinksList(links);
        }
        list += forms;
        // At least one of the text, links or forms is non-empty here, and each ends in a newline,
        // so there is always a last character to drop.
        list.pop_back();
        return list;
    }
    if (which == "links") {
        if (links.empty()) return "the page has no links";
        std::string list = pageLinksList(links);
        list.pop_back();
        return list;
    }
    std::string rest;
    const std::string verb = pageLinksWord(which, &rest);
    // The verb must stand unquoted at the start: "filler" is not "fill", and a quoted `"fill"` is
    // followed as a link text.
    if (verb == "fill" && which.rfind("fill", 0) == 0) return pageLinksFill(*webView, rest);
    if (verb == "submit" && which.rfind("submit", 0) == 0) return pageLinksSubmit(*webView, rest);
    const Link* chosen = nullptr;
    // An all-digit argument counts as a number, and an empty one never does.
    bool number = !which.empty();
    for (char c : which) number = number && std::isdigit(static_cast<unsigned char>(c));
    if (number) {
        const size_t n = std::stoul(which);
        // A number out of range falls through to the text matches, so a link showing "2024" can
        // still be followed.
        if (n >= 1 && n <= links.size()) chosen = &links[n - 1];
    }
    // Exact text is tried first, then NameMatch::same, and the first link that matches wins even
    // when several show the same text.
    for (size_t i = 0; !chosen && i < links.size(); ++i)
        if (links[i].text == which) chosen = &links[i];
    for (size_t i = 0; !chosen && i < links.size(); ++i)
        if (platform::NameMatch::same(which, links[i].text)) chosen = &links[i];
    if (!chosen) {
        for (const Link& link : links) {
            if (platform::NameMatch::fitWithin(which, link.text) == platform::NameMatch::Fit::None) continue;
            // Only the containing match must be single; a second link containing the words throws.
            if (chosen) throw CommandError("several links of the page show \"" + which + "\"");
            chosen = &link;
        }
    }
    if (!chosen) throw CommandError("no link of the page shows \"" + which + "\"");
    // The link is followed by its address, and nothing is printed.
    webView->tapLink(chosen->address);
    return "";
}

}  // namespace quorvi
