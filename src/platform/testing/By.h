#pragma once

#include <optional>
#include <string>

#include "platform/testing/NameMatch.h"

namespace platform {

class View;

// How the driver finds a view. Only views a user can see count, unless asked otherwise; when
// several match, at(i) picks one (in screen order: back to front, parents before children).
//
//     driver.tap(By::text("登录").ofClass("Button"));
//     driver.type(By::outlet("phoneField"), "13800000000");
//     driver.find(By::path("header/Button[1]"));
class By {
  public:
    enum class Kind { Text, TextContaining, Outlet, ClassName, Tag, Identifier, Path };

    // What the view shows: a label's text, a button's current title, a field's text or
    // placeholder, a text view's text. The whole text, or containing the part, spaces and all
    // (a driver that reads white space apart also takes it as NameMatch reads it).
    static By text(std::string text);
    static By textContaining(std::string part);
    // An outlet of a screen (or of a view that is a layout owner) on screen: "phoneField", or
    // "LoginViewController.phoneField" to name the owner.
    static By outlet(std::string name);
    // The view's class name ("Button", "RatingView").
    static By className(std::string name);
    static By tag(int tag);
    // The accessibility identifier.
    static By identifier(std::string identifier);
    // Steps separated by '/', each a descendant (at any depth) of the last: an accessibility
    // identifier, accessibility label or class name, with "[n]" to take the n-th (from 0).
    static By path(std::string path);

    // Narrows to views of that class.
    By& ofClass(std::string name);
    // The index-th of several matches.
    By& at(size_t index);
    // Also counts views off the window's bounds or beneath the top screen (hidden ones still not).
    By& anywhere();

    Kind kind() const { return kind_; }
    const std::string& value() const { return value_; }
    int tagValue() const { return tag_; }
    const std::optional<std::string>& classFilter() const { return class_; }
    const std::optional<size_t>& index() const { return index_; }
    bool includesOffScreen() const { return anywhere_; }

    // Whether the view matches the text exactly, or the class name, tag or identifier (not outlets
    // or paths, which the driver resolves), the class filter included.
    bool matches(const View& view) const;
    // How the view's text fits a text or part, white space apart too (Exact for the other kinds
    // when they match).
    NameMatch::Fit fit(const View& view) const;
    bool matchesClass(const View& view) const;
    // "text \"登录\" of class Button"
    std::string description() const;

    // What a view shows as text, for matching and descriptions (none for views without text).
    static std::optional<std::string> shownText(const View& view);

  private:
    By(Kind kind, std::string value, int tag = 0) : kind_(kind), value_(std::move(value)), tag_(tag) {}

    Kind kind_;
    std::string value_;
    int tag_ = 0;
    std::optional<std::string> class_;
    std::optional<size_t> index_;
    bool anywhere_ = false;
};

}  // namespace platform
