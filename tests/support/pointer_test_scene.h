// Helpers for the pointer tests: boxes placed in canvas units, a component
// that writes down the pointer events it hears, and frame steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"

namespace pointer_test {

using namespace tw;

// "Card:Down#1": object, event, pointer.
inline std::string Describe(const Node& n, PointerEventKind kind, int pointerId) {
    const char* name = "?";
    switch (kind) {
        case PointerDown: name = "Down"; break;
        case PointerUp: name = "Up"; break;
        case PointerClick: name = "Click"; break;
        case PointerEnter: name = "Enter"; break;
        case PointerExit: name = "Exit"; break;
        case BeginDrag: name = "BeginDrag"; break;
        case Drag: name = "Drag"; break;
        case EndDrag: name = "EndDrag"; break;
    }
    return n.Name() + ":" + name + "#" + std::to_string(pointerId);
}

// Writes every event it wants into a shared list.
class Listener : public Component {
public:
    Listener(std::vector<std::string>& heard, unsigned kinds) : heard_(&heard) { WantPointerEvents(kinds); }
    void OnPointer(PointerEventKind kind, const PointerEvent& e) override {
        heard_->push_back(Describe(GetNode(), kind, e.pointerId));
        events.push_back(e);
    }
    std::vector<PointerEvent> events;

private:
    std::vector<std::string>* heard_;
};

constexpr unsigned kPressKinds = PointerDown | PointerUp | PointerClick;
constexpr unsigned kAllKinds = kPressKinds | PointerEnter | PointerExit | BeginDrag | Drag | EndDrag;

// A box at `r`, measured from its parent's lower-left corner, turning and
// scaling about its centre; with a Graphic so the pointer can hit it.
inline Node* Box(const std::string& name, Node* parent, Rect r, bool graphic = true) {
    Node* n = Node::Create(name, parent);
    n->rect.anchorMin = n->rect.anchorMax = {0, 0};
    n->rect.anchoredPosition = r.Center();
    n->rect.sizeDelta = {r.width, r.height};
    if (graphic) n->AddComponent<Graphic>();
    return n;
}

// A root that covers the screen, with no graphic of its own.
inline Node* FullScreen(const std::string& name) {
    Node* n = Node::Create(name);
    n->rect.anchorMin = {0, 0};
    n->rect.anchorMax = {1, 1};
    n->rect.sizeDelta = {0, 0};
    return n;
}

inline void Step() { Frame::Run(1 / 60.f); }

inline void Tap(Vec2 at, int pointerId = 0) {
    Input::PointerPressed(pointerId, at);
    Step();
    Input::PointerReleased(pointerId, at);
    Step();
}

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { Frame::Reset(); }
    void TearDown() override { Frame::Reset(); }
    std::vector<std::string> heard;
};

}  // namespace pointer_test
