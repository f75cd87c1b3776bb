/*
 * Walks live nodes depth first and builds JSON from them: a node writes its own state, then its
 * components, then its children through the same function. Both entry points share that walk and
 * differ in what they wrap around it.
 */
#include "platform/backends/headless/tree_dump.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/json.h"
#include "platform/io/serialize.h"

namespace tw {

namespace {
Json DumpComponent(Component& c) {
    Json j;
    j["type"] = c.Type().name;
    j["enabled"] = c.Enabled();
    c.Type().ForEachField([&](const FieldInfo& f) { j[f.name] = WriteField(c, f); });
    return j;
}

Json NodeJson(Node& node) {
    Json j;
    j["name"] = node.Name();
    j["active"] = node.ActiveSelf();
    // Written just when the two differ, as for an active node under an inactive parent. A missing
    // key means both states are equal.
    if (node.ActiveSelf() != node.ActiveInHierarchy()) j["activeInHierarchy"] = node.ActiveInHierarchy();
    Rect r = node.ScreenRect();
    j["rect"] = {r.x, r.y, r.width, r.height};
    // A node without components gets no key at all, so readers must take a missing array as empty.
    // Children follow the same rule.
    if (!node.Components().empty()) {
        j["components"] = Json::array();
        for (auto& c : node.Components()) j["components"].push_back(DumpComponent(*c));
    }
    if (node.ChildCount()) {
        j["children"] = Json::array();
        for (size_t i = 0; i < node.ChildCount(); ++i) j["children"].push_back(NodeJson(*node.Child(i)));
    }
    return j;
}

}  // namespace

std::string DumpNode(Node& node) { return NodeJson(node).dump(2); }

std::string DumpScene() {
    Json j;
    j["scene"] = Scene::Name();
    j["objects"] = Json::array();
    for (auto& root : Scene::Roots()) j["objects"].push_back(NodeJson(*root));
    return j.dump(2);
}

}  // namespace tw
