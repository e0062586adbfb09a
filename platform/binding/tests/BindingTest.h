#pragma once
// The binding tests' fixture: the shared headless engine with the tests' own view models registered, and small
// helpers to build objects with components.

#include <string>

#include "platform/binding/tests/TestViewModels.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace BindingTests {

class BindingTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestTypes();
  }
  static VornEngine::SceneObject* Object(const std::string& name, VornEngine::SceneObject* parent = nullptr) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    return object;
  }
  // A provider on the object serving the view model under its own registered name.
  static PanelProvider* Provide(VornEngine::SceneObject* object, const Reflection::Value& viewModel,
                                std::string typeName = "Tests.ViewModels.PanelViewModel") {
    auto* provider = object->AddComponent<PanelProvider>();
    provider->ViewModel = viewModel;
    provider->TypeName = std::move(typeName);
    return provider;
  }
};

}  // namespace BindingTests
