/*
 * Bounds a transformed rectangle and takes a point back through a transform.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <limits>

namespace engine {

Rect Transform::boxAround(const Rect& rect) const {
    // A quarter turn, with axes (0, 1) and (-1, 0), makes a 4 by 2 rectangle's box 2 by 4.
    return Rect::around((*this)(rect.center()), {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                                                 std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
}

Vec2 Transform::undo(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0)
        return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    // Cramer's rule, once the origin is taken off.
    const Vec2 offset = point - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

} // namespace engine
