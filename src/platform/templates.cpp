/*
 * Builds node trees from JSON templates through a TreeBuilder made afresh for each call, so one
 * build's errors do not mix with another's.
 */
#include "platform/templates.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/tree_builder.h"

namespace tw {

Node* Templates::Instantiate(std::string_view resourcePath, Node* parent) {
    TreeBuilder builder;
    std::unique_ptr<Node> tree = builder.BuildTemplate(resourcePath);
    // Errors are logged whether or not a tree came back.
    for (const std::string& error : builder.Errors()) Log::Error(error);
    return tree ? Node::Insert(std::move(tree), parent) : nullptr;
}

bool Templates::Exists(std::string_view resourcePath) {
    return Files::ContentExists(std::string(resourcePath) + ".json");
}

std::vector<std::string> Templates::Check(std::string_view resourcePath) {
    TreeBuilder builder;
    // The tree is dropped at once; the build runs for its errors alone.
    builder.BuildTemplate(resourcePath);
    return builder.Errors();
}

}  // namespace tw
