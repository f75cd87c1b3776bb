// ReaderSettings: how the player wants the game to read, whatever the
// scene: the text size, high contrast and reduced motion. The player
// record holds them; the engine layer reads them here (labels scale their
// text, the frame's draw list is recoloured, tweens and the typewriter
// skip their motion).
#pragma once

namespace tw {

// With reduced motion, typed text shows a whole line at a time, the first at
// once and the next after this many seconds.
constexpr float kReducedMotionLineSeconds = 0.5f;

// The text size steps, smallest first (their factors: TextScaleOf).
enum class TextSize : int { Normal, Large, Largest };

struct ReaderSettings {
    TextSize textSize = TextSize::Normal;
    bool highContrast = false;
    bool reducedMotion = false;

    // What the game reads now; the defaults until Set.
    static const ReaderSettings& Current();
    // Takes effect from the next frame: labels lay out again at once.
    static void Set(const ReaderSettings& settings);

    bool operator==(const ReaderSettings&) const = default;
};

}  // namespace tw
