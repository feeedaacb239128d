// Vectors, rectangles, flat transforms and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/describe.h"

namespace velmora {

inline constexpr float kRadiansPerDegree = 0.017453292f;

struct Vec2 {
  float x = 0;
  float y = 0;
  VELMORA_FIELDS(x, y)

  float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  VELMORA_FIELDS(x, y, z)

  float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SqrLength()); }
  bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Not clamped, so that an easing curve may overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  VELMORA_FIELDS(x, y, width, height)

  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// An axis-aligned box in the world.
struct Box {
  Vec3 center;
  Vec3 size;
  VELMORA_FIELDS(center, size)

  bool Overlaps(const Box& other) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
  // How far along the ray the box begins.
  std::optional<float> DistanceTo(const Box& box) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine Scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  // Turns the x axis towards the y axis.
  static Affine Rotation(float degrees);

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool operator==(const Affine&) const = default;
};

// `inner` first, then `outer`.
constexpr Affine operator*(const Affine& outer, const Affine& inner) {
  const Vec2 origin = outer.Apply({inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

// Channels run from 0 to 1. The default is white, which as a tint changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads "#rgb", "#rrggbb" or "#rrggbbaa"; the "#" may be missing.
  static std::optional<Color> Parse(std::string_view code);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color Lerp(Color x, Color y, float t) {
  return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

// The interface is laid out on this canvas, whatever the size of the window. Points on it count from the bottom left.
inline constexpr Vec2 kCanvasSize{1080, 1920};

}  // namespace velmora
