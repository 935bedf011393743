#pragma once

#include <string>

namespace platform {

// Points are doubles, as on the phone; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    std::string description() const;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::string description() const;
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const EdgeInsets&) const = default;
    bool isZero() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point o, Size s) : origin(o), size(s) {}
    Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}

    bool operator==(const Rect&) const = default;

    // Extremes of a rectangle whose size may be negative, as the phone reads them.
    double minX() const;
    double maxX() const;
    double midX() const { return origin.x + size.width / 2; }
    double minY() const;
    double maxY() const;
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return size.width < 0 ? -size.width : size.width; }
    double height() const { return size.height < 0 ? -size.height : size.height; }
    Point center() const { return {midX(), midY()}; }

    Rect standardized() const;
    bool isEmpty() const { return size.width == 0 || size.height == 0; }
    // Half-open: the max edges are outside.
    bool contains(Point p) const;
    bool contains(const Rect& r) const;
    bool intersects(const Rect& r) const;
    // The zero rectangle when they do not overlap.
    Rect intersection(const Rect& r) const;
    Rect unionWith(const Rect& r) const;
    Rect offset(double dx, double dy) const;
    // Positive values shrink the rectangle on both sides.
    Rect inset(double dx, double dy) const;
    Rect inset(const EdgeInsets& insets) const;
    std::string description() const;
};

}  // namespace platform
