/*
 * Rectangle arithmetic that reads every edge through minX/maxX/minY/maxY, so a rectangle with
 * negative width or height behaves like its standardized form; unionWith and both insets return
 * standardized rectangles.
 */
#include "platform/ui/Geometry.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

std::string Point::description() const {
    return "{" + number(x) + ", " + number(y) + "}";
}

std::string Size::description() const {
    return "{" + number(width) + ", " + number(height) + "}";
}

// With a negative width the origin is the right edge: Rect(10, 0, -10, 5) has minX 0 and maxX 10.
double Rect::minX() const {
    return std::min(origin.x, origin.x + size.width);
}
double Rect::maxX() const {
    return std::max(origin.x, origin.x + size.width);
}
double Rect::minY() const {
    return std::min(origin.y, origin.y + size.height);
}
double Rect::maxY() const {
    return std::max(origin.y, origin.y + size.height);
}

Rect Rect::standardized() const {
    return {minX(), minY(), width(), height()};
}

bool Rect::contains(Point p) const {
    // Rect(0, 0, 10, 10) contains (0, 0) but not (10, 5), because the max edges are excluded.
    return !isEmpty() && p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
}

bool Rect::contains(const Rect& r) const {
    return !isEmpty() && !r.isEmpty() && r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() &&
           r.maxY() <= maxY();
}

bool Rect::intersects(const Rect& r) const {
    if (isEmpty() || r.isEmpty()) return false;
    // Strict comparisons: rectangles that only share an edge, such as (0, 0, 10, 10) and (10, 0,
    // 5, 5), do not intersect, so their intersection is the zero rectangle.
    return minX() < r.maxX() && r.minX() < maxX() && minY() < r.maxY() && r.minY() < maxY();
}

Rect Rect::intersection(const Rect& r) const {
    if (!intersects(r)) return {};
    double x0 = std::max(minX(), r.minX());
    double y0 = std::max(minY(), r.minY());
    double x1 = std::min(maxX(), r.maxX());
    double y1 = std::min(maxY(), r.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::unionWith(const Rect& r) const {
    // An empty operand is ignored rather than stretching the union out to its origin.
    if (isEmpty()) return r.standardized();
    if (r.isEmpty()) return standardized();
    double x0 = std::min(minX(), r.minX());
    double y0 = std::min(minY(), r.minY());
    return {x0, y0, std::max(maxX(), r.maxX()) - x0, std::max(maxY(), r.maxY()) - y0};
}

Rect Rect::offset(double dx, double dy) const {
    return {origin.x + dx, origin.y + dy, size.width, size.height};
}

Rect Rect::inset(double dx, double dy) const {
    // Standardizing first makes positive insets shrink even a negative-size rectangle: (0, 0, 10,
    // 10).inset(2, 3) gives (2, 3, 6, 4).
    Rect s = standardized();
    return {s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy};
}

Rect Rect::inset(const EdgeInsets& in) const {
    Rect s = standardized();
    return {s.origin.x + in.left, s.origin.y + in.top, s.size.width - in.left - in.right,
            s.size.height - in.top - in.bottom};
}

std::string Rect::description() const {
    return "{" + origin.description() + ", " + size.description() + "}";
}

}  // namespace platform
