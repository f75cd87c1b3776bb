/*
 * Drives one frame through its fixed steps, then tells the backend how long it may sleep. The
 * flags `busy` and `decorated` link the two: Run clears them, code running during the frame sets
 * them, and the wake methods read them afterwards. The component list is a snapshot taken before
 * each pass, so callbacks can change the tree while it is walked.
 */
#include "platform/core/frame.h"

#include <algorithm>
#include <vector>

#include "platform/core/invoke.h"
#include "platform/core/main_thread.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/high_contrast.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/layout.h"

namespace tw {

namespace {
std::vector<Component*> pass;  // reused: no allocation per frame once warm
DrawList drawList;
Display* display = nullptr;
bool busy = false;
bool decorated = false;

void CollectActive() {
    pass.clear();
    for (auto& root : Scene::Roots())
        root->VisitSubtree(false, [](const Node& n) {
            for (auto& c : n.Components()) pass.push_back(c.get());
        });
}
}  // namespace

void Display::Install(Display* d) { display = d; }
Display* Display::Current() { return display; }

void Frame::Run(float realDelta) {
    busy = false;
    decorated = false;
    Time::BeginFrame(realDelta);
    MainThread::Drain();
    Input::ProcessFrame();

    CollectActive();
    for (Component* c : pass) {
        if (!c->IsActiveAndEnabled()) continue;  // changed earlier in this pass
        if (!c->started_) {
            // Set before the call, so that Start runs once whatever it does.
            c->started_ = true;
            c->Start();
            // Start may have disabled or removed its own component, which must then get no Update.
            if (!c->IsActiveAndEnabled()) continue;
        }
        c->Update();
    }

    Invokes::RunDue();
    RoutineScheduler::RunDue();

    // Collected again because updates, calls and routines may have added objects; those not
    // started yet wait for the next frame's Start.
    CollectActive();
    for (Component* c : pass)
        if (c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();

    RunLayout();
    BuildDrawList(drawList);
    if (ReaderSettings::Current().highContrast) ApplyHighContrast(drawList);
    if (display) display->Present(drawList);
    Scene::EndOfFrame();
}

const DrawList& Frame::LastDrawList() { return drawList; }

double Frame::NextWakeIn() { return decorated ? 0 : NextChangeIn(); }

double Frame::NextChangeIn() {
    if (busy || MainThread::HasQueued()) return 0;
    // The nearer one wins: a call due in 2 s and a routine due in 0.5 s give 0.5.
    return std::min(Invokes::NextWakeIn(), RoutineScheduler::NextWakeIn());
}

void Frame::MarkBusy() { busy = true; }

void Frame::MarkDecorated() { decorated = true; }

void Frame::Reset() {
    Scene::Clear();
    Scene::EndOfFrame();
    RoutineScheduler::Clear();
    Invokes::Clear();
    MainThread::Clear();
    Input::Reset();
    Time::Reset();
    drawList.Clear();
    pass.clear();
    busy = false;
    decorated = false;
}

}  // namespace tw
