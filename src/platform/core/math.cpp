/*
 * Does the arithmetic for colours, rotations, 2-D maps, rectangles, curves and damped motion. No
 * state is kept here between calls; the velocity of SmoothDamp lives with the caller. Euler builds
 * its rotation from three AngleAxis turns, and EulerAngles reads the same product back, so the
 * order of turns has to match in both.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace tw {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0) r += 360.f;
    // A tiny negative remainder such as -0.000001 plus 360 rounds to exactly 360 in float, which
    // has to become 0.
    if (r >= 360.f) r -= 360.f;
    return r;
}
}  // namespace

bool Color::FromHex(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so a text without it comes out opaque: 7 characters run the loop for i
    // = 0 to 2 and leave bytes[3] alone, 9 characters reach i = 3.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        bytes[i] = high * 16 + low;
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
    float len = axis.Length();
    // A zero axis has no direction, so the result is the identity. Other axes need not be
    // normalised, as the sine is divided by their length below.
    if (len == 0) return {};
    float half = degrees * kDegToRad / 2;
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vec3 d) {
    // z first, then x, then y: q = qy * qx * qz
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products. This holds only for a unit quaternion, which
// is what AngleAxis builds.
Vec3 Quaternion::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.f;
    return v + t * w + Cross(u, t);
}

Vec3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix elements of q = qy * qx * qz.
    float m12 = 2 * (y * z - w * x);  // -sin(x)
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = Clamp(-m12, -1, 1);
    float ax = std::asin(sx);
    float ay, az;
    // The limit is reached at an x turn of about 89.2 degrees. Beyond it the y and z turns act
    // about nearly the same axis, and the atan2 arguments used here shrink towards 0.
    if (std::fabs(sx) < 0.9999f) {
        ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {  // gimbal lock: put everything into y
        ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        az = 0;
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::array<Vec2, 4> Corners(const Affine& m, Rect r) {
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Apart on an axis, the difference is negative: spans 0..2 and 5..6 give 2 - 5 = -3, raised to
    // 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect BoundingBox(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starting from a real point, not from zeros, keeps the origin out of the box.
    Vec2 low = points.front(), high = low;
    for (Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Affine::Invert(Affine& out) const {
    if (IsFlat()) return false;
    float inv = 1 / (a * d - b * c);
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // The translation uses the inverted entries just written, so it has to come after them. `out`
    // must be a different object from this map, whose fields are still being read.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Curve::Curve() : keys_{{0, 0, 0, 1}, {1, 1, 1, 0}} {}

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, so two keys at one time form a
    // step: at that time itself Evaluate gives the later key's value.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& l, const Keyframe& r) { return l.time < r.time; });
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // With t strictly between the first and last times, the search ends on a key that has another
    // before it, which makes next - 1 valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Slopes are per unit of time, so they are scaled by dt to suit s in 0..1. For the default
    // curve at t = 0.25 the terms are 0 + 0.140625 + 0.15625 - 0.046875 = 0.25, the straight line.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outSlope + h01 * k1.value + h11 * dt * k1.inSlope;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
float Clamp01(float v) { return Clamp(v, 0, 1); }
float Clamp(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The floor keeps omega finite for a smoothTime of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368. For positive x
    // it stays between 0 and 1, however long the frame.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits the distance to be closed, and with it the speed; the target used for this step moves
    // to match. The default of INFINITY makes the clamp do nothing.
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float clampedTarget = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // never overshoot the original target
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace tw
