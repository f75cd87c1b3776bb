// Scene: the root objects of the current screen, scene changes, and the
// objects that survive them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tw {

class Node;
class Component;

// The logical screen: 720 x 1280 canvas units, however big the window is.
struct Screen {
    static constexpr float kWidth = 720, kHeight = 1280;
    // The same in pixels of an offscreen frame (one pixel per canvas unit).
    static constexpr int kPixelWidth = 720, kPixelHeight = 1280;
    static Rect Bounds() { return {0, 0, kWidth, kHeight}; }
};

class Scene {
public:
    // The name of the scene loaded last ("" before any).
    static const std::string& Name();
    // Asks for a scene change; it happens at the end of the current frame.
    static void Load(const std::string& name);
    static bool LoadPending();
    // Loads the scene now (for start-up and tests). False when it fails.
    static bool LoadNow(const std::string& name);
    // Root objects in order: the ones kept across scenes first.
    static const std::vector<std::unique_ptr<Node>>& Roots();
    // Keeps a root object (and its subtree) when the scene changes.
    static void KeepAcrossScenes(Node* root);
    static bool IsKept(const Node* root);

    // The function that builds a scene's objects from its data; installed by
    // the scene loader. Returns false when the scene cannot be loaded.
    using Builder = std::function<bool(const std::string& name)>;
    static void SetBuilder(Builder builder);

    // Removes everything, kept objects included (tests, shutdown).
    static void Clear();

    // --- for the engine ---
    static Node* AddRoot(std::unique_ptr<Node> root);
    static std::unique_ptr<Node> TakeRoot(Node* root);
    static std::vector<std::unique_ptr<Node>>& MutableRoots();
    static bool IsRoot(const Node* node);
    static void Bury(std::unique_ptr<Node> removed);
    static void BuryComponent(std::unique_ptr<Component> removed);
    static void EndOfFrame();  // pending scene change, then frees removed objects
};

}  // namespace tw
