#include "platform/io/templates.h"

#include <map>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/tree_builder.h"

namespace tw {

namespace {

// Whether every component of the tree can be copied, so that a copy of the
// tree is the same as a new build.
bool CopiesWhole(const Node& tree) {
    bool whole = true;
    tree.VisitSubtree(true, [&](const Node& n) {
        for (auto& c : n.Components()) whole = whole && static_cast<bool>(c->Type().clone);
    });
    return whole;
}

// The first build of each template, kept asleep and never shown: later
// objects are copies of it, which is much cheaper than reading the data
// again (a level gives a card this way on every reply).
std::map<std::string, std::unique_ptr<Node>>& Prototypes() {
    static std::map<std::string, std::unique_ptr<Node>> prototypes;
    return prototypes;
}

}  // namespace

Node* Templates::Instantiate(std::string_view resourcePath, Node* parent) {
    const std::string key = (Files::ContentFolder() / resourcePath).string();
    auto found = Prototypes().find(key);
    if (found != Prototypes().end()) return found->second->Clone(parent);
    TreeBuilder builder;
    std::unique_ptr<Node> tree = builder.BuildTemplate(resourcePath);
    for (const std::string& error : builder.Errors()) Log::Error(error);
    if (!tree) return nullptr;
    if (!CopiesWhole(*tree)) return Node::Insert(std::move(tree), parent);
    Node* copy = tree->Clone(parent);
    Prototypes().emplace(key, std::move(tree));
    return copy;
}

Component* Templates::InstantiateWith(std::string_view resourcePath, Node* parent, const TypeInfo& rootType,
                                      std::string_view consequence) {
    Node* root = Instantiate(resourcePath, parent);
    if (!root) return nullptr;
    if (Component* wanted = root->GetComponentOfType(rootType)) return wanted;
    std::string error = std::string(resourcePath) + ": the template's root has no " + rootType.name + " component";
    if (!consequence.empty()) error += "; " + std::string(consequence);
    Log::Error(error);
    root->Remove();
    return nullptr;
}

bool Templates::Exists(std::string_view resourcePath) {
    return Files::ContentExists(std::string(resourcePath) + ".json");
}

std::vector<std::string> Templates::Check(std::string_view resourcePath) {
    TreeBuilder builder;
    builder.BuildTemplate(resourcePath);
    return builder.Errors();
}

}  // namespace tw
