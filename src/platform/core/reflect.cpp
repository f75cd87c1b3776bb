/*
 * Keeps the name-to-type map and answers questions about a type by walking its base chain.
 * Registration fills the map through Add, mostly during static initialisation. Each TypeInfo is
 * allocated once and never freed, so returned pointers stay valid.
 */
#include "platform/core/reflect.h"

#include <algorithm>

#include "platform/core/component.h"

namespace tw {

namespace {
// Function-local, so the map exists before the first registration, whichever .cpp file initialises
// first.
std::map<std::string, TypeInfo*>& Registry() {
    static std::map<std::string, TypeInfo*> registry;
    return registry;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    // Derived types come first, so a redeclared name hides the base's field.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, not names.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (const FieldInfo& f : fields) fn(f);
}

namespace types {
const TypeInfo* Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}
// A repeated name replaces the earlier entry.
void Add(TypeInfo* type) { Registry()[type->name] = type; }
std::vector<const TypeInfo*> All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, t] : Registry()) out.push_back(t);
    return out;
}
}  // namespace types

const TypeInfo& Component::StaticType() {
    // The root of each base chain; create and clone stay empty.
    static TypeInfo* info = [] {
        auto* t = new TypeInfo;
        t->name = "Component";
        types::Add(t);
        return t;
    }();
    return *info;
}

}  // namespace tw
