/*
 * Compares names with white space left out: folded drops each ASCII space, tab, line end, form
 * feed and vertical tab byte, plus the UTF-8 no-break and ideographic spaces. fit and fitWithin
 * try the text as typed first, then the folded forms, and answer Exact, Folded or None.
 */
#include "platform/testing/NameMatch.h"

namespace platform {

namespace {

// The length of the white space that starts `text` at `at` (0 when none does).
size_t whiteSpaceAt(std::string_view text, size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return 1;
    // U+00A0 no-break space, U+3000 ideographic space.
    if (text.substr(at, 2) == "\xc2\xa0") return 2;
    if (text.substr(at, 3) == "\xe3\x80\x80") return 3;
    return 0;
}

}  // namespace

std::string NameMatch::folded(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t at = 0; at < name.size();) {
        if (const size_t space = whiteSpaceAt(name, at)) {
            at += space;
        } else {
            out += name[at++];
        }
    }
    return out;
}

NameMatch::Fit NameMatch::fit(std::string_view typed, std::string_view shown) {
    if (typed == shown) return Fit::Exact;
    const std::string name = folded(typed);
    // A typed name that is all white space folds to empty and never fits by folding, so "  "
    // matches nothing that it does not equal exactly.
    return !name.empty() && name == folded(shown) ? Fit::Folded : Fit::None;
}

NameMatch::Fit NameMatch::fitWithin(std::string_view part, std::string_view shown) {
    if (shown.find(part) != std::string_view::npos) return Fit::Exact;
    const std::string name = folded(part);
    // Containment as typed is tried first, so an empty part is Exact within any text; "a b" within
    // "xab" folds to "ab", which "xab" holds, so it is Folded.
    return !name.empty() && folded(shown).find(name) != std::string::npos ? Fit::Folded : Fit::None;
}

}  // namespace platform
