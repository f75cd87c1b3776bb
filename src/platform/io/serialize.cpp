/*
 * Converts component fields to and from JSON, choosing the converter by the field's kind.
 * ReadField and WriteField are the way in; references, actions and records have their own
 * converters, and the rest go through ReadPlain and WritePlain, which need only an address and so
 * serve record members too. A path cannot be followed while the tree is still being read, so
 * reference and action readers check the JSON, empty the field and queue a closure in the
 * context's PendingRefs. ResolveAll must run once the objects are in place, and it fills those
 * fields. Readers return false with the reason in `error`, and callers put the index or key in
 * front.
 */
#include "platform/io/serialize.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/core/actions.h"
#include "platform/core/node.h"
#include "platform/core/quoted.h"
#include "platform/core/reflect.h"
#include "platform/io/json.h"

namespace tw {

namespace {

// The cast is unchecked: T must be the very type that the field's kind stands for, such as
// Ref<Node> for NodeRef, or the bytes are read as something else.
template <class T>
T& At(Component& c, const FieldInfo& f) {
    return *static_cast<T*>(f.Address(c));
}

std::string Got(std::string_view expected, const Json& value) {
    return "expected " + std::string(expected) + ", got " + DescribeJson(value);
}

// Appended, not prefixed, as in Quoted (a false -Wrestrict of GCC 12).
std::string Indexed(size_t i, std::string_view why) {
    return std::string("[").append(std::to_string(i)).append("]: ").append(why);
}

// --- plain values ----------------------------------------------------------

bool ReadBool(const Json& v, bool& out, std::string& error) {
    if (!v.is_boolean()) {
        error = Got("true or false", v);
        return false;
    }
    out = v.get<bool>();
    return true;
}

// Only numbers written as integers pass: 3 is read, while 3.0 is held as a floating-point value
// and refused. `out` is set only on success.
bool ReadInt(const Json& v, int& out, std::string& error) {
    if (!v.is_number_integer()) {
        error = Got("a whole number", v);
        return false;
    }
    // Non-negative integers are parsed as unsigned and negative ones as signed, so each is
    // compared in its own 64-bit type before it is narrowed. 3000000000 is above INT_MAX
    // (2147483647) and is refused here, where a plain get<int>() would wrap it.
    bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= INT_MAX
                                       : v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
    if (!fits) {
        error = "out of range: " + DescribeJson(v);
        return false;
    }
    out = v.get<int>();
    return true;
}

bool ReadFloat(const Json& v, float& out, std::string& error) {
    if (!v.is_number()) {
        error = Got("a number", v);
        return false;
    }
    // The check comes after narrowing, because a number can be finite as a double and still not
    // fit a float: 1e39 turns into infinity here and is reported as out of range.
    float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) {
        error = "out of range: " + DescribeJson(v);
        return false;
    }
    out = f;
    return true;
}

bool ReadString(const Json& v, std::string& out, std::string& error) {
    if (!v.is_string()) {
        error = Got("a string", v);
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// Items are read into a list of their own, so `out` keeps its old content when one of them fails.
// The first bad item ends the reading and its index goes in front of the reason, as in "[2]:
// expected a whole number, got true".
template <class T>
bool ReadList(const Json& v, std::vector<T>& out, bool (*readItem)(const Json&, T&, std::string&),
              std::string_view expected, std::string& error) {
    if (!v.is_array()) {
        error = Got(expected, v);
        return false;
    }
    std::vector<T> items(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (!readItem(v[i], items[i], error)) {
            error = Indexed(i, error);
            return false;
        }
    }
    out = std::move(items);
    return true;
}

// Exactly `count` finite numbers.
bool ReadNumbers(const Json& v, size_t count, float* out) {
    // The size is checked before anything is written, which ReadKey relies on. A bad item further
    // on leaves the earlier numbers in `out`, so callers pass a local array and copy it only on
    // success.
    if (!v.is_array() || v.size() != count) return false;
    std::string ignored;
    for (size_t i = 0; i < count; ++i)
        if (!ReadFloat(v[i], out[i], ignored)) return false;
    return true;
}

bool ReadVec2(const Json& v, Vec2& out, std::string& error) {
    float n[2];
    if (!ReadNumbers(v, 2, n)) {
        error = Got("[x, y]", v);
        return false;
    }
    out = {n[0], n[1]};
    return true;
}

bool ReadVec3(const Json& v, Vec3& out, std::string& error) {
    float n[3];
    if (!ReadNumbers(v, 3, n)) {
        error = Got("[x, y, z]", v);
        return false;
    }
    out = {n[0], n[1], n[2]};
    return true;
}

Json WriteVec2(Vec2 v) { return Json::array({ShortestFloatJson(v.x), ShortestFloatJson(v.y)}); }
Json WriteVec3(Vec3 v) { return Json::array({ShortestFloatJson(v.x), ShortestFloatJson(v.y), ShortestFloatJson(v.z)}); }

// --- colours ---------------------------------------------------------------

bool ReadColor(const Json& v, Color& out, std::string& error) {
    // A string is taken as hex, anything else must be a list of exactly four numbers. Values
    // outside 0..1 are refused rather than clamped, so [1, 0, 0, 1.2] is an error, and so is a
    // list without alpha.
    float n[4];
    bool ok = false;
    if (v.is_string()) {
        ok = Color::FromHex(v.get_ref<const std::string&>(), out);
    } else if (ReadNumbers(v, 4, n) && std::all_of(n, n + 4, [](float c) { return c >= 0 && c <= 1; })) {
        out = {n[0], n[1], n[2], n[3]};
        ok = true;
    }
    if (!ok) error = Got(R"("#RRGGBB", "#RRGGBBAA" or [r, g, b, a] of 0..1)", v);
    return ok;
}

// Stores eight bits per channel, so finer steps are lost: 0.5 * 255 = 127.5 rounds to 128 and is
// written as 80. The clamp keeps each channel within two hex digits, which makes the text nine
// characters and a terminator, the full size of the buffer.
std::string WriteColor(Color c) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

// --- enums and curves --------------------------------------------------------

bool ReadEnum(const FieldInfo& f, const Json& v, int& out, std::string& error) {
    // A name gives its position in enumNames, so the order of that list must match the enum's
    // values. A number is taken only when it is such a position. ReadInt may already have put a
    // number that is too large into `out`, so `out` counts only when the result is true.
    const auto& names = f.enumNames;
    if (v.is_string()) {
        auto it = std::find(names.begin(), names.end(), v.get_ref<const std::string&>());
        if (it != names.end()) {
            out = static_cast<int>(it - names.begin());
            return true;
        }
    } else if (v.is_number_integer() && ReadInt(v, out, error) && out >= 0 &&
               out < static_cast<int>(names.size())) {
        return true;
    }
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
    error = Got("one of " + all + " (or 0.." + std::to_string(static_cast<int>(names.size()) - 1) + ")", v);
    return false;
}

// A value without a name is written as the bare number instead of indexing past the end of the
// names.
Json WriteEnum(const FieldInfo& f, int value) {
    if (value >= 0 && value < static_cast<int>(f.enumNames.size())) return f.enumNames[value];
    return value;
}

bool ReadKey(const Json& v, Keyframe& out, std::string& error) {
    // The slopes start at 0 for the short form [time, value]. Given two items, the first call
    // fails on the size alone and leaves the zeros in place, then the second fills n[0] and n[1]:
    // [0.5, 2] becomes {0.5, 2, 0, 0}.
    float n[4] = {0, 0, 0, 0};
    if (!ReadNumbers(v, 4, n) && !ReadNumbers(v, 2, n)) {
        error = Got("[time, value, inSlope, outSlope]", v);
        return false;
    }
    out = {n[0], n[1], n[2], n[3]};
    return true;
}

bool ReadCurve(const Json& v, Curve& out, std::string& error) {
    std::vector<Keyframe> keys;
    if (!ReadList(v, keys, ReadKey, "a list of keys [time, value, inSlope, outSlope]", error)) return false;
    out = Curve(std::move(keys));
    return true;
}

Json WriteCurve(const Curve& curve) {
    Json keys = Json::array();
    for (const Keyframe& k : curve.Keys())
        keys.push_back({ShortestFloatJson(k.time), ShortestFloatJson(k.value), ShortestFloatJson(k.inSlope), ShortestFloatJson(k.outSlope)});
    return keys;
}

// --- references --------------------------------------------------------------

using RefPath = std::optional<std::string>;  // nothing: null

// Null means no reference and is a valid value, so it must stay distinct from a failed read. A
// string is accepted whatever it says; whether it leads to an object shows only when it is
// resolved.
bool ReadRefPath(const Json& v, RefPath& out, std::string& error) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) {
        error = Got("a path or null", v);
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// A holder that sits on no node has no place to start a relative path from, so its targets are
// written from the top with a leading slash.
Json PathJson(const Component& holder, const Node* target) {
    if (!target) return nullptr;
    if (!holder.NodePtr()) return "/" + target->Path();
    return RelativePath(holder.GetNode(), *target);
}

// Sets the reference once `path` resolves from `c`'s object; `bind` gets
// the object found and returns "" or why it does not fit.
using Bind = std::function<std::string(Node& target, const std::string& path)>;

// The closure keeps `c` by reference and the binds passed in keep `f` the same way, so both must
// stay at their addresses until ResolveAll has run or Forget has dropped the entry. The scope and
// the path are copied or moved in, because the context and the caller's list may be gone by then.
// `index` is set for list items only and puts "[1]: " before a reason.
void Defer(Component& c, const FieldInfo& f, const ReadContext& context, std::string path,
           std::optional<size_t> index, Bind bind) {
    context.pending.Add(c, f, context.location + ": " + FieldLabel(c, f),
                        [&c, scope = context.scope, path = std::move(path), index, bind = std::move(bind)] {
                            Node* target = ResolvePath(scope, c.GetNode(), path);
                            std::string why = target ? bind(*target, path) : "no object at " + Quoted(path);
                            return why.empty() || !index ? why : Indexed(*index, why);
                        });
}

// A field may be read twice before anything is resolved, and the later value has to win. If
// "../Door" is followed by null, Forget drops the waiting entry; without it ResolveAll would still
// set the door. Parsing comes first, so bad JSON leaves both the field and its waiting entry as
// they were.
bool ReadNodeRef(Component& c, const FieldInfo& f, const Json& v, const ReadContext& context,
                 std::string& error) {
    RefPath path;
    if (!ReadRefPath(v, path, error)) return false;
    context.pending.Forget(c, f);
    At<Ref<Node>>(c, f) = nullptr;
    if (path) {
        Defer(c, f, context, *path, std::nullopt, [&c, &f](Node& target, const std::string&) {
            At<Ref<Node>>(c, f) = &target;
            return std::string();
        });
    }
    return true;
}

bool ReadNodeRefList(Component& c, const FieldInfo& f, const Json& v, const ReadContext& context,
                     std::string& error) {
    std::vector<RefPath> paths;
    if (!ReadList(v, paths, ReadRefPath, "a list of paths", error)) return false;
    context.pending.Forget(c, f);
    // The list gets its full length now, because each closure writes to a fixed slot. ["A", null,
    // "B"] makes three empty slots and queues slots 0 and 2; slot 1 stays null. Code that resizes
    // the list before ResolveAll would break those indexes.
    At<std::vector<Ref<Node>>>(c, f).assign(paths.size(), nullptr);
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i]) continue;
        Defer(c, f, context, *paths[i], i, [&c, &f, i](Node& target, const std::string&) {
            At<std::vector<Ref<Node>>>(c, f)[i] = &target;
            return std::string();
        });
    }
    return true;
}

// The component is looked up only once the object is found, so a path to an object of the wrong
// make gets its own message. A single reference uses slot 0, which lets both readers share this
// bind.
Bind BindComponent(Component& c, const FieldInfo& f, size_t i) {
    return [&c, &f, i](Node& target, const std::string& path) -> std::string {
        Component* found = target.GetComponentOfType(*f.refType);
        if (!found) return Quoted(path) + " has no " + f.refType->name + " component";
        f.refSet(c, i, found);
        return {};
    };
}

bool ReadComponentRef(Component& c, const FieldInfo& f, const Json& v, const ReadContext& context,
                      std::string& error) {
    RefPath path;
    if (!ReadRefPath(v, path, error)) return false;
    context.pending.Forget(c, f);
    f.refSet(c, 0, nullptr);
    if (path) Defer(c, f, context, *path, std::nullopt, BindComponent(c, f, 0));
    return true;
}

bool ReadComponentRefList(Component& c, const FieldInfo& f, const Json& v, const ReadContext& context,
                          std::string& error) {
    std::vector<RefPath> paths;
    if (!ReadList(v, paths, ReadRefPath, "a list of paths", error)) return false;
    context.pending.Forget(c, f);
    // Going through zero drops the old references first. Resizing straight to the new length could
    // keep an old one in a slot whose new path is null, and nothing is queued that would overwrite
    // it.
    f.refResize(c, 0);
    f.refResize(c, paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i]) Defer(c, f, context, *paths[i], i, BindComponent(c, f, i));
    return true;
}

// Only the path of the target's object is written, not which component it is; reading finds that
// again through refType. A single reference is handled as a list of one, so refCount must give at
// least 1 for it, or at(0) throws.
Json WriteComponentRefs(Component& c, const FieldInfo& f, bool list) {
    Json paths = Json::array();
    for (size_t i = 0, n = f.refCount(c); i < n; ++i) {
        Component* target = f.refGet(c, i);
        paths.push_back(PathJson(c, target ? target->NodePtr() : nullptr));
    }
    return list ? paths : paths.at(0);
}

// --- actions -----------------------------------------------------------------

struct WrittenCall {
    // A call without a "target" goes to ".", the same text RelativePath gives for the object
    // itself.
    std::string target = ".";
    std::string method;
    Arg arg;
    std::string argText;  // as written, for errors
};

// Integers are tested before numbers in general, because is_number() is true for both. So 3
// becomes an int and 3.0 a float, and FitArg later widens the int where a float is wanted but
// never turns a float into an int.
bool ReadArg(const Json& v, Arg& out, std::string& error) {
    if (v.is_boolean()) {
        out = v.get<bool>();
    } else if (v.is_number_integer()) {
        int i = 0;
        if (!ReadInt(v, i, error)) return false;
        out = i;
    } else if (v.is_number()) {
        float f = 0;
        if (!ReadFloat(v, f, error)) return false;
        out = f;
    } else if (v.is_string()) {
        out = v.get<std::string>();
    } else {
        error = Got("a number, a string, true or false", v);
        return false;
    }
    return true;
}

// Checks the form of one call and leaves target and method to be looked up later. Unknown keys are
// errors, so a misspelt "args" is reported instead of being ignored. An empty method name counts
// as a missing one.
bool ReadWrittenCall(const Json& v, WrittenCall& out, std::string& error) {
    if (!v.is_object()) {
        error = Got(R"({"target": path, "method": name})", v);
        return false;
    }
    for (const auto& [key, value] : v.items()) {
        if (key == "arg") {
            if (!ReadArg(value, out.arg, error)) {
                error = "arg: " + error;
                return false;
            }
            out.argText = DescribeJson(value);
        } else if (key == "target" || key == "method") {
            if (!value.is_string()) {
                error = key + ": " + Got(key == "target" ? "a path" : "a method name", value);
                return false;
            }
            (key == "target" ? out.target : out.method) = value.get<std::string>();
        } else {
            error = "unknown key " + Quoted(key);
            return false;
        }
    }
    if (out.method.empty()) {
        error = "missing \"method\"";
        return false;
    }
    return true;
}

// The component of `target` and its method that `name` ("Method" or
// "Type.Method") calls; returns "" or why there is none.
std::string FindMethod(Node& target, const std::string& path, const std::string& name, Component*& component,
                       const MethodInfo*& method) {
    // A bare name goes to the first component, in the object's order, that has such a method. To
    // reach a later one, the data has to name the type: with A and B both having Open, "Open"
    // calls A's and "B.Open" calls B's.
    size_t dot = name.find('.');
    if (dot == std::string::npos) {
        for (const auto& c : target.Components()) {
            if ((method = c->Type().FindMethod(name))) {
                component = c.get();
                return {};
            }
        }
        return "no component of " + Quoted(path) + " has a method " + Quoted(name);
    }
    std::string typeName = name.substr(0, dot), methodName = name.substr(dot + 1);
    const TypeInfo* type = types::Find(typeName);
    if (!type) return "unknown component type " + Quoted(typeName);
    component = target.GetComponentOfType(*type);
    if (!component) return Quoted(path) + " has no " + typeName + " component";
    // The method is looked up on the type of the component found, not on the type that was named.
    method = component->Type().FindMethod(methodName);
    return method ? "" : typeName + " has no method " + Quoted(methodName);
}

std::string_view ArgKindText(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a string";
        case ArgKind::Bool: return "true or false";
    }
    return "";
}

// Whether `arg` can be passed to a method taking `kind`; a whole number
// becomes a float for a float method.
bool FitArg(ArgKind kind, Arg& arg) {
    // A call written without an argument fits a method of any kind. Otherwise the kinds must
    // match, except that an int given to a float method is changed in place: 2 becomes 2.0f, and
    // the caller stores the changed value.
    if (std::holds_alternative<std::monostate>(arg)) return true;
    switch (kind) {
        case ArgKind::None: return false;
        case ArgKind::Int: return std::holds_alternative<int>(arg);
        case ArgKind::Float:
            if (auto* i = std::get_if<int>(&arg)) arg = static_cast<float>(*i);
            return std::holds_alternative<float>(arg);
        case ArgKind::String: return std::holds_alternative<std::string>(arg);
        case ArgKind::Bool: return std::holds_alternative<bool>(arg);
    }
    return false;
}

// The calls are checked in full before the old actions go, so bad JSON changes nothing. Each slot
// then holds an empty Action until its own closure fills it, and a call that cannot be resolved
// leaves its slot empty while the others are still set.
bool ReadActions(Component& c, const FieldInfo& f, const Json& v, const ReadContext& context,
                 std::string& error) {
    std::vector<WrittenCall> calls;
    if (!ReadList(v, calls, ReadWrittenCall, "a list of calls", error)) return false;
    context.pending.Forget(c, f);
    At<ActionList>(c, f).actions.assign(calls.size(), Action{});
    for (size_t i = 0; i < calls.size(); ++i) {
        Defer(c, f, context, calls[i].target, i,
              [&c, &f, i, call = calls[i]](Node& target, const std::string& path) mutable {
                  Component* component = nullptr;
                  const MethodInfo* method = nullptr;
                  std::string why = FindMethod(target, path, call.method, component, method);
                  if (!why.empty()) return why;
                  if (!FitArg(method->arg, call.arg))
                      return component->Type().name + "." + method->name + " takes " +
                             std::string(ArgKindText(method->arg)) + ", got " + call.argText;
                  At<ActionList>(c, f).actions[i] = Action{component, method, call.arg};
                  return std::string();
              });
    }
    return true;
}

Json WriteArg(const Arg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return *i;
    if (auto* f = std::get_if<float>(&arg)) return ShortestFloatJson(*f);
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    return nullptr;
}

// "Method" when that finds `component` on its object, else "Type.Method".
std::string MethodName(const Component& component, const MethodInfo& method) {
    // Follows the same search order as FindMethod, so the short name is used only where reading it
    // back reaches this component. When an earlier component has a method of that name, the loop
    // stops and the type is put in front.
    for (const auto& c : component.GetNode().Components()) {
        if (!c->Type().FindMethod(method.name)) continue;
        if (c.get() == &component) return method.name;
        break;
    }
    return component.Type().name + "." + method.name;
}

Json WriteActions(Component& c, const ActionList& list) {
    Json calls = Json::array();
    for (const Action& a : list.actions) {
        Component* target = a.target.Get();
        Json call = Json::object();
        call["target"] = PathJson(c, target ? target->NodePtr() : nullptr);
        if (a.method) call["method"] = target ? MethodName(*target, *a.method) : a.method->name;
        if (!std::holds_alternative<std::monostate>(a.arg)) call["arg"] = WriteArg(a.arg);
        calls.push_back(std::move(call));
    }
    return calls;
}

// Reads into a fresh value and moves it to `at` only on success, so a failed read leaves the field
// as it was, even with readers such as ReadEnum that may touch their output before failing. `at`
// must point to a real T.
template <class T, class Read>
bool Assign(void* at, const Json& v, std::string& error, Read read) {
    T value{};
    if (!read(v, value, error)) return false;
    *static_cast<T*>(at) = std::move(value);
    return true;
}

// Fits ReadList to the three-argument form that Assign calls. `expected` is kept as a view, so its
// text must outlive the reader; the string literals passed below do.
template <class T>
auto ListOf(bool (*readItem)(const Json&, T&, std::string&), std::string_view expected) {
    return [readItem, expected](const Json& v, std::vector<T>& out, std::string& error) {
        return ReadList(v, out, readItem, expected, error);
    };
}

// Handed to Json directly, the floats would be widened to double, and 0.1f would come out as
// 0.10000000149011612. Each one goes through ShortestFloatJson instead.
Json FloatList(const std::vector<float>& values) {
    Json list = Json::array();
    for (float v : values) list.push_back(ShortestFloatJson(v));
    return list;
}

// A value of a plain kind (anything but references, bindings and records)
// at `at`, read and written as ReadField and WriteField do.
bool ReadPlain(const FieldInfo& f, void* at, const Json& v, std::string& error) {
    // The type given to Assign must be the one the field is declared with, as nothing checks the
    // address; enum fields are therefore accessed as int. WritePlain needs the same kinds with the
    // same types, so a new plain kind goes into both switches.
    switch (f.kind) {
        case FieldKind::Bool: return Assign<bool>(at, v, error, ReadBool);
        case FieldKind::Int: return Assign<int>(at, v, error, ReadInt);
        case FieldKind::Float: return Assign<float>(at, v, error, ReadFloat);
        case FieldKind::String: return Assign<std::string>(at, v, error, ReadString);
        case FieldKind::StringList:
            return Assign<std::vector<std::string>>(at, v, error, ListOf(ReadString, "a list of strings"));
        case FieldKind::IntList:
            return Assign<std::vector<int>>(at, v, error, ListOf(ReadInt, "a list of whole numbers"));
        case FieldKind::FloatList:
            return Assign<std::vector<float>>(at, v, error, ListOf(ReadFloat, "a list of numbers"));
        case FieldKind::Vec2: return Assign<Vec2>(at, v, error, ReadVec2);
        case FieldKind::Vec3: return Assign<Vec3>(at, v, error, ReadVec3);
        case FieldKind::Color: return Assign<Color>(at, v, error, ReadColor);
        case FieldKind::ColorList:
            return Assign<std::vector<Color>>(at, v, error, ListOf(ReadColor, "a list of colours"));
        case FieldKind::Enum:
            return Assign<int>(at, v, error,
                               [&f](const Json& j, int& out, std::string& e) { return ReadEnum(f, j, out, e); });
        case FieldKind::Curve: return Assign<Curve>(at, v, error, ReadCurve);
        default: break;
    }
    error = "this field cannot be read from data";
    return false;
}

template <class T>
const T& Value(const void* at) {
    return *static_cast<const T*>(at);
}

Json WritePlain(const FieldInfo& f, const void* at) {
    switch (f.kind) {
        case FieldKind::Bool: return Value<bool>(at);
        case FieldKind::Int: return Value<int>(at);
        case FieldKind::Float: return ShortestFloatJson(Value<float>(at));
        case FieldKind::String: return Value<std::string>(at);
        case FieldKind::StringList: return Value<std::vector<std::string>>(at);
        case FieldKind::IntList: return Value<std::vector<int>>(at);
        case FieldKind::FloatList: return FloatList(Value<std::vector<float>>(at));
        case FieldKind::Vec2: return WriteVec2(Value<Vec2>(at));
        case FieldKind::Vec3: return WriteVec3(Value<Vec3>(at));
        case FieldKind::Color: return WriteColor(Value<Color>(at));
        case FieldKind::ColorList: {
            Json colors = Json::array();
            for (Color color : Value<std::vector<Color>>(at)) colors.push_back(WriteColor(color));
            return colors;
        }
        case FieldKind::Enum: return WriteEnum(f, Value<int>(at));
        case FieldKind::Curve: return WriteCurve(Value<Curve>(at));
        default: break;
    }
    return nullptr;
}

// --- records -------------------------------------------------------------------

const FieldInfo* FindRecordField(const FieldInfo& f, const std::string& name) {
    for (const FieldInfo& member : f.recordFields)
        if (member.name == name) return &member;
    return nullptr;
}

// Fills one record from an object of its fields.
bool ReadRecordObject(const FieldInfo& f, void* record, const Json& v, std::string& error) {
    // Keys missing from the object leave their members as replaceRecords handed them over. Members
    // are read with ReadPlain, so a reference inside a record ends in its "cannot be read" error.
    // Reasons build up from the inside out, as in "[1]: speed: expected a number, got true".
    if (!v.is_object()) {
        error = Got("an object of fields", v);
        return false;
    }
    for (const auto& [key, value] : v.items()) {
        const FieldInfo* member = FindRecordField(f, key);
        if (!member) {
            error = key + ": unknown field";
            return false;
        }
        if (!ReadPlain(*member, member->member(record), value, error)) {
            error = key + ": " + error;
            return false;
        }
    }
    return true;
}

// A single record is replaced as a list of one, but takes the bare object and reports no index. A
// callback that returns false has set `error` first, and the result of replaceRecords is passed on
// as it is.
bool ReadRecords(Component& c, const FieldInfo& f, const Json& v, std::string& error) {
    if (f.kind == FieldKind::Record)
        return f.replaceRecords(c, 1, [&](void* record, size_t) { return ReadRecordObject(f, record, v, error); });
    if (!v.is_array()) {
        error = Got("a list of objects", v);
        return false;
    }
    return f.replaceRecords(c, v.size(), [&](void* record, size_t i) {
        if (ReadRecordObject(f, record, v[i], error)) return true;
        error = Indexed(i, error);
        return false;
    });
}

Json WriteRecords(Component& c, const FieldInfo& f) {
    Json records = Json::array();
    f.forEachRecord(c, [&](void* record) {
        Json object = Json::object();
        for (const FieldInfo& member : f.recordFields) object[member.name] = WritePlain(member, member.member(record));
        records.push_back(std::move(object));
    });
    // A Record field must have yielded one record by now, since at(0) throws on an empty array.
    return f.kind == FieldKind::Record ? records.at(0) : records;
}

}  // namespace

// --- paths -------------------------------------------------------------------

Node* ResolvePath(const RefScope& scope, Node& from, std::string_view path) {
    // A path without a leading slash starts at `from`. With one, it starts below scope.root if
    // there is one, and the root's own name is not part of the path. Otherwise the first segment
    // picks a scene root: "/Canvas/Panel/Title" splits into "Canvas" and "Panel/Title". Of several
    // roots with the same name, the first one is used.
    if (!path.starts_with('/')) return from.Find(path);
    path.remove_prefix(1);
    if (scope.root) return scope.root->Find(path);
    if (!scope.sceneRoots) return nullptr;
    size_t slash = path.find('/');
    std::string_view top = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : *scope.sceneRoots)
        if (root->Name() == top) return root->Find(rest);
    return nullptr;
}

// Climbs from `from` until it meets a node that holds `to`, adding "../" for each step, then
// builds the way down by walking up from `to`. From A/B/C to A/D it climbs twice and gives
// "../../D". To A itself nothing leads down, so the last slash is cut and "../.." remains. Nodes
// in separate trees share no such ancestor and get an absolute path.
std::string RelativePath(const Node& from, const Node& to) {
    std::string up;
    for (const Node* at = &from; at; at = at->Parent(), up += "../") {
        if (!to.IsDescendantOf(at)) continue;
        std::string down;
        for (const Node* n = &to; n != at; n = n->Parent()) down = down.empty() ? n->Name() : n->Name() + "/" + down;
        std::string path = up + down;
        if (path.ends_with('/')) path.pop_back();
        return path.empty() ? "." : path;
    }
    return "/" + to.Path();
}

// The two addresses serve as the key by which Forget finds the entry again, so the caller must
// pass the same component and field objects each time, not copies.
void PendingRefs::Add(const Component& component, const FieldInfo& field, std::string where,
                      std::function<std::string()> resolve) {
    entries_.push_back({&component, &field, std::move(where), std::move(resolve)});
}

// Drops all entries of the field at once, which for a list means those of each item.
void PendingRefs::Forget(const Component& component, const FieldInfo& field) {
    std::erase_if(entries_, [&](const Entry& e) { return e.component == &component && e.field == &field; });
}

// Runs the entries in the order they were added and goes on after a failure, so one pass collects
// all the reasons. The loop walks entries_ itself, so a resolve function must not call Add or
// Forget. Clearing at the end keeps a second call from binding again.
void PendingRefs::ResolveAll(std::vector<std::string>& errors) {
    for (Entry& e : entries_) {
        std::string why = e.resolve();
        if (!why.empty()) errors.push_back(e.where + ": " + why);
    }
    entries_.clear();
}

// --- fields ------------------------------------------------------------------

bool ReadField(Component& c, const FieldInfo& f, const Json& v, const ReadContext& context, std::string& error) {
    // Kinds that wait for other objects get the component and the context; plain kinds need only
    // the address of their value. For both, JSON of the wrong form is refused before the field is
    // touched.
    switch (f.kind) {
        case FieldKind::NodeRef: return ReadNodeRef(c, f, v, context, error);
        case FieldKind::NodeRefList: return ReadNodeRefList(c, f, v, context, error);
        case FieldKind::ComponentRef: return ReadComponentRef(c, f, v, context, error);
        case FieldKind::ComponentRefList: return ReadComponentRefList(c, f, v, context, error);
        case FieldKind::Actions: return ReadActions(c, f, v, context, error);
        case FieldKind::Record:
        case FieldKind::RecordList: return ReadRecords(c, f, v, error);
        default: return ReadPlain(f, f.Address(c), v, error);
    }
}

// Writes what the field holds at this moment. A reference that still waits for ResolveAll is null
// in the field and is written as null, so resolve before writing.
Json WriteField(Component& c, const FieldInfo& f) {
    switch (f.kind) {
        case FieldKind::NodeRef: return PathJson(c, At<Ref<Node>>(c, f).Get());
        case FieldKind::NodeRefList: {
            Json paths = Json::array();
            for (const Ref<Node>& ref : At<std::vector<Ref<Node>>>(c, f)) paths.push_back(PathJson(c, ref.Get()));
            return paths;
        }
        case FieldKind::ComponentRef: return WriteComponentRefs(c, f, false);
        case FieldKind::ComponentRefList: return WriteComponentRefs(c, f, true);
        case FieldKind::Actions: return WriteActions(c, At<ActionList>(c, f));
        case FieldKind::Record:
        case FieldKind::RecordList: return WriteRecords(c, f);
        default: return WritePlain(f, f.Address(c));
    }
}

std::string FieldLabel(const Component& component, const FieldInfo& field) {
    return component.Type().name + "." + field.name;
}

// --- rectangles --------------------------------------------------------------

bool ReadRectKey(RectTransform& rect, std::string_view key, const Json& value, std::string& error) {
    // Each reader sets its member only on success, so a bad value leaves that part of the
    // rectangle unchanged. The reason does not name the key; a caller that wants it in the message
    // has to add it.
    if (key == "anchorMin") return ReadVec2(value, rect.anchorMin, error);
    if (key == "anchorMax") return ReadVec2(value, rect.anchorMax, error);
    if (key == "pivot") return ReadVec2(value, rect.pivot, error);
    if (key == "anchoredPosition") return ReadVec2(value, rect.anchoredPosition, error);
    if (key == "sizeDelta") return ReadVec2(value, rect.sizeDelta, error);
    if (key == "localScale") return ReadVec3(value, rect.localScale, error);
    if (key == "localEulerAngles") return ReadVec3(value, rect.localEulerAngles, error);
    error = "unknown key";
    return false;
}

// The keys must stay the same as those ReadRectKey accepts, as it refuses any other. Members are
// written even when they hold their defaults.
Json WriteRect(const RectTransform& rect) {
    Json j = Json::object();
    j["anchorMin"] = WriteVec2(rect.anchorMin);
    j["anchorMax"] = WriteVec2(rect.anchorMax);
    j["pivot"] = WriteVec2(rect.pivot);
    j["anchoredPosition"] = WriteVec2(rect.anchoredPosition);
    j["sizeDelta"] = WriteVec2(rect.sizeDelta);
    j["localScale"] = WriteVec3(rect.localScale);
    j["localEulerAngles"] = WriteVec3(rect.localEulerAngles);
    return j;
}

std::string DescribeJson(const Json& value) {
    constexpr size_t kLongest = 40;
    // With the default handler dump throws on text that is not valid UTF-8, and an error message
    // would then end in an exception; `replace` puts a substitute character there instead.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= kLongest) return text;
    // Leaves room for the dots: 37 bytes and "..." make 40. If a two-byte character covers bytes
    // 36 and 37, byte 37 is a continuation byte, so the cut moves back to 36 and the character is
    // left out whole.
    size_t cut = kLongest - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return text.substr(0, cut) + "...";
}

}  // namespace tw
