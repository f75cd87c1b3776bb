// Object templates: object trees kept as JSON files under
// content/Templates/ and addressed by resource path without the ending:
// "Templates/Game/Event/Public/GameEnd" is
// content/Templates/Game/Event/Public/GameEnd.json. The format and every
// error message are described in docs/templates.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect.h"

namespace tw {

class Component;
class Node;

class Templates {
public:
    // Creates an object from the template under `parent` (null: a new root
    // of the scene), keeping the template's own local layout; it becomes
    // the parent's last child. The whole tree is built with every field and
    // reference set before it goes in, so Awake and OnEnable see it
    // complete. On any error nothing is created, every error is logged and
    // the result is null.
    static Node* Instantiate(std::string_view resourcePath, Node* parent);
    // Instantiate, for the T on the new object's root. When the template
    // fails, or its root has no T, nothing is left in the scene, the result
    // is null and the reason is logged, the latter as "<path>: the
    // template's root has no <T> component; <consequence>" (without the
    // last part when `consequence` is empty).
    template <class T>
    static T* InstantiateWith(std::string_view resourcePath, Node* parent, std::string_view consequence = {}) {
        return static_cast<T*>(InstantiateWith(resourcePath, parent, T::StaticType(), consequence));
    }
    // Whether a template file is at the resource path.
    static bool Exists(std::string_view resourcePath);
    // Every error of the template, without creating anything in the scene
    // or logging (for content checks). Empty when it is sound.
    static std::vector<std::string> Check(std::string_view resourcePath);

private:
    static Component* InstantiateWith(std::string_view resourcePath, Node* parent, const TypeInfo& rootType,
                                      std::string_view consequence);
};

}  // namespace tw
