/*
 * Builds the view queries a test driver uses and judges how well a given view fits one. The static
 * factories set a kind and a value. ofClass(), at() and anywhere() add optional filters by
 * chaining on the same object. fit() applies the class filter first, then compares by kind: the
 * text kinds go through shownText() and NameMatch, class name, tag and identifier compare exactly,
 * and outlets and paths never match here.
 */
#include "platform/testing/By.h"

#include <algorithm>
#include <functional>

#include "platform/foundation/Utf16.h"

#include "platform/kits/MapAnnotation.h"
#include "platform/kits/MapAnnotationView.h"

#include "platform/testing/PictureName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace platform {

By By::text(std::string text) {
    return By(Kind::Text, std::move(text));
}

By By::textContaining(std::string part) {
    return By(Kind::TextContaining, std::move(part));
}

By By::outlet(std::string name) {
    return By(Kind::Outlet, std::move(name));
}

By By::className(std::string name) {
    return By(Kind::ClassName, std::move(name));
}

// The number is also kept as text so that description() can print it like the other kinds.
By By::tag(int tag) {
    return By(Kind::Tag, std::to_string(tag), tag);
}

By By::identifier(std::string identifier) {
    return By(Kind::Identifier, std::move(identifier));
}

By By::path(std::string path) {
    return By(Kind::Path, std::move(path));
}

// Returns *this so calls can chain on a temporary, as in By::text(...).ofClass("Button").
By& By::ofClass(std::string name) {
    class_ = std::move(name);
    return *this;
}

By& By::at(size_t index) {
    index_ = index;
    return *this;
}

By& By::anywhere() {
    anywhere_ = true;
    return *this;
}

namespace {

// Walks the button's subviews depth first and joins, with single spaces, the text of each Label
// other than the title label, trimmed of spaces at both ends; labels that are all spaces add
// nothing. A hidden or near-transparent view is skipped along with its whole subtree. For example,
// labels "  12 " and "Mon" give "12 Mon".
std::string byInnerLabels(const Button& button) {
    std::string text;
    // A std::function so the lambda can call itself.
    std::function<void(const View&)> step = [&](const View& v) {
        for (const auto& child : v.subviews()) {
            if (child->isHidden() || child->alpha() < 0.01) continue;
            auto* label = dynamic_cast<const Label*>(child.get());
            if (label && child != button.titleLabel()) {
                // Padding spaces that place a label are no part of what it reads.
                const std::string& shown = label->text();
                const size_t begin = shown.find_first_not_of(' ');
                if (begin != std::string::npos)
                    text += (text.empty() ? "" : " ") + shown.substr(begin, shown.find_last_not_of(' ') - begin + 1);
            }
            step(*child);
        }
    };
    step(button);
    return text;
}

// A bare button laid over its bar cell reads as the label it lies on (a "全部地区" beside an arrow),
// else as the field it lies on (a choice over "请选择省、市、区": its text, else its placeholder).
std::string byLabelBeside(const Button& button) {
    // Only siblings that are visible and whose frames intersect the button's are read, in subview
    // order. The first Label with text wins at once; otherwise the first such TextField gives its
    // text, or its placeholder when that is empty. A button with a picture name, or with no
    // superview, reads as empty.
    if (PictureName::of(button)) return {};
    auto parent = button.superview();
    if (!parent) return {};
    std::string field;
    for (const auto& sibling : parent->subviews()) {
        if (sibling->isHidden() || sibling->alpha() < 0.01 || !sibling->frame().intersects(button.frame())) continue;
        if (auto* label = dynamic_cast<const Label*>(sibling.get()); label && !label->text().empty())
            return label->text();
        if (auto* input = dynamic_cast<const TextField*>(sibling.get()); input && field.empty())
            field = input->text().empty() ? input->placeholder() : input->text();
    }
    return field;
}

}  // namespace

// Button, Label, TextField, TextView and map pin are tried in that order; any other view gives
// nullopt, which differs from an empty string. A button with an empty title falls back to its
// accessibility label, then its inner labels, then what lies beside it.
std::optional<std::string> By::shownText(const View& view) {
    if (auto* b = dynamic_cast<const Button*>(&view)) {
        // A button showing only a picture reads as its accessibility label.
        if (b->currentTitle().empty() && !b->accessibilityLabel().empty()) return b->accessibilityLabel();
        // One whose title is made of labels inside it (a date over a weekday) reads as them.
        if (b->currentTitle().empty()) {
            std::string inner = byInnerLabels(*b);
            return inner.empty() ? byLabelBeside(*b) : inner;
        }
        return b->currentTitle();
    }
    if (auto* l = dynamic_cast<const Label*>(&view)) {
        // A button's title is the button's.
        if (auto* owner = dynamic_cast<const Button*>(view.superview().get());
            owner && owner->titleLabel().get() == l)
            return std::nullopt;
        return l->text();
    }
    if (auto* f = dynamic_cast<const TextField*>(&view)) {
        if (!f->isSecureTextEntry()) return f->text();
        // A secure field shows a dot a character, as the phone does.
        std::string dots;
        // One U+2022 per element of Utf16::characters(text), not one per byte of the UTF-8 text.
        for (size_t i = 0; i < Utf16::characters(f->text()).size(); ++i) dots += "\u2022";
        return dots;
    }
    if (auto* t = dynamic_cast<const TextView*>(&view)) return t->text();
    // A map pin goes by its annotation's title.
    if (auto* pin = dynamic_cast<const MapAnnotationView*>(&view))
        return pin->annotation() ? pin->annotation()->title() : std::string();
    return std::nullopt;
}

bool By::matchesClass(const View& view) const {
    return !class_ || view.className() == *class_;
}

bool By::matches(const View& view) const {
    return fit(view) == NameMatch::Fit::Exact;
}

// The class filter applies to every kind. For the text kinds, a text field's placeholder is tried
// only when the shown text is not already Exact, and whichever of the two fits compares greater is
// kept.
NameMatch::Fit By::fit(const View& view) const {
    using Fit = NameMatch::Fit;
    if (!matchesClass(view)) return Fit::None;
    auto exactly = [](bool hit) { return hit ? Fit::Exact : Fit::None; };
    switch (kind_) {
        case Kind::Text:
        case Kind::TextContaining: {
            auto shown = shownText(view);
            if (!shown) return Fit::None;
            auto hit = [&](const std::string& s) {
                return kind_ == Kind::Text ? NameMatch::fit(value_, s) : NameMatch::fitWithin(value_, s);
            };
            Fit best = hit(*shown);
            auto* field = dynamic_cast<const TextField*>(&view);
            if (best != Fit::Exact && field && !field->placeholder().empty())
                best = std::max(best, hit(field->placeholder()));
            return best;
        }
        case Kind::ClassName:
            return exactly(view.className() == value_);
        case Kind::Tag:
            return exactly(view.tag() == tag_);
        case Kind::Identifier:
            return exactly(view.accessibilityIdentifier() == value_);
        // Outlets and paths are resolved by the driver, not from a single view, so here they match
        // nothing.
        case Kind::Outlet:
        case Kind::Path:
            return Fit::None;
    }
    return Fit::None;
}

std::string By::description() const {
    std::string d;
    switch (kind_) {
        case Kind::Text:
            d = "text \"" + value_ + "\"";
            break;
        case Kind::TextContaining:
            d = "text containing \"" + value_ + "\"";
            break;
        case Kind::Outlet:
            d = "outlet " + value_;
            break;
        case Kind::ClassName:
            d = "class " + value_;
            break;
        case Kind::Tag:
            d = "tag " + value_;
            break;
        case Kind::Identifier:
            d = "identifier \"" + value_ + "\"";
            break;
        case Kind::Path:
            d = "path \"" + value_ + "\"";
            break;
    }
    // Filters are appended in a fixed order, e.g. text "OK" of class Button at 1 anywhere.
    if (class_) d += " of class " + *class_;
    if (index_) d += " at " + std::to_string(*index_);
    if (anywhere_) d += " anywhere";
    return d;
}

}  // namespace platform
