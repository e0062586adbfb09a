/*
 * Checks the phone's two- and three-component vector editors on their own and then as the phone
 * extensions put them into the editors map. The first two tests build bare editors through
 * MakeEditor and call accessors and interactable switches directly, with no shell around them. The
 * last one starts the whole phone scene through StartPhone, because the choice of editor for a
 * type is made while the extensions start. Vectors go into the setters by value of the test's
 * constants, and the result is read from what the setter returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/IOC.h"
#include "inspector/DragField.h"
#include "inspector/IEditorsMap.h"
#include "inspector/InspectorTemplates.h"
#include "phone_layout/MobileEditorsInit.h"
#include "phone_layout/MobileVectorEditors.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

// The accessors as the four-float base reaches them.
class Exposed2 : public MobileVector2Editor {
 public:
  using MobileVector2Editor::GetW;
  using MobileVector2Editor::GetX;
  using MobileVector2Editor::GetY;
  using MobileVector2Editor::GetZ;
  using MobileVector2Editor::SetW;
  using MobileVector2Editor::SetX;
  using MobileVector2Editor::SetY;
  using MobileVector2Editor::SetZ;
};
// Its using-declarations republish the inherited accessors as public, so a test can call them on
// the editor without going through the input fields.
class Exposed3 : public MobileVector3Editor {
 public:
  using MobileVector3Editor::GetW;
  using MobileVector3Editor::GetX;
  using MobileVector3Editor::GetY;
  using MobileVector3Editor::GetZ;
  using MobileVector3Editor::SetW;
  using MobileVector3Editor::SetX;
  using MobileVector3Editor::SetY;
  using MobileVector3Editor::SetZ;
};

// Runs on the plain engine fixture, not PhoneTest, so no shell or phone extensions exist while the
// editors are checked.
class MobileVectorEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both subclasses are registered with their real bases before MakeEditor adds them as
    // components.
    VornEngine::RegisterComponentType<Exposed2, MobileVector2Editor>({.fullName = "Tests.Exposed2"});
    VornEngine::RegisterComponentType<Exposed3, MobileVector3Editor>({.fullName = "Tests.Exposed3"});
  }
  // An editor with input fields for its type's own components, as the phone templates carry.
  template <class E>
  E* MakeEditor(int components) {
    auto* editor = VornEngine::SceneObject::Create("Row")->AddComponent<E>();
    // Pointers to the editor's own references, in axis order, let the loop fill the first ones:
    // with components = 2, x and y get a field and z stays unset.
    VornEngine::Ref<VornEngine::UI::InputField>* fields[] = {&editor->m_xInput, &editor->m_yInput, &editor->m_zInput};
    for (int c = 0; c < components; ++c)
      *fields[c] = VornEngine::SceneObject::Create("Field")->AddComponent<VornEngine::UI::InputField>();
    // The fields are in place before this tick, so the editor's first frame already finds them.
    Tick();
    return editor;
  }
  // NaN compares unequal even to itself, so an equality check could not confirm it.
  static bool IsNaN(float value) { return std::isnan(value); }
};

TEST_F(MobileVectorEditorTest, MissingComponentsReadNaNAndWritesKeepTheValue) {
  auto* two = MakeEditor<Exposed2>(2);
  const Vector2 v2{1, 2};
  EXPECT_EQ(two->GetX(v2), 1);
  EXPECT_EQ(two->GetY(v2), 2);
  EXPECT_TRUE(IsNaN(two->GetZ(v2)));
  EXPECT_TRUE(IsNaN(two->GetW(v2)));
  EXPECT_EQ(two->SetX(v2, 5), Vector2(5, 2));
  EXPECT_EQ(two->SetY(v2, 5), Vector2(1, 5));
  // A write to an axis the type lacks gives back the input, here (1, 2), and the 5 is dropped.
  EXPECT_EQ(two->SetZ(v2, 5), v2);
  EXPECT_EQ(two->SetW(v2, 5), v2);

  auto* three = MakeEditor<Exposed3>(3);
  const Vector3 v3{1, 2, 3};
  EXPECT_EQ(three->GetX(v3), 1);
  EXPECT_EQ(three->GetY(v3), 2);
  EXPECT_EQ(three->GetZ(v3), 3);
  EXPECT_TRUE(IsNaN(three->GetW(v3)));
  EXPECT_EQ(three->SetX(v3, 5), Vector3(5, 2, 3));
  EXPECT_EQ(three->SetY(v3, 5), Vector3(1, 5, 3));
  EXPECT_EQ(three->SetZ(v3, 5), Vector3(1, 2, 5));
  EXPECT_EQ(three->SetW(v3, 5), v3);
}

TEST_F(MobileVectorEditorTest, InteractableStatesAcrossAxesAndDragFields) {
  auto* editor = MakeEditor<MobileVector3Editor>(3);
  IVector3Editor& vector = *editor;
  EXPECT_EQ(vector.IsInteractable(), true);
  vector.SetIsYInteractable(false);
  // X and Z are still on while Y is off, so there is no common state to report.
  EXPECT_EQ(vector.IsInteractable(), std::nullopt) << "the axes differ";
  vector.SetIsInteractable(std::nullopt);
  EXPECT_FALSE(vector.IsYInteractable()) << "writing none changes nothing";
  EXPECT_TRUE(vector.IsXInteractable());
  vector.SetIsInteractable(false);
  EXPECT_EQ(vector.IsInteractable(), false);

  // Two drag fields for three axes: the z axis has none, and its change leaves both alone.
  auto* dragX = VornEngine::SceneObject::Create("DragX")->AddComponent<DragField>();
  auto* dragY = VornEngine::SceneObject::Create("DragY")->AddComponent<DragField>();
  // Drag fields match axes by position: index 0 is x, index 1 is y, and z would be index 2, past
  // the end of this list.
  editor->m_dragFields = {dragX, dragY};
  vector.SetIsInteractable(true);
  EXPECT_TRUE(dragX->Enabled());
  EXPECT_TRUE(dragY->Enabled());
  vector.SetIsZInteractable(false);
  EXPECT_FALSE(vector.IsZInteractable());
  EXPECT_TRUE(dragX->Enabled());
  EXPECT_TRUE(dragY->Enabled());
  vector.SetIsYInteractable(false);
  EXPECT_FALSE(dragY->Enabled());
  EXPECT_TRUE(dragX->Enabled());
}

TEST_F(PhoneTest, TheVectorTypesTakeThePhoneEditorsOnlyWhereTemplatesAreSet) {
  const Reflection::TypeInfo& vector2 = Reflection::TypeOf<Vector2>();
  const Reflection::TypeInfo& vector3 = Reflection::TypeOf<Vector3>();
  VornEngine::SceneObject* template3 = VornEngine::SceneObject::CreateTemplate("MobileVector3Editor");
  template3->AddComponent<MobileVector3Editor>();
  VornEngine::SceneObject* framework2 = nullptr;
  // StartPhone runs this after the editor exists but before the phone object is activated, so the
  // services, the framework's own editor and the added init are all ready when the extensions
  // start.
  StartPhone([&](MobileLayoutInit& layout) {
    InspectorTemplates::AddInspectorServices(*editor);
    framework2 = QvCommon::IOC::Resolve<IEditorsMap>()->GetPropertyEditor(vector2, true);
    // Only the three-component template is set: the two-component type keeps the framework's editor.
    layout.SceneObject()->AddComponent<MobileEditorsInit>()->m_vector3Editor = template3;
  });
  auto* editorsMap = QvCommon::IOC::Resolve<IEditorsMap>();
  ASSERT_NE(editorsMap, nullptr);
  // Without this check, the last comparison could pass with null on both sides.
  ASSERT_NE(framework2, nullptr);
  EXPECT_EQ(editorsMap->GetPropertyEditor(vector3, true), template3);
  EXPECT_TRUE(editorsMap->IsPropertyEditorEnabled(vector3, true));
  EXPECT_EQ(editorsMap->GetPropertyEditor(vector2, true), framework2);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
