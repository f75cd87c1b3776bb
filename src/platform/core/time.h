// Game time and real time of the current frame.
#pragma once

#include <cstdint>

namespace tw {

class Time {
public:
    // Game frame time: real frame time times the time scale.
    static float DeltaTime() { return delta_; }
    // Real frame time, unaffected by the time scale.
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    // Seconds of game time since the start.
    static double GameTime() { return time_; }
    // Seconds of real time since the start.
    static double RealTime() { return realTime_; }
    static float TimeScale() { return scale_; }
    static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    // Number of the current frame, from 1.
    static uint64_t FrameCount() { return frame_; }

    // Real seconds until game time reaches `gameTime` at the current time
    // scale: 0 when it has, infinity while the time scale is 0.
    static double RealSecondsUntil(double gameTime);

    // Called by the frame loop at the start of a frame.
    static void BeginFrame(float realDelta);
    // Called by a backend for real seconds it slept instead of running
    // frames, since nothing was due (Frame::NextWakeIn): the clocks move
    // on, the frame count and the frame times do not, so the next frame's
    // delta stays a frame's and nothing that starts then jumps.
    static void PassIdle(double realSeconds);
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
    static inline double time_ = 0, realTime_ = 0;
    static inline uint64_t frame_ = 0;
};

}  // namespace tw
