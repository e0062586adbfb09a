#pragma once
// The demo scenes' own objects as text, for comparing hierarchies in one line.

#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Tavrin::Samples::Testing {

// "name(x)[children]": the object, its world x and its children in sibling order.
inline std::string Describe(const VornEngine::Transform& t) {
  std::string text = t.SceneObject()->Name() + "(" + std::to_string(static_cast<int>(t.Position().x)) + ")";
  if (t.ChildCount() == 0) return text;
  text += "[";
  for (int i = 0; i < t.ChildCount(); ++i) text += (i ? " " : "") + Describe(*t.GetChild(i));
  return text + "]";
}

// The roots the demo scenes create ("Object …", children moved to the roots, and roots of the extra name), in
// sibling order.
inline std::string HierarchyWith(const std::string& extra) {
  std::string text;
  for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) {
    const std::string& name = root->Name();
    if (name.rfind("Object ", 0) != 0 && name.find("Child") == std::string::npos && name != extra) continue;
    text += (text.empty() ? "" : " ") + Describe(*root->Transform());
  }
  return text;
}

inline std::string Hierarchy() { return HierarchyWith(""); }

}  // namespace Tavrin::Samples::Testing
