/*
 * Paints a square icon from a back-to-front list of rounded rectangles. The shapes are laid out in
 * units of 0..1, so one layout scales to each size. For every pixel, DrawIcon tests 16 points
 * against the shapes, blends those that are hit and averages the results into RGBA bytes.
 */
#include "icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace icongen {

namespace {

// The game's palette.
struct Colour {
    float r, g, b, a = 1;
};
constexpr Colour kNight{0x1B / 255.f, 0x21 / 255.f, 0x30 / 255.f};
constexpr Colour kRaised{0x34 / 255.f, 0x40 / 255.f, 0x5A / 255.f};
constexpr Colour kCream{0xF2 / 255.f, 0xE6 / 255.f, 0xC9 / 255.f};
constexpr Colour kAmber{0xE8 / 255.f, 0xB0 / 255.f, 0x4B / 255.f};
constexpr Colour kShadow{0x0B / 255.f, 0x0F / 255.f, 0x18 / 255.f, 0.45f};

// Below this size the cards carry no text lines.
constexpr int kSmallestWithText = 32;
// Samples per pixel side, for smooth edges.
constexpr int kSamples = 4;

// A rounded rectangle in icon units (0..1, y down), turned by `degrees`
// about its centre.
struct Card {
    // With y down, positive degrees turn clockwise on screen.
    float centreX, centreY, halfWidth, halfHeight, radius, degrees;
    Colour colour;
};

// Whether the point lies inside the card.
bool Inside(const Card& card, float x, float y) {
    // Turning the point back by the card's angle allows a test against an upright rectangle; fabs
    // then folds four corners into one.
    const float turn = -card.degrees * 3.14159265f / 180.f;
    const float dx = x - card.centreX, dy = y - card.centreY;
    const float localX = std::fabs(dx * std::cos(turn) - dy * std::sin(turn));
    const float localY = std::fabs(dx * std::sin(turn) + dy * std::cos(turn));
    const float cornerX = localX - (card.halfWidth - card.radius);
    const float cornerY = localY - (card.halfHeight - card.radius);
    // The rounding matters only beyond both inner edges. For the amber card that means local x
    // above 0.16 - 0.045 = 0.115 and y above 0.195.
    if (cornerX <= 0 || cornerY <= 0) return localX <= card.halfWidth && localY <= card.halfHeight;
    return cornerX * cornerX + cornerY * cornerY <= card.radius * card.radius;
}

// A shape on a card, in the card's own frame: moved with it.
Card OnCard(const Card& card, float offsetX, float offsetY, float halfWidth, float halfHeight, Colour colour) {
    const float turn = card.degrees * 3.14159265f / 180.f;
    // The half height also serves as the radius, which gives the bar fully round ends.
    return {card.centreX + offsetX * std::cos(turn) - offsetY * std::sin(turn),
            card.centreY + offsetX * std::sin(turn) + offsetY * std::cos(turn),
            halfWidth,
            halfHeight,
            halfHeight,
            card.degrees,
            colour};
}

// The shapes from the back to the front.
std::vector<Card> Layers(int size) {
    const float margin = size <= 24 ? 0.f : 0.04f;
    // The second plate is 0.01 smaller on each side, leaving the first visible as a thin rim.
    std::vector<Card> layers = {
        {0.5f, 0.5f, 0.5f - margin, 0.5f - margin, 0.2f, 0, kRaised},
        {0.5f, 0.5f, 0.49f - margin, 0.49f - margin, 0.19f, 0, kNight},
    };
    const Card cards[] = {
        {0.28f, 0.55f, 0.15f, 0.22f, 0.04f, -16, kCream},
        {0.72f, 0.55f, 0.15f, 0.22f, 0.04f, 16, kCream},
        {0.50f, 0.48f, 0.16f, 0.24f, 0.045f, 0, kAmber},
    };
    for (const Card& card : cards) {
        Card shadow = card;
        shadow.centreY += 0.014f;
        shadow.colour = kShadow;
        // Each shadow goes in just before its own card, so it falls on the cards already laid but
        // not on its owner.
        layers.push_back(shadow);
        layers.push_back(card);
        if (size < kSmallestWithText) continue;
        layers.push_back(OnCard(card, 0, -0.03f, card.halfWidth * 0.62f, 0.018f, kNight));
        // The shorter line spans -0.62 to 0.18 of the half width, so its left end meets that of
        // the line above.
        layers.push_back(OnCard(card, -card.halfWidth * 0.22f, 0.04f, card.halfWidth * 0.40f, 0.018f, kNight));
    }
    return layers;
}

// The colour of `over` laid on `under` (straight alpha).
Colour Over(Colour over, Colour under) {
    const float a = over.a + under.a * (1 - over.a);
    // Nothing visible in either colour: returning here avoids dividing by zero.
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float o, float u) { return (o * over.a + u * under.a * (1 - over.a)) / a; };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), a};
}

// Clamping first keeps a slight overshoot from wrapping round; 0.5 gives 128.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

}  // namespace

tw::Pixels DrawIcon(int size) {
    const std::vector<Card> layers = Layers(size);
    tw::Pixels pixels;
    pixels.Resize(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // The average of the samples, weighted by their alpha.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly about its
                    // centre.
                    const float x = (column + (sx + 0.5f) / kSamples) / size;
                    const float y = (row + (sy + 0.5f) / kSamples) / size;
                    Colour sample{0, 0, 0, 0};
                    for (const Card& layer : layers)
                        if (Inside(layer, x, y)) sample = Over(layer.colour, sample);
                    // Empty samples are black with zero alpha; without the weighting they would
                    // darken the edges.
                    r += sample.r * sample.a;
                    g += sample.g * sample.a;
                    b += sample.b * sample.a;
                    a += sample.a;
                }
            }
            uint8_t* pixel = &pixels.bytes[(static_cast<size_t>(row) * size + column) * 4];
            const float samples = kSamples * kSamples;
            // Colour is divided by the alpha sum, but alpha by all 16 samples. With 8 samples
            // opaque, the colour stays full and alpha becomes 128.
            pixel[0] = Byte(a > 0 ? r / a : 0);
            pixel[1] = Byte(a > 0 ? g / a : 0);
            pixel[2] = Byte(a > 0 ? b / a : 0);
            pixel[3] = Byte(a / samples);
        }
    }
    return pixels;
}

}  // namespace icongen
