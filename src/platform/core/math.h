// Small value types of the engine: vectors, colours, rotations, curves.
#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace tw {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec2 XY() const { return {x, y}; }
};

Vec3 Cross(Vec3 a, Vec3 b);
float Dot(Vec3 a, Vec3 b);

// RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
    static Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (either case); false, `out` untouched, for
    // anything else.
    static bool FromHex(std::string_view text, Color& out);
};

// A rotation. Euler angles are in degrees and applied z, then x, then y,
// which is how the game's layouts write them.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static Quaternion Euler(Vec3 degrees);
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    Quaternion operator*(const Quaternion& o) const;
    Vec3 Rotate(Vec3 v) const;
    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
};

// A 2-D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;  // this after o
    // The map squashes everything onto a line or a point (a scale of 0,
    // or turned edge-on): nothing it maps has any area.
    bool IsFlat() const { return std::fabs(a * d - b * c) < 1e-12f; }
    // False when the map IsFlat (no inverse).
    bool Invert(Affine& out) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// The corners of `rect` mapped by `m`: those that were lower-left,
// upper-left, upper-right and lower-right.
std::array<Vec2, 4> Corners(const Affine& m, Rect rect);
// The smallest upright rectangle that holds every point (an empty one at
// the origin when there are none): the box a turned or scaled rectangle
// covers on screen is BoundingBox(Corners(world, local)).
Rect BoundingBox(std::span<const Vec2> points);
// The part the two rectangles share (zero width or height when none).
Rect Intersect(Rect a, Rect b);
// Whether they share some area (rectangles that only touch do not).
bool Overlap(Rect a, Rect b);

// One key of an animation curve: at `time` the curve has `value`, leaving
// with `outSlope` and arriving with `inSlope`.
struct Keyframe {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
    bool operator==(const Keyframe&) const = default;
};

// A key-framed curve with cubic Hermite segments. Outside its keys it holds
// the first or last key's value.
class Curve {
public:
    Curve();  // the straight line from (0, 0) to (1, 1)
    explicit Curve(std::vector<Keyframe> keys);
    float Evaluate(float t) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

float Lerp(float a, float b, float t);
float Clamp01(float v);
float Clamp(float v, float lo, float hi);

// Critically damped approach of `current` to `target`; `velocity` carries
// the motion from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

}  // namespace tw
