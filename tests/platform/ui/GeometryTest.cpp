/*
 * Checks Rect value arithmetic: extremes and standardizing of negative sizes, half-open
 * containment, intersection and union, offset, inset and center.
 */
#include <gtest/gtest.h>

#include "platform/ui/Geometry.h"

using namespace platform;

TEST(GeometryTest, ExtremesOfNegativeSizesAreStandardized) {
    // A width of -4 from x 10 spans 6..10, and a height of -6 from y 20 spans 14..20; standardized
    // moves the origin to the minimum corner and makes both sizes positive.
    Rect r{10, 20, -4, -6};
    EXPECT_EQ(r.minX(), 6);
    EXPECT_EQ(r.maxX(), 10);
    EXPECT_EQ(r.minY(), 14);
    EXPECT_EQ(r.maxY(), 20);
    EXPECT_EQ(r.standardized(), (Rect{6, 14, 4, 6}));
}

TEST(GeometryTest, ContainsIsHalfOpen) {
    Rect r{0, 0, 10, 10};
    // The minimum edges count as inside and the maximum edges do not, and a rect of zero width
    // contains not even its own origin.
    EXPECT_TRUE(r.contains(Point{0, 0}));
    EXPECT_TRUE(r.contains(Point{9.99, 9.99}));
    EXPECT_FALSE(r.contains(Point{10, 5}));
    EXPECT_FALSE(r.contains(Point{5, 10}));
    EXPECT_FALSE((Rect{0, 0, 0, 10}).contains(Point{0, 0}));
    // {2,2,8,8} ends exactly at 10, which is allowed; with width 9 it ends at 11, outside r.
    EXPECT_TRUE(r.contains(Rect{2, 2, 8, 8}));
    EXPECT_FALSE(r.contains(Rect{2, 2, 9, 8}));
}

TEST(GeometryTest, IntersectionAndUnion) {
    // Each case pairs two rects with the expected overlap result and intersection; cases with no
    // overlap expect a default Rect.
    struct Case {
        Rect a, b;
        bool intersects;
        Rect intersection;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false, {}},  // touching edges do not overlap
        {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {-5, -5, 0, 30}, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.intersects) << c.a.description() << " " << c.b.description();
        EXPECT_EQ(c.a.intersection(c.b), c.intersection) << c.b.description();
    }
    // The union is the bounding box: the second rect ends at 6 on both axes, which gives
    // {0,0,6,6}.
    EXPECT_EQ((Rect{0, 0, 2, 2}).unionWith(Rect{5, 5, 1, 1}), (Rect{0, 0, 6, 6}));
    // A default Rect is left out of the union instead of stretching the result to the origin.
    EXPECT_EQ((Rect{}).unionWith(Rect{5, 5, 1, 1}), (Rect{5, 5, 1, 1}));
}

TEST(GeometryTest, OffsetAndInset) {
    Rect r{10, 10, 100, 50};
    // Offset moves the origin and keeps the size.
    EXPECT_EQ(r.offset(5, -5), (Rect{15, 5, 100, 50}));
    // inset(dx, dy) takes dx off each horizontal side and dy off each vertical side: x 10+10 = 20
    // and width 100-2*10 = 80.
    EXPECT_EQ(r.inset(10, 5), (Rect{20, 15, 80, 40}));
    // Negative insets grow the rect by the same amount on every side.
    EXPECT_EQ(r.inset(-1, -1), (Rect{9, 9, 102, 52}));
    // The EdgeInsets order is top, left, bottom, right: x moves by 2 and y by 1, width loses 2+4 =
    // 6 (94) and height loses 1+3 = 4 (46).
    EXPECT_EQ(r.inset(EdgeInsets{1, 2, 3, 4}), (Rect{12, 11, 94, 46}));
    // The center is the origin plus half the size: 10+50 and 10+25.
    EXPECT_EQ(r.center(), (Point{60, 35}));
}
