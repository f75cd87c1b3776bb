// The window backend: an SDL window with the 720 x 1280 canvas scaled to
// fit, mouse and touch input, and a loop that sleeps while nothing moves.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>

#include "platform/backends/sdl/sdl_audio.h"
#include "platform/backends/sdl/sdl_drawing.h"
#include "platform/backends/sdl/sdl_services.h"
#include "platform/backends/sdl/sdl_text.h"
#include "platform/backends/sdl/window_app.h"
#include "platform/core/frame.h"
#include "platform/core/main_thread.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/io/save_writer.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"

namespace tw {

namespace {

Key ToKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F11: return Key::F11;
        case SDLK_a: return Key::A;
        default: return Key::Other;
    }
}

// The window opens at 450 x 800. It never shrinks below half the canvas:
// there the pages' text (mostly 24 to 36 canvas units) is 12 to 18 pixels
// high and a button of 88 units 44 pixels wide, still read and hit.
constexpr int kMinimumWidth = static_cast<int>(Screen::kWidth / 2);
constexpr int kMinimumHeight = static_cast<int>(Screen::kHeight / 2);

class Window : public Display {
public:
    bool Open(const std::string& fontFile) {
        // SDL would fall back to drawing nowhere (or on the console) when
        // there is no desktop; a player wants to know instead.
#if defined(__linux__) && !defined(__ANDROID__)
        bool desktop = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
#else
        bool desktop = true;
#endif
        if (!desktop || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::cerr << "triword: cannot open a window (" << (desktop ? SDL_GetError() : "no display")
                      << ").\nWithout a display, run it headless: triword --headless --script FILE\n";
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches only
        window_ = SDL_CreateWindow("Triword", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            std::cerr << "triword: cannot draw into a window: " << SDL_GetError() << "\n";
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, static_cast<int>(Screen::kWidth), static_cast<int>(Screen::kHeight));
        std::string error;
        if (!SdlText::Open(fontFile, error)) {
            std::cerr << "triword: " << error << "\n";
            return false;
        }
        fontOpen_ = true;
        drawing_ = std::make_unique<SdlDrawing>(renderer_);
        Display::Install(this);
        return true;
    }

    ~Window() override {
        Display::Install(nullptr);
        drawing_.reset();
        if (fontOpen_) SdlText::Close();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void Present(const DrawList& frame) override {
        drawing_->Draw(frame);
        SDL_RenderPresent(renderer_);
        // The game's own pointer replaces the system's while it shows.
        if (drawing_->DrewPointer() != systemPointerHidden_) {
            systemPointerHidden_ = drawing_->DrewPointer();
            SDL_ShowCursor(systemPointerHidden_ ? SDL_DISABLE : SDL_ENABLE);
        }
    }

    // Handles one event; false when the window was closed.
    bool Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerPressed(0, ToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerReleased(0, ToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: Input::PointerMoved(0, ToCanvas(e.motion.x, e.motion.y)); break;
            case SDL_FINGERDOWN: Input::PointerPressed(TouchId(e), FingerToCanvas(e)); break;
            case SDL_FINGERMOTION: Input::PointerMoved(TouchId(e), FingerToCanvas(e)); break;
            case SDL_FINGERUP: Input::PointerReleased(TouchId(e), FingerToCanvas(e)); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                Input::KeyPressed(ToKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP: Input::KeyReleased(ToKey(e.key.keysym.sym)); break;
            default: break;
        }
        return true;
    }

private:
    // Mouse positions arrive in logical (canvas) pixels, y down.
    static Vec2 ToCanvas(int x, int y) { return {float(x), Screen::kHeight - float(y)}; }

    // Touches arrive as shares of the window; undo the letterbox.
    Vec2 FingerToCanvas(const SDL_Event& e) const {
        int w, h;
        SDL_GetWindowSize(window_, &w, &h);
        float scale = std::min(w / Screen::kWidth, h / Screen::kHeight);
        float offX = (w - Screen::kWidth * scale) / 2, offY = (h - Screen::kHeight * scale) / 2;
        float x = (e.tfinger.x * w - offX) / scale, y = (e.tfinger.y * h - offY) / scale;
        return {x, Screen::kHeight - y};
    }

    // Touches are pointers 1, 2, ...; pointer 0 is the mouse, so a finger
    // id (which may be negative) never maps there.
    static int TouchId(const SDL_Event& e) {
        long long id = e.tfinger.fingerId % 1000;
        return 1 + static_cast<int>(id < 0 ? -id : id);
    }

    void ToggleFullscreen() {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawing> drawing_;
    bool fontOpen_ = false;
    bool systemPointerHidden_ = false;
};

// Work posted from another thread wakes the loop with an event of its own.
Uint32 wakeEvent = 0;

void WakeFromOtherThread() {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
}

double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps until the next event, for at most `seconds` (Frame::kNever: no
// limit); false when none came.
bool WaitForEvent(double seconds, SDL_Event& e) {
    if (seconds == Frame::kNever) return SDL_WaitEvent(&e) == 1;
    // Whole milliseconds rounded up, so that the due time has passed on waking.
    double ms = std::min(std::ceil(seconds * 1000), double(std::numeric_limits<int>::max()));
    return SDL_WaitEventTimeout(&e, static_cast<int>(ms)) == 1;
}

// The system may stop the game for good after these three (a game short of
// memory is the first one it kills), so the saves must be on disk before
// the callback returns: SDL calls it as the event is pushed, perhaps on the
// system's own thread, not when the loop gets to it.
int WaitForSavesWhenLeaving(void*, SDL_Event* e) {
    if (e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING || e->type == SDL_APP_LOWMEMORY)
        SaveWriter::WaitUntilWritten();
    return 1;
}

}  // namespace

int RunWindow(const Options& options, const std::string& firstScene) {
    Window window;
    if (!window.Open(options.font)) return 2;
    InstallSdlOpener();
    SdlAudio audio;  // closes after the loop, before the window; silent without a device
    if (!Scene::LoadNow(firstScene)) return 2;
    wakeEvent = SDL_RegisterEvents(1);
    MainThread::InstallWaker(WakeFromOtherThread);
    SDL_AddEventWatch(WaitForSavesWhenLeaving, nullptr);
    Uint64 last = SDL_GetPerformanceCounter();
    for (bool running = true; running;) {
        SDL_Event e;
        // While nothing moves, sleep until an event or the game's next due
        // time; that time passes on the clocks without a frame.
        double wake = Input::HasPending() ? 0 : Frame::NextWakeIn();
        double slept = 0;
        if (wake > 0) {
            Uint64 before = SDL_GetPerformanceCounter();
            if (WaitForEvent(wake, e)) running = window.Handle(e);
            slept = SecondsBetween(before, SDL_GetPerformanceCounter());
        }
        while (running && SDL_PollEvent(&e)) running = window.Handle(e);
        Uint64 now = SDL_GetPerformanceCounter();
        // A stalled frame (the window dragged, a debugger) counts 0.1 s at
        // most, so that nothing jumps.
        auto dt = static_cast<float>(std::min(SecondsBetween(last, now) - slept, 0.1));
        last = now;
        Time::PassIdle(slept);
        Frame::Run(dt);
    }
    MainThread::InstallWaker(nullptr);
    SDL_DelEventWatch(WaitForSavesWhenLeaving, nullptr);
    Frame::Reset();
    return 0;
}

}  // namespace tw
