// One component field as JSON, both ways: the format that templates and
// scenes are written in, that the driver's `dump` prints and that tools
// copy objects with.
//
//   Bool, Int, String          true, 3, "text" (whole numbers only for Int)
//   Float                      1.5 or 2
//   StringList/IntList/...     a list of the above
//   Vec2, Vec3                 [x, y], [x, y, z]
//   Color                      "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] of 0..1;
//                              written as "#RRGGBBAA"
//   Enum                       a name or its number
//   Curve                      [[time, value, inSlope, outSlope], ...]; the
//                              slopes may be left out ([time, value])
//   NodeRef, ComponentRef      a path (see ResolvePath) or null; lists of them
//   Actions                    [{"target": path, "method": "Name" or
//                              "Type.Name", "arg": 1 | 1.5 | "s" | true}]
//   Record                     {"name": value, ...}: the record's own fields,
//                              any left out keep the record's defaults
//   RecordList                 [{...}, ...], a list of such objects
//
// References are only read once the whole tree exists: ReadField leaves
// them with ReadContext::pending, and PendingRefs::ResolveAll sets them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/json_fwd.h"

namespace tw {

class Component;
class Node;
struct FieldInfo;
struct RectTransform;

// Where a path that starts with "/" begins: at a template's root object
// ("/Text" is the root's child Text), or, without a root, among a scene's
// top-level objects ("/Canvas/Menu" starts at the top-level Canvas).
struct RefScope {
    Node* root = nullptr;
    const std::vector<std::unique_ptr<Node>>* sceneRoots = nullptr;
};

// The object at `path`: relative to `from` ("Text/Mask"; ".." steps up;
// "." or "" is `from` itself) or, with a leading "/", from the scope. Null
// when nothing is there.
Node* ResolvePath(const RefScope& scope, Node& from, std::string_view path);

// A path that ResolvePath reads back as `to` from `from`: relative when
// both are in one tree ("." for `from` itself), else "/" and `to`'s full
// path.
std::string RelativePath(const Node& from, const Node& to);

// References read from data, waiting for their tree to be complete.
class PendingRefs {
public:
    // `resolve` sets a reference of `field` of `component` and returns ""
    // or why it could not.
    void Add(const Component& component, const FieldInfo& field, std::string where,
             std::function<std::string()> resolve);
    // Drops the references a field left before; reading a field again (an
    // embedded template's override) replaces them.
    void Forget(const Component& component, const FieldInfo& field);
    // Resolves every reference in the order they were added and appends
    // "<where>: <why>" to `errors` for each that fails.
    void ResolveAll(std::vector<std::string>& errors);

private:
    struct Entry {
        const Component* component;
        const FieldInfo* field;
        std::string where;
        std::function<std::string()> resolve;
    };
    std::vector<Entry> entries_;
};

struct ReadContext {
    RefScope scope;
    // "<file>: <object path>", the start of the errors of deferred references.
    std::string location;
    PendingRefs& pending;
};

// Sets field `field` of `component` from `value`. When the value does not
// fit, returns false, leaves the field as it was and sets `error` to why,
// e.g. `expected a number, got "big"`. References are set later, through
// context.pending; their errors name context.location and the field.
bool ReadField(Component& component, const FieldInfo& field, const Json& value,
               const ReadContext& context, std::string& error);

// The field's current value in the form ReadField reads.
Json WriteField(Component& component, const FieldInfo& field);

// How errors name a field: "Label.fontSize".
std::string FieldLabel(const Component& component, const FieldInfo& field);

// Sets one key of a rectangle ("anchorMin", "anchorMax", "pivot",
// "anchoredPosition", "sizeDelta", "localScale", "localEulerAngles").
// False, with `error`, for an unknown key or a bad value.
bool ReadRectKey(RectTransform& rect, std::string_view key, const Json& value, std::string& error);
// Every key of the rectangle.
Json WriteRect(const RectTransform& rect);

// A value as error messages quote it: its JSON text, cut short when long.
std::string DescribeJson(const Json& value);

}  // namespace tw
