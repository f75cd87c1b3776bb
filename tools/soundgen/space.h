// The room around the music: a stereo reverb and a ping-pong echo. Both
// are plain feedback filters, so a looped piece run through them twice
// reaches its steady state: the second pass carries the tail of its end
// into its start, and the loop has no seam.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

struct StereoSample {
    float left = 0, right = 0;
};

// A small hall after the well-known "Freeverb" layout: eight damped combs
// and four all-passes a side, the right side slightly longer for width.
class Reverb {
public:
    // `size` 0..1 sets the decay, `damping` 0..1 how fast highs die away.
    Reverb(double size, double damping);
    StereoSample Process(float in);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t at = 0;
        float low = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t at = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };
    float feedback_, damping_;
    Side left_, right_;

    float Run(Side& side, float in);
};

// Repeats of the input alternating left and right, each softer and duller.
class Echo {
public:
    Echo(double seconds, double feedback);
    StereoSample Process(float in);

private:
    std::vector<float> left_, right_;
    size_t at_ = 0;
    float feedback_, lowLeft_ = 0, lowRight_ = 0;
};

}  // namespace soundgen
