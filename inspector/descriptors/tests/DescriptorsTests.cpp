/*
 * Checks the descriptors' rows and the converters behind them against a running engine. The first
 * tests compare rows with a table and then write through them to real components; the later ones
 * drive the transform and rectangle converters directly and read the result from the component.
 * The rectangle tests share a fixture that binds one converter to one rectangle, and the anchor
 * tolerance is tested without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/IOC.h"
#include "inspector/EditorsMap.h"
#include "inspector/RectTransformPropertyConverter.h"
#include "inspector/TransformPropertyConverter.h"
#include "inspector/descriptors/RectTransformComponentDescriptor.h"
#include "inspector/descriptors/TransformComponentDescriptor.h"
#include "inspector/descriptors/tests/DescriptorsFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

using Testing::DescriptorsTest;
using Testing::NameOf;

// Rows are built here while the editor has no components, so the table covers labels and members
// but not targets.
TEST_F(DescriptorsTest, EachDescriptorsRowsAsTheTablesHaveThem) {
  struct Row {
    // Holds the full lookup key, because the fixture's localization answers an id with itself:
    // Transform_Position is expected as ID_DaRevadi_CD_Transform_Position.
    std::string label;
    std::string member;
    std::string componentMember;
    std::string animation;
    // Optional so that a row which leaves the setting out can be told from one that sets it to
    // false; only the transform's position expects true.
    std::optional<bool> convertUnits;
  };
  struct Case {
    const char* component;
    std::vector<Row> rows;
  };
  // The rectangle's single row has neither label nor members, and NameOf turns a null member into
  // "none". The animation name can differ from the member's, as m_ReceiveShadows does, and is
  // empty for the skinned renderer's materials though not for the mesh renderer's.
  const Case cases[] = {
      {"VornEngine.MeshFilter", {{"ID_DaRevadi_CD_MeshFilter_Mesh", "sharedMesh", "sharedMesh", "", {}}}},
      {"VornEngine.MeshRenderer",
       {{"ID_DaRevadi_CD_MeshRenderer_CastShadows", "shadowCastingMode", "shadowCastingMode", "shadowCastingMode", {}},
        {"ID_DaRevadi_CD_MeshRenderer_ReceiveShadows", "receiveShadows", "receiveShadows", "m_ReceiveShadows", {}},
        {"ID_DaRevadi_CD_MeshRenderer_Materials", "sharedMaterials", "sharedMaterials", "sharedMaterials", {}}}},
      {"VornEngine.SkinnedMeshRenderer",
       {{"ID_DaRevadi_CD_SkinnedMeshRenderer_CastShadows", "shadowCastingMode", "shadowCastingMode",
         "shadowCastingMode", {}},
        {"ID_DaRevadi_CD_SkinnedMeshRenderer_ReceiveShadows", "receiveShadows", "receiveShadows", "m_ReceiveShadows",
         {}},
        {"ID_DaRevadi_CD_SkinnedMeshRenderer_Materials", "sharedMaterials", "sharedMaterials", "", {}}}},
      {"VornEngine.Transform",
       {{"ID_DaRevadi_CD_Transform_Position", "LocalPosition", "localPosition", "", true},
        {"ID_DaRevadi_CD_Transform_Rotation", "LocalEuler", "localRotation", "", {}},
        {"ID_DaRevadi_CD_Transform_Scale", "LocalScale", "localScale", "", {}}}},
      {"VornEngine.RectTransform", {{"", "none", "none", "", {}}}},
  };
  // Must come before Rows, since labels are fixed when the rows are built. TearDown of the fixture
  // removes the registration.
  QvCommon::IOC::Register<QvCommon::ILocalization>(&texts);
  for (const Case& c : cases) {
    const std::vector<PropertyDescriptor> rows = Rows(c.component);
    // Stops the test on a mismatch, because the loop below indexes the expected rows by the actual
    // count and could run past their end.
    ASSERT_EQ(rows.size(), c.rows.size()) << c.component;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& expected = c.rows[i];
      EXPECT_EQ(rows[i].Label, expected.label) << c.component << " row " << i;
      EXPECT_EQ(NameOf(rows[i].MemberInfo), expected.member) << c.component << " row " << i;
      EXPECT_EQ(NameOf(rows[i].ComponentMemberInfo), expected.componentMember) << c.component << " row " << i;
      EXPECT_EQ(rows[i].AnimationPropertyName, expected.animation) << c.component << " row " << i;
      EXPECT_EQ(rows[i].ConvertUnits, expected.convertUnits) << c.component << " row " << i;
    }
  }
  EXPECT_EQ(Rows("VornEngine.MeshRenderer")[2].MemberType()->FullName(), "VornEngine.Material[]");
  EXPECT_EQ(DescriptorOf("VornEngine.SkinnedMeshRenderer").GizmoType()->FullName(),
            "Arbelt.QvCommon.SkinnedMeshGizmo");
  EXPECT_EQ(DescriptorOf("VornEngine.RectTransform").GizmoType()->FullName(), "Arbelt.QvCommon.UIRectGizmo");
  EXPECT_EQ(DescriptorOf("VornEngine.MeshFilter").GizmoType(), nullptr);
}

// Nothing registers a localization here, so the labels fall back to the English texts given in the
// descriptors.
TEST_F(DescriptorsTest, EnglishLabelsWithoutALocalization) {
  const std::vector<PropertyDescriptor> rows = Rows("VornEngine.MeshRenderer");
  EXPECT_EQ(rows[0].Label, "Cast Shadows");
  EXPECT_EQ(rows[1].Label, "Receive Shadows");
  EXPECT_EQ(rows[2].Label, "Materials");
}

TEST_F(DescriptorsTest, RowsEditTheSelectedComponents) {
  auto* first = SceneObject::Create("A")->AddComponent<VornEngine::MeshRenderer>();
  auto* second = SceneObject::Create("B")->AddComponent<VornEngine::MeshRenderer>();
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  // Components are set before Rows is called, as the rows take their targets from the editor when
  // they are built.
  editor->SetComponents({Reflection::Value(first), Reflection::Value(second)});
  const std::vector<PropertyDescriptor> rows = Rows("VornEngine.MeshRenderer");
  ASSERT_EQ(rows[2].Targets.size(), 2u);
  // Each target is copied, yet the copy still refers to the same component, so the write reaches
  // the renderer.
  for (Reflection::Value target : rows[2].Targets)
    static_cast<const Reflection::DataMemberInfo*>(rows[2].MemberInfo)->SetValue(target, Reflection::Value(Reflection::Array<VornEngine::Material*>{material}));
  EXPECT_EQ(second->SharedMaterials(), std::vector<VornEngine::Material*>{material});
  // Target() yields the first of the two targets, which is why the check below looks at first.
  Reflection::Value receive = rows[1].Target();
  static_cast<const Reflection::DataMemberInfo*>(rows[1].MemberInfo)->SetValue(receive, Reflection::Value(false));
  EXPECT_FALSE(first->ReceiveShadows());
}

TEST_F(DescriptorsTest, TransformConvertersGoThroughExposeToEditorWhenTheObjectHasOne) {
  SceneObject* plain = SceneObject::Create("Plain");
  SceneObject* exposed = SceneObject::Create("Exposed");
  auto* marker = exposed->AddComponent<QvCommon::ExposeToEditor>();
  // The empty value in the middle stands for a selected object that lacks the component.
  editor->SetComponents({Reflection::Value(plain->Transform()), Reflection::Value(), Reflection::Value(exposed->Transform())});
  IComponentDescriptor& descriptor = DescriptorOf("VornEngine.Transform");
  const std::vector<Reflection::Value> slots =
      ComponentDescriptorUtils::ConverterTargets(descriptor.CreateConverter(editor));
  // Three slots for three components: the absent one keeps its place, so a slot's index still
  // matches its component's.
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_TRUE(slots[1].IsEmpty()) << "an absent component gets no converter";
  auto plainConverter = slots[0].SharedAs<TransformPropertyConverter>();
  auto exposedConverter = slots[2].SharedAs<TransformPropertyConverter>();
  ASSERT_TRUE(plainConverter && exposedConverter);
  EXPECT_EQ(plainConverter->ExposeToEditor(), nullptr);
  EXPECT_EQ(exposedConverter->ExposeToEditor(), marker);

  plainConverter->SetLocalPosition({1, 2, 3});
  plainConverter->SetLocalEuler({0, 90, 0});
  plainConverter->SetLocalScale({2, 2, 2});
  EXPECT_EQ(plain->Transform()->LocalPosition(), (Vector3{1, 2, 3}));
  // Compared with a tolerance because the angle is worked out again from the stored rotation.
  EXPECT_NEAR(plain->Transform()->LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(plain->Transform()->LocalScale(), (Vector3{2, 2, 2}));

  // The marker keeps the angles as set, beyond what the rotation alone can tell.
  exposedConverter->SetLocalEuler({0, 370, 0});
  // As a rotation, 370 degrees equals 10, so 370 can only come back if the angles are kept apart
  // from it.
  EXPECT_EQ(exposedConverter->LocalEuler(), (Vector3{0, 370, 0}));
  exposedConverter->SetLocalPosition({4, 5, 6});
  EXPECT_EQ(exposed->Transform()->LocalPosition(), (Vector3{4, 5, 6}));
}

// Gives each test a rectangle with a converter already bound to it. Tests set the anchors first,
// because these decide what Pos and Size mean.
class RectConverterTest : public DescriptorsTest {
 protected:
  void SetUp() override {
    DescriptorsTest::SetUp();
    SceneObject* object = SceneObject::Create("Rect");
    rect = object->AddComponent<VornEngine::UI::RectTransform>();
    converter.SetRectTransform(rect);
  }
  VornEngine::UI::RectTransform* rect = nullptr;
  RectTransformPropertyConverter converter;
};

TEST_F(RectConverterTest, MeetingAnchorsShowThePositionAndSize) {
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetAnchoredPosition({3, 4});
  rect->SetSizeDelta({50, 60});
  rect->SetLocalPosition({rect->LocalPosition().x, rect->LocalPosition().y, 7});
  // With both anchors at 0.5, x and y come from the anchored position and z from the local
  // position.
  EXPECT_EQ(converter.Pos(), (Vector3{3, 4, 7}));
  EXPECT_EQ(converter.Size(), (Vector3{50, 60, 0}));
  converter.SetPos({8, 9, 10});
  // Size has no depth: the 99 is dropped on writing, and z reads as 0 above.
  converter.SetSize({11, 12, 99});
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{8, 9}));
  EXPECT_EQ(rect->LocalPosition().z, 10);
  EXPECT_EQ(rect->SizeDelta(), (Vector2{11, 12}));
}

// With the anchors apart, Pos holds the left and top distances and Size the right and bottom ones.
TEST_F(RectConverterTest, StretchedAnchorsShowTheEdgeDistancesPositiveInward) {
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({10, 20});
  rect->SetOffsetMax({-30, -40});
  EXPECT_EQ(converter.Pos().x, 10);
  // The top distance is the upper offset negated, so -40 reads as 40; likewise the right offset of
  // -30 reads as 30.
  EXPECT_EQ(converter.Pos().y, 40);
  EXPECT_EQ(converter.Size(), (Vector3{30, 20, 0}));
  converter.SetSize({5, 6, 9});
  // Writing turns the sign back: a right distance of 5 is stored as -5, while the bottom distance
  // of 6 is stored as it is.
  EXPECT_EQ(rect->OffsetMax().x, -5);
  EXPECT_EQ(rect->OffsetMin().y, 6);
  converter.SetPos({1, 2, 0});
  EXPECT_EQ(rect->OffsetMin().x, 1);
  EXPECT_EQ(rect->OffsetMax().y, -2);
  EXPECT_EQ(rect->OffsetMax().x, -5) << "the other edge is kept";
}

// A converter with no rectangle set must accept every call: reads give zero vectors and writes are
// dropped.
TEST_F(RectConverterTest, AnAbsentRectangleReadsZerosAndWritesNothing) {
  RectTransformPropertyConverter empty;
  EXPECT_EQ(empty.Pos(), (Vector3{}));
  EXPECT_EQ(empty.Size(), (Vector3{}));
  empty.SetPos({1, 2, 3});
  empty.SetSize({1, 2, 3});
  EXPECT_EQ(empty.LocalScale(), (Vector3{}));
}

// Approximately is static and needs no scene, hence a plain test without the fixture.
TEST(RectTransformPropertyConverter, AnchorsMeetWithinTheTolerance) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    float a, b;
    bool meet;
  };
  // The tolerance grows with the values: a gap of 0.01 is too wide at 0.3, yet about 0.9 still
  // meets at a million. At zero the limit is a few of the smallest floats and is exclusive, so 7
  // of them meet and 8 do not.
  const Case cases[] = {
      {0.3f, 0.3000001f, true},
      {0.3f, 0.31f, false},
      {0, 0, true},
      {0, 7 * tiny, true},
      {0, 8 * tiny, false},
      {1000000, 1000000.9f, true},
      {1000000, 1000001.1f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectTransformPropertyConverter::Approximately(c.a, c.b), c.meet) << c.a << " " << c.b;
    // Swapped arguments must give the same answer, so neither anchor acts as the reference.
    EXPECT_EQ(RectTransformPropertyConverter::Approximately(c.b, c.a), c.meet) << "symmetric " << c.a;
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
