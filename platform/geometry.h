// Vectors, rotations and the other small values the engine passes around. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <span>
#include <type_traits>

namespace platform {

// Equal bit for bit, for values made of floats: unlike ==, it tells 0 from -0 (which can end up as an
// angle of 180 or -180) and finds a NaN equal to itself. What holds the same bits gives the same results.
template <class T>
bool sameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "floats, no padding");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
  constexpr float squaredLength() const { return dot(*this); }
  float length() const { return std::sqrt(squaredLength()); }
  // The same direction at length 1; the zero vector stays zero.
  Vec2 unit() const {
    const float size = length();
    return size > 1e-6f ? *this / size : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}
  constexpr Vec2 xy() const { return {x, y}; }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  bool operator==(const Vec3&) const = default;

  constexpr Vec3 scaledBy(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  constexpr float squaredLength() const { return dot(*this); }
  float length() const { return std::sqrt(squaredLength()); }
};

// A turn in 3D (a unit quaternion). The default is no turn.
struct Rotation {
  Vec3 axis;
  float w = 1;

  static Rotation about(Vec3 unitAxis, float degrees) {
    const float half = toRadians(degrees) / 2;
    return {unitAxis * std::sin(half), std::cos(half)};
  }
  static Rotation aboutY(float degrees) { return about({0, 1, 0}, degrees); }
  // Counter-clockwise on screen.
  static Rotation aboutZ(float degrees) { return about({0, 0, 1}, degrees); }
  // Turns about z first, then x, then y.
  static Rotation fromAngles(Vec3 degrees) {
    return aboutY(degrees.y) * about({1, 0, 0}, degrees.x) * aboutZ(degrees.z);
  }

  // `o` first, then this.
  Rotation operator*(const Rotation& o) const {
    return {o.axis * w + axis * o.w + axis.cross(o.axis), w * o.w - axis.dot(o.axis)};
  }
  Vec3 operator*(Vec3 v) const {
    const Vec3 t = axis.cross(v) * 2;
    return v + t * w + axis.cross(t);
  }
  bool operator==(const Rotation&) const = default;
  Rotation inverse() const { return {-axis, w}; }
  // Removes the drift that many multiplications gather.
  Rotation unit() const {
    const float size = std::sqrt(axis.squaredLength() + w * w);
    return {axis / size, w / size};
  }
  // How far the up direction leans counter-clockwise on screen, from -180 to 180.
  float angle() const {
    const Vec3 up = *this * Vec3{0, 1, 0};
    return toDegrees(std::atan2(-up.x, up.y));
  }
};

// Each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // The left and bottom edges are inside, the right and top edges outside.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  bool operator==(const Rect&) const = default;

  // The smallest one that holds the points, of which there must be at least one.
  static constexpr Rect around(std::span<const Vec2> points) {
    Vec2 low = points[0], high = low;
    for (Vec2 p : points) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

constexpr int kLayerCount = 32;

// A set of object layers.
struct Layers {
  std::uint32_t bits = 0;

  static constexpr Layers of(std::initializer_list<int> layers) {
    Layers set;
    for (int layer : layers) set.bits |= 1u << layer;
    return set;
  }
  constexpr bool has(int layer) const { return (bits >> layer) & 1; }
  bool operator==(const Layers&) const = default;
};

// The value `share` of the way from `from` to `to`; the share is clamped to 0..1.
template <class T>
constexpr T blend(T from, T to, float share) {
  return from + (to - from) * std::clamp(share, 0.f, 1.f);
}

constexpr Color blend(Color from, Color to, float share) {
  return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
          blend(from.a, to.a, share)};
}

// Moves `from` toward `to` by at most `step`.
inline float approach(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

// The direction that many degrees counter-clockwise from the x axis.
inline Vec2 headingOf(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

// The unsigned angle between two directions, 0 to 180.
inline float angleBetween(Vec2 a, Vec2 b) { return toDegrees(std::abs(std::atan2(a.cross(b), a.dot(b)))); }

}  // namespace platform
