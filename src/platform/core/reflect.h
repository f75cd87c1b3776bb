// The registry of component types: each type's name, its fields by code
// name (so templates and scenes can set them) and its methods by name (so
// buttons can be bound to them and calls can be made by name after a delay).
//
// Register a type in its .cpp file:
//
//   TW_REGISTER(Label, Graphic) {
//       type.Field("text", &Label::text);
//       type.Method("OnClick", &Label::OnClick);
//   }
//
// and declare it in the class with TW_COMPONENT(Label).
//
// A field may also hold a plain record (a struct of plain values) or a list
// of them; the record's own fields are registered with it:
//
//   type.Records("answers", &Lock::answers, [](tw::RecordBuilder<Lock::AnswerClass>& r) {
//       r.Field("answer", &Lock::AnswerClass::answer);
//   });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace tw {

class Component;
class Node;
class ActionList;

// The argument a bound call carries: none, an int, a float, a string or a bool.
using Arg = std::variant<std::monostate, int, float, std::string, bool>;

enum class FieldKind {
    Bool, Int, Float, String, StringList, IntList, FloatList, Vec2, Vec3, Color,
    ColorList, Enum, Curve, NodeRef, NodeRefList, ComponentRef, ComponentRefList, Actions,
    Record, RecordList
};

struct TypeInfo;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void*(Component&)> address;
    const TypeInfo* refType = nullptr;      // ComponentRef(List): the referenced type
    std::vector<std::string> enumNames;     // Enum: names of 0, 1, 2, ...
    // ComponentRef(List): typed access, so any component type can be read
    // and set through Component*. Set returns false for a wrong type.
    std::function<size_t(Component&)> refCount;  // 1 for a single reference
    std::function<Component*(Component&, size_t)> refGet;
    std::function<bool(Component&, size_t, Component*)> refSet;
    std::function<void(Component&, size_t)> refResize;  // lists only
    // Record(List): the record's own fields; each of them finds its value
    // in a record through `member` (their `address` is unset).
    std::vector<FieldInfo> recordFields;
    std::function<void*(void* record)> member;
    // Record(List): replaces the field with `count` fresh records, each
    // filled by `fill` (a Record takes count 1); when a fill fails the
    // field is left as it was and false is returned.
    std::function<bool(Component&, size_t count, const std::function<bool(void* record, size_t i)>& fill)>
        replaceRecords;
    // Record(List): every record of the field, in order.
    std::function<void(Component&, const std::function<void(void* record)>&)> forEachRecord;
    void* Address(Component& c) const { return address(c); }
};

enum class ArgKind { None, Int, Float, String, Bool };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& field) const;   // own or inherited
    const MethodInfo* FindMethod(const std::string& method) const;
    bool IsA(const TypeInfo& other) const;
    // Every field, the base's first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

namespace types {
// Looks a registered type up by name; null when unknown.
const TypeInfo* Find(const std::string& name);
void Add(TypeInfo* type);
std::vector<const TypeInfo*> All();
}  // namespace types

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type { using Target = T; };

namespace detail {
template <class M>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<M, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<M, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<M, std::vector<std::string>>) return FieldKind::StringList;
    else if constexpr (std::is_same_v<M, std::vector<int>>) return FieldKind::IntList;
    else if constexpr (std::is_same_v<M, std::vector<float>>) return FieldKind::FloatList;
    else if constexpr (std::is_same_v<M, tw::Vec2>) return FieldKind::Vec2;
    else if constexpr (std::is_same_v<M, tw::Vec3>) return FieldKind::Vec3;
    else if constexpr (std::is_same_v<M, tw::Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<M, std::vector<tw::Color>>) return FieldKind::ColorList;
    else if constexpr (std::is_same_v<M, tw::Curve>) return FieldKind::Curve;
    else if constexpr (std::is_same_v<M, Ref<Node>>) return FieldKind::NodeRef;
    else if constexpr (std::is_same_v<M, std::vector<Ref<Node>>>) return FieldKind::NodeRefList;
    else if constexpr (IsRef<M>::value) return FieldKind::ComponentRef;
    else if constexpr (IsRefList<M>::value) return FieldKind::ComponentRefList;
    else if constexpr (std::is_same_v<M, ActionList>) return FieldKind::Actions;
    else static_assert(sizeof(M) == 0, "this field type cannot be set from data");
}

// The kinds a record may hold: plain values, no references or bindings.
constexpr bool IsPlainKind(FieldKind kind) {
    return kind != FieldKind::NodeRef && kind != FieldKind::NodeRefList && kind != FieldKind::ComponentRef &&
           kind != FieldKind::ComponentRefList && kind != FieldKind::Actions && kind != FieldKind::Record &&
           kind != FieldKind::RecordList;
}
}  // namespace detail

// Registers the fields of record type R (see Records and Record below).
template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}

    template <class M>
    RecordBuilder& Field(std::string name, M R::*member) {
        static_assert(detail::IsPlainKind(detail::KindOf<M>()), "a record holds plain values only");
        return Add(std::move(name), detail::KindOf<M>(), member, {});
    }
    template <class E>
    RecordBuilder& Enum(std::string name, E R::*member, std::vector<std::string> names) {
        static_assert(std::is_enum_v<E> && sizeof(E) == sizeof(int));
        return Add(std::move(name), FieldKind::Enum, member, std::move(names));
    }

private:
    template <class M>
    RecordBuilder& Add(std::string name, FieldKind kind, M R::*member, std::vector<std::string> names) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = kind;
        f.enumNames = std::move(names);
        f.member = [member](void* record) -> void* { return &(static_cast<R*>(record)->*member); };
        fields_.push_back(std::move(f));
        return *this;
    }

    std::vector<FieldInfo>& fields_;
};

// Fills a TypeInfo for component class T.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = detail::KindOf<M>();
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        if constexpr (IsRef<M>::value) {
            using Target = typename IsRef<M>::Target;
            if constexpr (!std::is_same_v<Target, Node>) {
                f.refType = &Target::StaticType();
                f.refCount = [](Component&) -> size_t { return 1; };
                f.refGet = [member](Component& c, size_t) -> Component* {
                    return (static_cast<T&>(c).*member).Get();
                };
                f.refSet = [member](Component& c, size_t, Component* v) {
                    auto* typed = dynamic_cast<Target*>(v);
                    (static_cast<T&>(c).*member) = typed;
                    return typed != nullptr || v == nullptr;
                };
            }
        } else if constexpr (IsRefList<M>::value) {
            using Target = typename IsRefList<M>::Target;
            if constexpr (!std::is_same_v<Target, Node>) {
                f.refType = &Target::StaticType();
                f.refCount = [member](Component& c) { return (static_cast<T&>(c).*member).size(); };
                f.refGet = [member](Component& c, size_t i) -> Component* {
                    return (static_cast<T&>(c).*member)[i].Get();
                };
                f.refSet = [member](Component& c, size_t i, Component* v) {
                    auto* typed = dynamic_cast<Target*>(v);
                    (static_cast<T&>(c).*member)[i] = typed;
                    return typed != nullptr || v == nullptr;
                };
                f.refResize = [member](Component& c, size_t n) { (static_cast<T&>(c).*member).resize(n); };
            }
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field of a struct the class holds, under a name of its own: data
    // writes "fontSize" while a Label keeps it in `settings.fontSize`.
    template <class S, class M>
    TypeBuilder& Field(std::string name, S T::*holder, M S::*member) {
        static_assert(!IsRef<M>::value && !IsRefList<M>::value, "references are fields of the class itself");
        FieldInfo f;
        f.name = std::move(name);
        f.kind = detail::KindOf<M>();
        f.address = [holder, member](Component& c) -> void* { return &((static_cast<T&>(c).*holder).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // An enum field, written in data by name or by number.
    template <class E>
    TypeBuilder& Enum(std::string name, E T::*member, std::vector<std::string> names) {
        return AddEnum<E>(std::move(name), std::move(names),
                          [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); });
    }
    // An enum field of a struct the class holds (see Field above).
    template <class S, class E>
    TypeBuilder& Enum(std::string name, S T::*holder, E S::*member, std::vector<std::string> names) {
        return AddEnum<E>(std::move(name), std::move(names), [holder, member](Component& c) -> void* {
            return &((static_cast<T&>(c).*holder).*member);
        });
    }

    // A list of records of type R, written in data as a list of objects
    // ({"answer": "1234"}); `fill` registers R's fields on a RecordBuilder<R>.
    template <class R, class Fill>
    TypeBuilder& Records(std::string name, std::vector<R> T::*member, Fill fill) {
        FieldInfo f = RecordField<R>(std::move(name), FieldKind::RecordList, fill);
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        f.replaceRecords = [member](Component& c, size_t count, const std::function<bool(void*, size_t)>& put) {
            std::vector<R> fresh(count);
            for (size_t i = 0; i < count; ++i)
                if (!put(&fresh[i], i)) return false;
            static_cast<T&>(c).*member = std::move(fresh);
            return true;
        };
        f.forEachRecord = [member](Component& c, const std::function<void(void*)>& visit) {
            for (R& record : static_cast<T&>(c).*member) visit(&record);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // One record of type R, written in data as an object; the fields it
    // leaves out keep R's defaults.
    template <class R, class Fill>
    TypeBuilder& Record(std::string name, R T::*member, Fill fill) {
        FieldInfo f = RecordField<R>(std::move(name), FieldKind::Record, fill);
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        f.replaceRecords = [member](Component& c, size_t, const std::function<bool(void*, size_t)>& put) {
            R fresh{};
            if (!put(&fresh, 0)) return false;
            static_cast<T&>(c).*member = std::move(fresh);
            return true;
        };
        f.forEachRecord = [member](Component& c, const std::function<void(void*)>& visit) {
            visit(&(static_cast<T&>(c).*member));
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    TypeBuilder& Method(std::string name, void (T::*method)()) {
        return Add(std::move(name), ArgKind::None,
                   [method](Component& c, const Arg&) { (static_cast<T&>(c).*method)(); });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(int)) {
        return Add(std::move(name), ArgKind::Int, [method](Component& c, const Arg& a) {
            (static_cast<T&>(c).*method)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
        });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(float)) {
        return Add(std::move(name), ArgKind::Float, [method](Component& c, const Arg& a) {
            (static_cast<T&>(c).*method)(std::holds_alternative<float>(a) ? std::get<float>(a) : 0.f);
        });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(bool)) {
        return Add(std::move(name), ArgKind::Bool, [method](Component& c, const Arg& a) {
            (static_cast<T&>(c).*method)(std::holds_alternative<bool>(a) && std::get<bool>(a));
        });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(const std::string&)) {
        return Add(std::move(name), ArgKind::String, [method](Component& c, const Arg& a) {
            static const std::string empty;
            (static_cast<T&>(c).*method)(std::holds_alternative<std::string>(a)
                                             ? std::get<std::string>(a) : empty);
        });
    }
    // Any other callable, for methods that return something (a routine, say).
    TypeBuilder& Call(std::string name, ArgKind arg, std::function<void(T&, const Arg&)> fn) {
        return Add(std::move(name), arg,
                   [fn = std::move(fn)](Component& c, const Arg& a) { fn(static_cast<T&>(c), a); });
    }

private:
    template <class R, class Fill>
    static FieldInfo RecordField(std::string name, FieldKind kind, Fill& fill) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = kind;
        RecordBuilder<R> builder(f.recordFields);
        fill(builder);
        return f;
    }

    TypeBuilder& Add(std::string name, ArgKind arg, std::function<void(Component&, const Arg&)> fn) {
        info_.methods.push_back({std::move(name), arg, std::move(fn)});
        return *this;
    }

    template <class E>
    TypeBuilder& AddEnum(std::string name, std::vector<std::string> names, std::function<void*(Component&)> address) {
        static_assert(std::is_enum_v<E> && sizeof(E) == sizeof(int));
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldKind::Enum;
        f.enumNames = std::move(names);
        f.address = std::move(address);
        info_.fields.push_back(std::move(f));
        return *this;
    }

    TypeInfo& info_;
};

// Builds the TypeInfo of T once, on first use, and adds it to the registry.
template <class T>
const TypeInfo& MakeType(const char* name, const TypeInfo* base, void (*fill)(TypeBuilder<T>&)) {
    static TypeInfo* info = [&] {
        auto* t = new TypeInfo;
        t->name = name;
        t->base = base;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t->create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>)
            t->clone = [](const Component& c) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
            };
        TypeBuilder<T> builder(*t);
        fill(builder);
        types::Add(t);
        return t;
    }();
    return *info;
}

}  // namespace tw

// In the class body: the type's static and virtual type accessors.
#define TW_COMPONENT(T)                               \
public:                                               \
    static const ::tw::TypeInfo& StaticType();        \
    const ::tw::TypeInfo& Type() const override { return StaticType(); } \
private:

// In the .cpp file, followed by the body that registers fields and methods.
#define TW_REGISTER(T, BASE)                                                          \
    static void TwFill_##T(::tw::TypeBuilder<T>& type);                               \
    const ::tw::TypeInfo& T::StaticType() {                                           \
        return ::tw::MakeType<T>(#T, &BASE::StaticType(), &TwFill_##T);              \
    }                                                                                 \
    [[maybe_unused]] static const ::tw::TypeInfo& TwRegistered_##T = T::StaticType(); \
    static void TwFill_##T([[maybe_unused]] ::tw::TypeBuilder<T>& type)
