#pragma once
// The shell with the Hierarchy window in its layout, exposed objects made by name and the tree's rows by name.

#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/engine/Find.h"

namespace Arbelt::DaRevadi::Testing {

class HierarchyViewTest : public ShellTest {
 protected:
  using ExposeToEditor = QvCommon::ExposeToEditor;
  using SceneObject = VornEngine::SceneObject;

  // The shell with the Hierarchy window in its layout, after its first late frame (the first rebind).
  HierarchyViewImpl* Open(EditorShellTemplates::Options options = {}) {
    auto slot = std::make_shared<QvCommon::WindowDescriptor>();
    slot->ContentPrefab = EditorShellTemplates::CreateHierarchyContent();
    options.windows.builtIn.emplace_back("hierarchy", slot);
    Start(options);
    Tick();
    impl = VornEngine::FindFirst<HierarchyViewImpl>();
    EXPECT_NE(impl, nullptr);
    return impl;
  }
  static ExposeToEditor* Exposed(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<ExposeToEditor>();
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    if (const auto& items = impl->TreeView()->Items())
      for (const Reflection::Value& item : *items) names.push_back(item.ReferenceAs<ExposeToEditor>()->SceneObject()->Name());
    return names;
  }
  void Type(const std::string& text) { impl->OnFiltering(text); }
  QvCommon::IQvE* Editor() { return QvCommon::IOC::Resolve<QvCommon::IQvE>(); }

  HierarchyViewImpl* impl = nullptr;
};

}  // namespace Arbelt::DaRevadi::Testing
