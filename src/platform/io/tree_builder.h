// Builds object trees from template and scene files away from the scene:
// every object, component and field is made and set and every reference
// resolved before anyone sees the tree, and every error on the way is
// collected. Templates and the scene loader put the result in place.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/json_fwd.h"
#include "platform/io/serialize.h"

namespace tw {

class Component;
class Node;

class TreeBuilder {
public:
    // The tree of the template at `resourcePath` (content/<path>.json);
    // null when there was any error.
    std::unique_ptr<Node> BuildTemplate(std::string_view resourcePath);
    // The top-level objects of the scene file at `resourcePath`, in file
    // order; empty when there was any error.
    std::vector<std::unique_ptr<Node>> BuildScene(std::string_view resourcePath);
    // Every error, once each, naming the file, the object path in it and
    // the field: "Templates/Game/Card.json: Card/Text: Label.fontSize: ...".
    const std::vector<std::string>& Errors() const { return errors_; }

    // Files are parsed once a run, for content does not change while the
    // game runs. This forgets them, so that the next build reads them
    // afresh: for the fuzzers, which rewrite one file for every input.
    static void ForgetParsedFiles();

private:
    struct Source;
    struct Place;
    Node* BuildTemplateFile(const std::string& resourcePath, Node* parent, std::unique_ptr<Node>* owner,
                            std::string& problem);
    static Node* NewNode(const Place& place, std::string name);
    Node* BuildObject(const Json& data, const Place& place, Source& source);
    Node* Embed(const Json& data, const Place& place, Source& source, const std::string& site);
    void ApplyKeys(const Json& data, Node& node, Source& source, const std::string& path, bool embedded);
    void ReadRect(const Json& data, Node& node, Source& source, const std::string& path);
    void BuildChildren(const Json& data, Node& node, Source& source, const std::string& path);
    void ReadComponents(const Json& data, Node& node, Source& source, const std::string& path,
                        bool embedded);
    void ReadComponentFields(const Json& data, Component& component, Source& source, const std::string& path);
    void Error(const Source& source, const std::string& path, const std::string& message);
    void Finish();

    std::vector<std::string> errors_;
    std::vector<std::string> embedding_;  // the templates being built, outermost first
    PendingRefs pending_;
};

}  // namespace tw
