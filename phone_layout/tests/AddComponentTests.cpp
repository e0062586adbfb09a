/*
 * Tests the phone's window for adding components with four small component types of its own. SetUp
 * registers them, starts the phone, maps their editors and opens the window; the tests then work
 * through its view model or its tree and the keyboard. They cover the sorted and filtered list,
 * and the adding of a picked type with its requirement as a single undo step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/IQvStudio.h"
#include "inspector/EditorsMap.h"
#include "phone_layout/MobileAddComponentViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

// SetUp registers and maps Zeta, Middle and Alpha in that order, the reverse of their sorted
// order, so a sorted list can't come from the order of registration.
class AddedAlpha : public VornEngine::ScriptBehaviour {};
class AddedMiddle : public VornEngine::ScriptBehaviour {};
// Needs an AddedAlpha beside it.
class AddedZeta : public VornEngine::ScriptBehaviour {};
class AddedHidden : public VornEngine::ScriptBehaviour {};

using Names = std::vector<std::string>;

class AddComponentListTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("PhoneLayoutTests.AddComponent");
    // The requirement is given as a typeid, so it can be stated before AddedAlpha itself is
    // registered below.
    module.Component<AddedZeta, VornEngine::ScriptBehaviour>("Tests", "Zeta",
                                                             {.requiredComponents = {typeid(AddedAlpha)}});
    module.Component<AddedMiddle, VornEngine::ScriptBehaviour>("Tests", "Middle");
    module.Component<AddedAlpha, VornEngine::ScriptBehaviour>("Tests", "Alpha");
    module.Component<AddedHidden, VornEngine::ScriptBehaviour>("Tests", "Hidden");
    StartPhone();
    map = VornEngine::SceneObject::Create("Editors Map")->AddComponent<EditorsMap>();
    VornEngine::SceneObject* editorTemplate = Template("Component Editor");
    for (const Reflection::TypeInfo* type : {Reflection::FindTypeOf<AddedZeta>(), Reflection::FindTypeOf<AddedMiddle>(),
                                             Reflection::FindTypeOf<AddedAlpha>()})
      map->AddMapping(*type, *editorTemplate, true, false);
    // The first flag is false here and true for the three types above: the mapping exists but is
    // disabled, which keeps Hidden out of the list.
    map->AddMapping(*Reflection::FindTypeOf<AddedHidden>(), *editorTemplate, false, false);
    window = manager->CreateWindow(MobileWindowNames::AddComponent, true, UIControls::RegionSplitType::None, 0.0f,
                                   nullptr);
    ASSERT_NE(window, nullptr);
    Tick(2, 1.0f / 30);
    viewModel = window->SceneObject()->GetComponent<MobileAddComponentViewModel>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use window and
    // viewModel without checking them again.
    ASSERT_NE(viewModel, nullptr);
  }
  // Reads the top-level rows by asking for the children of null. A missing result counts as an
  // empty list.
  Names Listed() {
    Names names;
    for (const auto& item : viewModel->GetChildren(nullptr).value_or(std::vector<ComponentTypeViewModel::Ptr>{}))
      names.push_back(item->DisplayName());
    return names;
  }
  // Gives null for a name the list doesn't hold, and that would select nothing.
  ComponentTypeViewModel::Ptr Item(const std::string& name) {
    for (const auto& item : viewModel->GetChildren(nullptr).value_or(std::vector<ComponentTypeViewModel::Ptr>{}))
      if (item->DisplayName() == name) return item;
    return nullptr;
  }
  VornEngine::SceneObject* Selectable(const char* name) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object;
  }

  EditorsMap* map = nullptr;
  VornEngine::Transform* window = nullptr;
  MobileAddComponentViewModel* viewModel = nullptr;
};

TEST_F(AddComponentListTest, EnabledTypesByNameNarrowedByAFilterThatIgnoresCase) {
  // The built-in types' editors are there too; the disabled mapping is not.
  const Names all = Listed();
  // Strings compare by character code here, so capitals sort before small letters.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  for (const char* name : {"Alpha", "Middle", "Zeta"})
    EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;
  EXPECT_EQ(std::find(all.begin(), all.end(), "Hidden"), all.end());
  // A choice is made first, so the null check below shows that the filter cleared it.
  viewModel->SetSelectedItem(Item("Zeta"));
  viewModel->SetFilterText("  ");
  EXPECT_EQ(Listed(), all) << "white space filters nothing";
  EXPECT_EQ(viewModel->SelectedItem(), nullptr) << "a new filter clears the choice";
  viewModel->SetFilterText("zE");
  // The list must be exactly Zeta, so this also relies on no built-in type matching the filter.
  EXPECT_EQ(Listed(), (Names{"Zeta"}));
}

TEST_F(AddComponentListTest, APickedTypeGoesOnEverySelectedObjectWithItsRequirementsAsOneStep) {
  VornEngine::SceneObject* first = Selectable("First");
  VornEngine::SceneObject* second = Selectable("Second");
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  studio->Selection()->SetObjects({VornEngine::Ref<VornEngine::Object>(first), VornEngine::Ref<VornEngine::Object>(second)});
  viewModel->OnAddComponent();
  EXPECT_EQ(first->GetComponent<AddedAlpha>(), nullptr) << "nothing picked, nothing added";

  // Picked in the window with Return: added, and the window closes.
  auto* tree = window->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>();
  ASSERT_NE(tree, nullptr);
  // The choice is made in the tree and not in the view model, so the binding between them is
  // tested too.
  tree->SetSelectedItem(Reflection::Value(Item("Zeta")));
  Tick();
  // A frame passes between press and release, so the window can see the key down.
  Input().PressKey(VornEngine::KeyCode::Return);
  Tick();
  Input().ReleaseKey(VornEngine::KeyCode::Return);
  Tick(2, 1.0f / 30);
  for (VornEngine::SceneObject* object : {first, second}) {
    EXPECT_NE(object->GetComponent<AddedZeta>(), nullptr) << object->Name();
    EXPECT_NE(object->GetComponent<AddedAlpha>(), nullptr) << object->Name() << " gets what Zeta requires";
  }
  EXPECT_EQ(manager->GetWindows(MobileWindowNames::AddComponent).size(), 0u);
  // One undo must take back four components: Zeta and Alpha on both objects.
  studio->Undo()->Undo();
  Tick();
  for (VornEngine::SceneObject* object : {first, second}) {
    EXPECT_EQ(object->GetComponent<AddedZeta>(), nullptr) << object->Name();
    EXPECT_EQ(object->GetComponent<AddedAlpha>(), nullptr) << object->Name();
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
