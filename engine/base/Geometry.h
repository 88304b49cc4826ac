#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// A point or an offset in design units. The origin is bottom left and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// A rectangle from its lower left corner. Its edges belong to it, but an empty one holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    /// What lies in both. Empty when they are apart.
    constexpr Rect overlap(const Rect& other) const {
        const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
        return {corner.x, corner.y, std::min(right(), other.right()) - corner.x,
                std::min(top(), other.top()) - corner.y};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color operator*(Color other) const {
        const auto times = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kOrange{255, 127, 0};

/// Takes points from a node's own coordinates to an ancestor's: where its two axes and its origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 point) const { return turn(point) + origin; }
    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    /// The upright box around a transformed rectangle.
    Rect boxAround(const Rect& rect) const;
    /// The point that lands on `point`. Not a number, and so inside no rectangle, when the scale is 0.
    Vec2 undo(Vec2 point) const;
};

} // namespace engine
