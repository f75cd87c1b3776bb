/*
 * Turns template and scene JSON into detached object trees, recording errors as it goes instead of
 * stopping at the first. Both public builds go down through BuildObject, which makes a node and
 * has ApplyKeys fill it; children come back to BuildObject, and an embedded template comes back
 * through Embed and BuildTemplateFile with a Source of its own. Shared state is errors_, the
 * embedding_ stack and pending_, whose references are resolved only after the walk. Nothing here
 * empties errors_, so one failed build makes later ones on the same builder return nothing.
 */
#include "platform/io/tree_builder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/core/node.h"
#include "platform/core/quoted.h"
#include "platform/core/reflect.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace tw {

// The file an object is written in, and where its "/" paths start.
struct TreeBuilder::Source {
    std::string file;  // "Templates/Game/Card.json"
    // Each file has its own scope, so a "/" path inside an embedded template starts at that
    // template's root and not at the object around it.
    RefScope scope;
};

// Where a new object goes.
struct TreeBuilder::Place {
    // Exactly one of parent and owner is set; NewNode dereferences owner whenever parent is null.
    Node* parent = nullptr;                  // null: a detached root, kept in *owner
    std::unique_ptr<Node>* owner = nullptr;
    std::string parentPath;                  // "" at the top of a file
    std::string label;                       // names the object while it has no name: "children[2]"
    bool templateRoot = false;               // its name may be left out (label is the default)
};

namespace {

// An empty parent path adds no slash: "" and "Card" give "Card", then "Card" and "Text" give
// "Card/Text".
std::string Join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

std::string Indexed(std::string_view key, size_t i) { return std::string(key) + "[" + std::to_string(i) + "]"; }

// "GameEnd" of "Templates/Game/Event/Public/GameEnd".
std::string Stem(const std::string& resourcePath) { return resourcePath.substr(resourcePath.rfind('/') + 1); }

// Parsed files by full path. Content does not change while the game runs.
std::map<std::string, Json>& Cache() {
    static std::map<std::string, Json> cache;
    return cache;
}

// The parsed file of `resourcePath`, or null with `problem` saying why.
const Json* Load(const std::string& resourcePath, std::string& problem) {
    std::string file = resourcePath + ".json";
    if (!Files::IsSafePath(file)) {
        problem = "refused: a resource path must stay inside the content folder";
        return nullptr;
    }
    // The content folder is part of the key, so the same resource path under another folder is a
    // separate entry.
    std::string key = (Files::ContentFolder() / file).string();
    if (auto it = Cache().find(key); it != Cache().end()) return &it->second;
    if (!Files::ContentExists(file)) {
        problem = "not found";
        return nullptr;
    }
    std::string text, error;
    Json document;
    if (!Files::ReadContent(file, text)) {
        problem = "cannot be read";
        return nullptr;
    }
    if (!ParseJson(text, document, error)) {
        problem = error;
        return nullptr;
    }
    // Only files that parsed are kept; a failed one is tried again on the next call. The pointer
    // must survive further loads, because an outer document is still being walked while the
    // templates it embeds are loaded. Inserting into a std::map moves no existing entry, so it
    // does.
    return &Cache().emplace(key, std::move(document)).first->second;
}

// The `n`-th component of exactly `type` on `node`, or null.
Component* NthOfType(const Node& node, const TypeInfo& type, size_t n) {
    // n counts down only on components of the right type, since && skips the decrement for others.
    // With Label, Image, Label and n = 1, the first Label lowers n to 0, Image leaves it alone and
    // the second Label is returned.
    for (const auto& c : node.Components())
        if (&c->Type() == &type && n-- == 0) return c.get();
    return nullptr;
}

}  // namespace

// The returned pointer does not own the node: the parent or *place.owner does.
Node* TreeBuilder::NewNode(const Place& place, std::string name) {
    if (place.parent) return place.parent->AddDetachedChild(std::move(name));
    *place.owner = Node::MakeDetached(std::move(name));
    return place.owner->get();
}

// Must not run during a build, which holds pointers into the cached documents.
void TreeBuilder::ForgetParsedFiles() { Cache().clear(); }

std::unique_ptr<Node> TreeBuilder::BuildTemplate(std::string_view resourcePath) {
    std::unique_ptr<Node> root;
    std::string path(resourcePath), problem;
    // problem is set only when the file cannot be loaded. Errors inside the file are already in
    // errors_ with their object path, so a null root with an empty problem needs no further
    // message.
    BuildTemplateFile(path, nullptr, &root, problem);
    if (!problem.empty()) errors_.push_back(path + ".json: " + problem);
    // Runs even after errors, so that bad references are reported in the same build as everything
    // else.
    pending_.ResolveAll(errors_);
    Finish();
    if (!errors_.empty()) return nullptr;
    return root;
}

std::vector<std::unique_ptr<Node>> TreeBuilder::BuildScene(std::string_view resourcePath) {
    std::vector<std::unique_ptr<Node>> roots;
    std::string path(resourcePath), problem;
    // The scope points at the local roots, which is still filling up during the walk. A path to a
    // later top-level object therefore works only because references wait until the loop is done.
    Source source{path + ".json", RefScope{nullptr, &roots}};
    const Json* document = Load(path, problem);
    if (!document) {
        errors_.push_back(source.file + ": " + problem);
        return {};
    }
    if (!document->is_object() || !document->contains("objects")) {
        errors_.push_back(source.file + ": expected {\"objects\": [...]}, got " + DescribeJson(*document));
        return {};
    }
    for (const auto& [key, value] : document->items()) {
        if (key != "objects") {
            errors_.push_back(source.file + ": " + key + ": unknown key");
        } else if (!value.is_array()) {
            errors_.push_back(source.file + ": objects: expected a list, got " + DescribeJson(value));
        } else {
            for (size_t i = 0; i < value.size(); ++i) {
                std::unique_ptr<Node> root;
                BuildObject(value[i], Place{nullptr, &root, "", Indexed("objects", i), false}, source);
                // root stays null when the entry was not an object or its template gave no node;
                // the error is recorded by then.
                if (root) roots.push_back(std::move(root));
            }
        }
    }
    pending_.ResolveAll(errors_);
    Finish();
    if (!errors_.empty()) return {};
    return roots;
}

Node* TreeBuilder::BuildTemplateFile(const std::string& resourcePath, Node* parent, std::unique_ptr<Node>* owner,
                                     std::string& problem) {
    const Json* document = Load(resourcePath, problem);
    if (!document) return nullptr;
    // Pushed for just as long as the file's objects are being built, so embedding_ holds the chain
    // of open templates and siblings may embed the same one.
    embedding_.push_back(resourcePath);
    Source source{resourcePath + ".json", {}};
    // The parent path restarts at "", so errors name objects from this file's root. A root without
    // a name takes the last part of the path: "Card" for "Templates/Game/Card".
    Node* node = BuildObject(*document, Place{parent, owner, "", Stem(resourcePath), true}, source);
    embedding_.pop_back();
    return node;
}

Node* TreeBuilder::BuildObject(const Json& data, const Place& place, Source& source) {
    std::string where = Join(place.parentPath, place.label);
    if (!data.is_object()) {
        Error(source, where, "expected an object, got " + DescribeJson(data));
        return nullptr;
    }
    bool embedded = data.contains("template");
    std::optional<std::string> name;
    if (auto it = data.find("name"); it == data.end()) {
        // An embedded object may go unnamed because it keeps the name its template gave it.
        if (!place.templateRoot && !embedded) Error(source, where, "missing \"name\"");
    } else if (it->is_string()) {
        name = it->get<std::string>();
    } else {
        Error(source, where, "name: expected a string, got " + DescribeJson(*it));
    }
    // Names the object in errors before its node exists, such as "Menu/children[2]" when it has no
    // usable name. The label also stands in as the node's name, so that the rest of the object is
    // still checked.
    std::string site = Join(place.parentPath, name.value_or(place.label));
    Node* node = embedded ? Embed(data, place, source, site) : NewNode(place, name.value_or(place.label));
    if (!node) return nullptr;
    if (embedded && name) node->SetName(*name);
    // Has to come before ApplyKeys: ReadComponentFields copies the scope into each ReadContext,
    // and a copy taken earlier would have no root for "/" paths.
    if (place.templateRoot) source.scope.root = node;
    // For an embedded object the template's own keys are already applied, so the keys here
    // override them.
    ApplyKeys(data, *node, source, Join(place.parentPath, node->Name()), embedded);
    return node;
}

Node* TreeBuilder::Embed(const Json& data, const Place& place, Source& source, const std::string& site) {
    const Json& which = data.at("template");
    if (!which.is_string()) {
        Error(source, site, "template: expected a resource path, got " + DescribeJson(which));
        return nullptr;
    }
    std::string path = which.get<std::string>();
    // Without this check a template that embeds itself, directly or through others, would recurse
    // without end. If A embeds B and B embeds A, embedding_ is A, B when A comes up again, and the
    // chain reads "A -> B -> A".
    if (std::find(embedding_.begin(), embedding_.end(), path) != embedding_.end()) {
        std::string chain;
        for (const std::string& outer : embedding_) chain += outer + " -> ";
        Error(source, site, "template " + Quoted(path) + " embeds itself (" + chain + path + ")");
        return nullptr;
    }
    std::string problem;
    // Passing on the parent and owner puts the template's root directly in this object's place,
    // with no wrapper node between.
    Node* node = BuildTemplateFile(path, place.parent, place.owner, problem);
    if (!problem.empty()) Error(source, site, "template " + Quoted(path) + ": " + problem);
    return node;
}

void TreeBuilder::ApplyKeys(const Json& data, Node& node, Source& source, const std::string& path, bool embedded) {
    for (const auto& [key, value] : data.items()) {
        if (key == "name" || key == "template") continue;
        if (key == "active") {
            if (value.is_boolean()) node.SetActive(value.get<bool>());
            else Error(source, path, "active: expected true or false, got " + DescribeJson(value));
        } else if (key == "rect") {
            ReadRect(value, node, source, path);
        } else if (key == "components") {
            ReadComponents(value, node, source, path, embedded);
        } else if (key == "children") {
            // Children are not matched against those of an embedded template: each entry makes a
            // further object.
            BuildChildren(value, node, source, path);
        } else {
            Error(source, path, key + ": unknown key");
        }
    }
}

void TreeBuilder::ReadRect(const Json& data, Node& node, Source& source, const std::string& path) {
    if (!data.is_object()) {
        Error(source, path, "rect: expected an object, got " + DescribeJson(data));
        return;
    }
    // Keys left out keep their present values, so an embedding object can change one part of the
    // rectangle and leave the template's others.
    for (const auto& [key, value] : data.items()) {
        std::string error;
        if (!ReadRectKey(node.rect, key, value, error)) Error(source, path, "rect." + key + ": " + error);
    }
}

void TreeBuilder::BuildChildren(const Json& data, Node& node, Source& source, const std::string& path) {
    if (!data.is_array()) {
        Error(source, path, "children: expected a list, got " + DescribeJson(data));
        return;
    }
    for (size_t i = 0; i < data.size(); ++i)
        BuildObject(data[i], Place{&node, nullptr, path, Indexed("children", i), false}, source);
}

void TreeBuilder::ReadComponents(const Json& data, Node& node, Source& source, const std::string& path,
                                 bool embedded) {
    if (!data.is_array()) {
        Error(source, path, "components: expected a list, got " + DescribeJson(data));
        return;
    }
    std::map<std::string, size_t> seen;  // overrides of an embedded template, by type, in order
    for (size_t i = 0; i < data.size(); ++i) {
        const Json& entry = data[i];
        if (!entry.is_object() || !entry.contains("type") || !entry.at("type").is_string()) {
            Error(source, path, Indexed("components", i) + ": expected an object with a \"type\", got " +
                                    DescribeJson(entry));
            continue;
        }
        const std::string& typeName = entry.at("type").get_ref<const std::string&>();
        const TypeInfo* type = types::Find(typeName);
        if (!type) {
            Error(source, path, "unknown component type " + Quoted(typeName));
            continue;
        }
        // The k-th entry of a type overrides the k-th component of that type. To change only the
        // second Label, list a bare {"type": "Label"} first, which alters nothing. An entry beyond
        // the existing ones falls through and attaches a new component.
        Component* component = embedded ? NthOfType(node, *type, seen[typeName]++) : nullptr;
        if (!component) {
            // Tested only when a component must be made; one that the template already holds can
            // be overridden without a create function.
            if (!type->create) {
                Error(source, path, "component type " + Quoted(typeName) + " cannot be made from data");
                continue;
            }
            component = node.Attach(type->create());
        }
        ReadComponentFields(entry, *component, source, path);
    }
}

void TreeBuilder::ReadComponentFields(const Json& data, Component& component, Source& source,
                                      const std::string& path) {
    // The context ends with this call, and an embedded file's Source ends before ResolveAll runs,
    // so a deferred reference must keep its own copies of scope and location.
    ReadContext context{source.scope, source.file + ": " + path, pending_};
    for (const auto& [key, value] : data.items()) {
        if (key == "type") continue;
        std::string label = component.Type().name + "." + key;
        // Handled ahead of the field lookup, so "enabled" always means the component's switch,
        // even if its type has a field of that name.
        if (key == "enabled") {
            if (value.is_boolean()) component.SetEnabled(value.get<bool>());
            else Error(source, path, label + ": expected true or false, got " + DescribeJson(value));
            continue;
        }
        const FieldInfo* field = component.Type().FindField(key);
        std::string error;
        if (!field) Error(source, path, label + ": unknown field");
        else if (!ReadField(component, *field, value, context, error)) Error(source, path, label + ": " + error);
    }
}

void TreeBuilder::Error(const Source& source, const std::string& path, const std::string& message) {
    errors_.push_back(source.file + ": " + path + ": " + message);
}

// An embedded template's errors come once, however often it is embedded.
void TreeBuilder::Finish() {
    std::set<std::string> seen;
    // insert reports false for a text already seen, so the first of equal errors stays in its
    // position. Repeats are equal because paths inside an embedded file do not mention where it
    // was embedded.
    std::erase_if(errors_, [&](const std::string& e) { return !seen.insert(e).second; });
}

}  // namespace tw
