// The physics, audio, camera, light, selectable, layout, canvas, image and text descriptors: their rows, the
// rows that follow the edited components' values, and their converters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspector/BoolFloat.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/EnumEditor.h"
#include "inspector/LayersEditor.h"
#include "inspector/Range.h"
#include "inspector/RangeOptions.h"
#include "inspector/descriptors/CameraComponentDescriptor.h"
#include "inspector/descriptors/CapsuleColliderPropertyConverter.h"
#include "inspector/descriptors/ImageComponentDescriptor.h"
#include "inspector/descriptors/ImageProperyConverter.h"
#include "inspector/descriptors/LayoutElementPropertyConverter.h"
#include "inspector/descriptors/LayoutGroupPropertyConverter.h"
#include "inspector/descriptors/TogglePropertyConverter.h"
#include "inspector/descriptors/tests/DescriptorsFixture.h"
#include "platform/engine/DataAsset.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using Testing::NameOf;
using VornEngine::SceneObject;

// A row as "key|member|component member|animation name", the key without its "ID_DaRevadi_CD_" prefix.
std::string Describe(const PropertyDescriptor& row) {
  std::string key = row.Label;
  // The prefix is 15 characters long, so "ID_DaRevadi_CD_Light_Type" becomes "Light_Type". A label
  // that doesn't start with it is kept whole, so a row with a wrong prefix shows up as a mismatch
  // in the expected text.
  if (key.starts_with("ID_DaRevadi_CD_")) key.erase(0, 15);
  return key + "|" + NameOf(row.MemberInfo) + "|" + NameOf(row.ComponentMemberInfo) + "|" + row.AnimationPropertyName;
}

// Cuts each label after its last underscore, which lets a test compare just the order and presence
// of rows: "ID_DaRevadi_CD_Light_SpotAngle" gives "SpotAngle". A label with no underscore is kept
// whole, because rfind returns npos and adding 1 wraps it to 0. The component part is lost, so two
// rows of different components can give the same key.
std::vector<std::string> Keys(const std::vector<PropertyDescriptor>& rows) {
  std::vector<std::string> keys;
  for (const PropertyDescriptor& row : rows) keys.push_back(row.Label.substr(row.Label.rfind('_') + 1));
  return keys;
}

// Adds to the base fixture a localization service and helpers that fill the editor's selection and
// turn the resulting rows into text. The tests share one pattern: put components in the editor,
// change their values, then ask for the rows again, since a list fetched earlier does not follow
// later changes.
class FamilyDescriptorsTest : public Testing::DescriptorsTest {
 protected:
  void SetUp() override {
    DescriptorsTest::SetUp();
    // The container is given the address of the fixture's own texts. While it is registered, the
    // fill origin options come out as their "ID_DaRevadi_CD_Image_" keys; the fill origin test
    // unregisters it to reach the plain English texts.
    QvCommon::IOC::Register<QvCommon::ILocalization>(&texts);
  }
  // Replaces the editor's selection with count new components, each on an object of its own, and
  // returns them in slot order so a test can change them one by one. A count of 0 leaves an empty
  // selection, which the light cases use.
  template <class T>
  std::vector<T*> Select(int count) {
    std::vector<T*> components;
    Models::ObjectValues values;
    for (int i = 0; i < count; ++i) {
      components.push_back(SceneObject::Create("Object")->AddComponent<T>());
      values.emplace_back(components.back());
    }
    // The values are moved away here, which is why the component pointers are collected in a
    // second vector for the caller.
    editor->SetComponents(std::move(values));
    return components;
  }
  // Turns whole rows into strings, so a failed comparison prints the readable table instead of
  // opaque descriptors.
  std::vector<std::string> Described(std::string_view component) {
    std::vector<std::string> rows;
    for (const PropertyDescriptor& row : Rows(component)) rows.push_back(Describe(row));
    return rows;
  }
};

// Nothing is selected here, so the tables hold the rows these descriptors give without any
// component to look at.
TEST_F(FamilyDescriptorsTest, FixedRowTablesInOrder) {
  using Table = std::vector<std::string>;
  struct Case {
    const char* component;
    Table rows;
  };
  // The second and third fields differ where a row edits a converter instead of the component:
  // "Direction|direction" for the capsule and "Padding|padding" for the layout groups. An empty
  // last field means the row has no animation name, as with the rigidbody's interpolation. The
  // order of the strings is part of the check, since the vectors are compared element by element.
  const Case cases[] = {
      {"VornEngine.BoxCollider",
       {"BoxCollider_IsTrigger|isTrigger|isTrigger|m_IsTrigger",
        "BoxCollider_Material|sharedMaterial|sharedMaterial|sharedMaterial", "BoxCollider_Center|center|center|m_Center",
        "BoxCollider_Size|size|size|m_Size"}},
      {"VornEngine.SphereCollider",
       {"SphereCollider_IsTrigger|isTrigger|isTrigger|m_IsTrigger",
        "SphereCollider_Material|sharedMaterial|sharedMaterial|sharedMaterial",
        "SphereCollider_Center|center|center|m_Center", "SphereCollider_Radius|radius|radius|m_Radius"}},
      {"VornEngine.CapsuleCollider",
       {"CapsuleCollider_IsTrigger|isTrigger|isTrigger|m_IsTrigger",
        "CapsuleCollider_Material|sharedMaterial|sharedMaterial|sharedMaterial",
        "CapsuleCollider_Center|center|center|m_Center", "CapsuleCollider_Radius|radius|radius|m_Radius",
        "CapsuleCollider_Height|height|height|m_Height", "CapsuleCollider_Direction|Direction|direction|m_Direction"}},
      {"VornEngine.Rigidbody",
       {"Rigidbody_Mass|mass|mass|m_Mass", "Rigidbody_Drag|drag|drag|m_Drag",
        "Rigidbody_AngularDrag|angularDrag|angularDrag|m_AngularDrag",
        "Rigidbody_UseGravity|useGravity|useGravity|m_UseGravity",
        "Rigidbody_IsKinematic|isKinematic|isKinematic|m_IsKinematic",
        "Rigidbody_Interpolation|interpolation|interpolation|",
        "Rigidbody_CollisionDetection|collisionDetectionMode|collisionDetectionMode|"}},
      {"VornEngine.FixedJoint",
       {"FixedJoint_ConnectedBody|connectedBody|connectedBody|connectedBody",
        "FixedJoint_BreakForce|breakForce|breakForce|m_BreakForce",
        "FixedJoint_BreakTorque|breakTorque|breakTorque|m_BreakTorque",
        "FixedJoint_EnableCollision|enableCollision|enableCollision|m_EnableCollision",
        "FixedJoint_EnablePerprocessing|enablePreprocessing|enablePreprocessing|m_EnablePreprocessing"}},
      {"VornEngine.HingeJoint",
       {"HingeJoint_ConnectedBody|connectedBody|connectedBody|connectedBody", "HingeJoint_Anchor|anchor|anchor|m_Anchor",
        "HingeJoint_Axis|axis|axis|m_Axis",
        "HingeJoint_AutoConfigure|autoConfigureConnectedAnchor|autoConfigureConnectedAnchor|"
        "m_AutoConfigureConnectedAnchor",
        "HingeJoint_ConnectedAnchor|connectedAnchor|connectedAnchor|m_ConnectedAnchor",
        "HingeJoint_UseSpring|useSpring|useSpring|m_UseSpring", "HingeJoint_Spring|spring|spring|spring",
        "HingeJoint_UseMotor|useMotor|useMotor|m_UseMotor", "HingeJoint_Motor|motor|motor|motor",
        "HingeJoint_UseLimits|useLimits|useLimits|m_UseLimits", "HingeJoint_Limits|limits|limits|limits",
        "HingeJoint_BreakForce|breakForce|breakForce|m_BreakForce",
        "HingeJoint_BreakTorque|breakTorque|breakTorque|m_BreakTorque",
        "HingeJoint_BreakEnableCollision|enableCollision|enableCollision|m_EnableCollision",
        "HingeJoint_BreakEnablePreprocessing|enablePreprocessing|enablePreprocessing|m_EnablePreprocessing"}},
      {"VornEngine.SpringJoint",
       {"SpringJoint_ConnectedBody|connectedBody|connectedBody|connectedBody",
        "SpringJoint_Anchor|anchor|anchor|m_Anchor",
        "SpringJoint_AutoConfigConnectedAnchor|autoConfigureConnectedAnchor|autoConfigureConnectedAnchor|"
        "m_AutoConfigureConnectedAnchor",
        "SpringJoint_ConnectAnchor|connectedAnchor|connectedAnchor|m_ConnectedAnchor",
        "SpringJoint_Spring|spring|spring|m_Spring", "SpringJoint_Damper|damper|damper|m_Damper",
        "SpringJoint_MinDistance|minDistance|minDistance|m_MinDistance",
        "SpringJoint_MaxDistance|maxDistance|maxDistance|m_MaxDistance",
        "SpringJoint_Tolerance|tolerance|tolerance|m_Tolerance",
        "SpringJoint_BreakForce|breakForce|breakForce|m_BreakForce",
        "SpringJoint_BreakTorque|breakTorque|breakTorque|m_BreakTorque",
        "SpringJoint_EnableCollision|enableCollision|enableCollision|m_EnableCollision",
        "SpringJoint_EnablePreprocessing|enablePreprocessing|enablePreprocessing|m_EnablePreprocessing"}},
      {"VornEngine.AudioListener", {}},
      {"VornEngine.AudioSource",
       {"AudioSource_Loop|loop|loop|loop", "AudioSource_PlayOnAwake|playOnAwake|playOnAwake|playOnAwake",
        "AudioSource_Clip|clip|clip|clip", "AudioSource_Volume|volume|volume|m_Volume"}},
      {"VornEngine.UI.ToggleGroup", {"ToggleGroup_AllowSwitchOff|allowSwitchOff|allowSwitchOff|allowSwitchOff"}},
      {"VornEngine.UI.HorizontalLayoutGroup",
       {"LayoutGroup_Padding|Padding|padding|", "HVLayoutGroup_Spacing|spacing|spacing|spacing",
        "HVLayoutGroup_ChildAlignment|childAlignment|childAlignment|childAlignment",
        "HVLayoutGroup_ReverseArrangement|reverseArrangement|reverseArrangement|reverseArrangement",
        "HVLayoutGroup_ControlChildWidth|childControlWidth|childControlWidth|childControlWidth",
        "HVLayoutGroup_ControlChildHeight|childControlHeight|childControlHeight|childControlHeight",
        "HVLayoutGroup_UseChildScaleX|childScaleWidth|childScaleWidth|childScaleWidth",
        "HVLayoutGroup_UseChildScaleY|childScaleHeight|childScaleHeight|childScaleHeight",
        "HVLayoutGroup_ChildForceExpandWidth|childForceExpandWidth|childForceExpandWidth|childForceExpandWidth",
        "HVLayoutGroup_ChildForceExpandHeight|childForceExpandHeight|childForceExpandHeight|"
        "childForceExpandHeight"}},
      {"VornEngine.UI.GridLayoutGroup",
       {"LayoutGroup_Padding|Padding|padding|", "GridLayoutGroup_Spacing|spacing|spacing|spacing",
        "GridLayoutGroup_CellSize|cellSize|cellSize|cellSize",
        "GridLayoutGroup_StartCorner|startCorner|startCorner|startCorner",
        "GridLayoutGroup_StartAxis|startAxis|startAxis|startAxis",
        "GridLayoutGroup_ChildAlignment|childAlignment|childAlignment|childAlignment",
        "GridLayoutGroup_Constraint|constraint|constraint|constraint"}},
      {"VornEngine.UI.Text",
       {"Text|text|text|text", "Text_Character|HeaderText|HeaderText|HeaderText", "Text_Font|font|font|font",
        "Text_FontStyle|fontStyle|fontStyle|fontStyle", "Text_FontSize|fontSize|fontSize|fontSize",
        "Text_LineSpacing|lineSpacing|lineSpacing|lineSpacing",
        "Text_RichText|supportRichText|supportRichText|supportRichText",
        "Text_Paragraph|HeaderText|HeaderText|HeaderText", "Text_Alignment|alignment|alignment|alignment",
        "Text_AlignByGeometry|alignByGeometry|alignByGeometry|alignByGeometry",
        "Text_HorizontalOverflow|horizontalOverflow|horizontalOverflow|horizontalOverflow",
        "Text_VerticalOverflow|verticalOverflow|verticalOverflow|verticalOverflow",
        "Text_BestFit|resizeTextForBestFit|resizeTextForBestFit|resizeTextForBestFit",
        "Text_Rendering|HeaderText|HeaderText|HeaderText", "Text_Color|color|color|color",
        "Text_Material|material|material|material"}},
  };
  // The component name is streamed into the failure message, because the line number is the same
  // for each case.
  for (const Case& c : cases) EXPECT_EQ(Described(c.component), c.rows) << c.component;

  // This component's table is checked by its size and a few positions instead of in full. The size
  // has to be asserted first, as the reads below go up to index 20.
  const std::vector<PropertyDescriptor> text = Rows("Vesk.Text.TyxoVui");
  ASSERT_EQ(text.size(), 21u);
  EXPECT_EQ(Describe(text[1]), "TextVesk_MainSettings|HeaderText|HeaderText|HeaderText");
  EXPECT_EQ(Describe(text[13]), "TextVesk_Overflow|overflowMode|overflowMode|overflowMode");
  EXPECT_EQ(Describe(text[16]), "TextVesk_ExtraSettings|HeaderText|HeaderText|HeaderText");
  EXPECT_EQ(Describe(text[20]), "TextVesk_ExtraPadding|extraPadding|extraPadding|extraPadding");
  // A heading is an ordinary row whose member is of type HeaderText. It has no targets, so there
  // is no component value behind it.
  EXPECT_EQ(text[1].MemberType()->FullName(), "Arbelt.DaRevadi.HeaderText");
  EXPECT_TRUE(text[1].Targets.empty());
}

// Every built-in descriptor carries the marker on its own class but the canvas's, so an application's canvas
// descriptor registered first is the one used.
TEST_F(FamilyDescriptorsTest, BuiltInDescriptorsAreMarkedButTheCanvasOne) {
  for (const char* component :
       {"VornEngine.BoxCollider", "VornEngine.SphereCollider", "VornEngine.CapsuleCollider", "VornEngine.MeshCollider",
        "VornEngine.Rigidbody", "VornEngine.FixedJoint", "VornEngine.HingeJoint", "VornEngine.SpringJoint",
        "VornEngine.AudioListener", "VornEngine.AudioSource", "VornEngine.Camera", "VornEngine.Light",
        "VornEngine.UI.Selectable", "VornEngine.UI.Button", "VornEngine.UI.Toggle", "VornEngine.UI.ToggleGroup",
        "VornEngine.UI.HorizontalLayoutGroup", "VornEngine.UI.VerticalLayoutGroup", "VornEngine.UI.GridLayoutGroup",
        "VornEngine.UI.LayoutElement", "VornEngine.UI.Image", "VornEngine.UI.Text", "Vesk.Text.TyxoVui"}) {
    // The descriptor is bound to a base class reference and typeid looks through it to the
    // object's actual class, so the lookup finds the concrete descriptor's type information and
    // not the interface's.
    const IComponentDescriptor& descriptor = DescriptorOf(component);
    const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(descriptor));
    // Must stop the test on null, since the next line dereferences the result.
    ASSERT_NE(type, nullptr) << component;
    EXPECT_TRUE(type->HasOwnAttribute<BuiltInDescriptorAttribute>()) << type->FullName();
  }
  const IComponentDescriptor& canvasDescriptor = DescriptorOf("VornEngine.Canvas");
  const Reflection::TypeInfo* canvas = Reflection::Registry::Find(typeid(canvasDescriptor));
  ASSERT_NE(canvas, nullptr);
  // The name is checked before the missing marker, so the negative result below is known to be
  // about this class and not about some other descriptor that answered for the canvas.
  EXPECT_EQ(canvas->FullName(), "Arbelt.DaRevadi.CanvasComponentDescriptor");
  EXPECT_FALSE(canvas->HasOwnAttribute<BuiltInDescriptorAttribute>());
}

TEST_F(FamilyDescriptorsTest, ChildRowsMetadataAndGizmos) {
  // The indices used on this list come from the hinge table of the fixed rows test: 6 is Spring, 8
  // is Motor and 10 is Limits. Adding or moving a hinge row shifts them.
  const std::vector<PropertyDescriptor> hinge = Rows("VornEngine.HingeJoint");
  std::vector<std::string> limits;
  for (const PropertyDescriptor& child : hinge[10].ChildDesciptors) {
    limits.push_back(Describe(child));
    // A child row describes a member of its parent's value, for example min inside limits, so it
    // carries no targets of its own.
    EXPECT_TRUE(child.Targets.empty());
  }
  EXPECT_EQ(limits, (std::vector<std::string>{
                        "HingeJoint_Min|min|min|min", "HingeJoint_Max|max|max|max",
                        "HingeJoint_Bounciness|bounciness|bounciness|bounciness",
                        "HingeJoint_BounceMinVelocity|bounceMinVelocity|bounceMinVelocity|bounceMinVelocity",
                        "HingeJoint_ContactDistance|contactDistance|contactDistance|contactDistance"}));
  EXPECT_TRUE(hinge[6].ChildDesciptors.empty());  // spring
  EXPECT_TRUE(hinge[8].ChildDesciptors.empty());  // motor

  // Padding is the first row of the layout group, and its four sides are its children. The label
  // of a side has one more part than other labels, "LayoutGroup_Padding_Bottom", so Keys would
  // reduce it to "Bottom".
  const std::vector<PropertyDescriptor> padding = Rows("VornEngine.UI.VerticalLayoutGroup")[0].ChildDesciptors;
  ASSERT_EQ(padding.size(), 4u);
  EXPECT_EQ(Describe(padding[3]), "LayoutGroup_Padding_Bottom|Bottom|Bottom|Bottom");

  // Index 3 is the volume. Its member type is reported as Range instead of the type of the
  // component's property, and the limits 0 and 1 travel with the row.
  EXPECT_EQ(Rows("VornEngine.AudioSource")[3].MemberType()->FullName(), "Arbelt.DaRevadi.Range");
  EXPECT_EQ(Rows("VornEngine.AudioSource")[3].Range(), (Range{0, 1}));

  struct Gizmo {
    const char* component;
    const char* gizmo;
  };
  // Each element names its type, because a range-based for can deduce the list only when all its
  // elements have one type.
  for (const Gizmo& g : {Gizmo{"VornEngine.BoxCollider", "Arbelt.QvCommon.BoxColliderGizmo"},
                         Gizmo{"VornEngine.SphereCollider", "Arbelt.QvCommon.SphereColliderGizmo"},
                         Gizmo{"VornEngine.CapsuleCollider", "Arbelt.QvCommon.CapsuleColliderGizmo"},
                         Gizmo{"VornEngine.AudioSource", "Arbelt.QvCommon.AudioSourceGizmo"},
                         Gizmo{"VornEngine.Light", "Arbelt.QvCommon.LightGizmo"}}) {
    ASSERT_NE(DescriptorOf(g.component).GizmoType(), nullptr) << g.component;
    EXPECT_EQ(DescriptorOf(g.component).GizmoType()->FullName(), g.gizmo);
  }
  // A null gizmo type is the valid answer for a component without a gizmo, so callers have to
  // check it before using it.
  EXPECT_EQ(DescriptorOf("VornEngine.MeshCollider").GizmoType(), nullptr);
  EXPECT_EQ(DescriptorOf("VornEngine.Camera").GizmoType(), nullptr);
}

TEST_F(FamilyDescriptorsTest, MeshColliderShowsTheTriggerOnlyWhenEveryColliderIsConvex) {
  // With no collider selected there are no rows at all, not even Convex. This differs from the
  // camera, which still shows its projection.
  EXPECT_TRUE(Rows("VornEngine.MeshCollider").empty());
  std::vector<VornEngine::MeshCollider*> colliders = Select<VornEngine::MeshCollider>(2);
  EXPECT_EQ(Keys(Rows("VornEngine.MeshCollider")), (std::vector<std::string>{"Convex", "Material", "Mesh"}));
  // One convex collider out of two is not enough, so the trigger row stays hidden until the second
  // is switched as well.
  colliders[0]->SetConvex(true);
  EXPECT_EQ(Keys(Rows("VornEngine.MeshCollider")), (std::vector<std::string>{"Convex", "Material", "Mesh"}));
  colliders[1]->SetConvex(true);
  const std::vector<PropertyDescriptor> rows = Rows("VornEngine.MeshCollider");
  // The trigger row goes in at index 1 and pushes Material from 1 to 2, which is the index read
  // below.
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Convex", "IsTrigger", "Material", "Mesh"}));
  EXPECT_EQ(Describe(rows[0]), "MeshCollider_Convex|convex|convex|m_Convex");
  // Switching Convex can add or remove the trigger row, so this row carries a callback for the
  // change.
  EXPECT_TRUE(rows[0].ValueChangedCallback);
  EXPECT_EQ(Describe(rows[2]), "MeshCollider_Material|sharedMaterial|sharedMaterial|");
}

TEST_F(FamilyDescriptorsTest, CapsuleDirectionGoesThroughOneConverterPerSlot) {
  auto* capsule = SceneObject::Create("Capsule")->AddComponent<VornEngine::CapsuleCollider>();
  // The first slot is deliberately empty. The converters and the row's targets must keep the same
  // slot positions as the selection, or a value would be written to the wrong component.
  editor->SetComponents({Reflection::Value(), Reflection::Value(capsule)});
  IComponentDescriptor& descriptor = DescriptorOf("VornEngine.CapsuleCollider");
  const Reflection::Value converter = descriptor.CreateConverter(editor);
  // The converter is a single value that stands for the whole selection; this call unpacks it into
  // one entry per slot. An empty slot stays an empty value here, unlike the toggle, which makes a
  // converter for it too.
  const std::vector<Reflection::Value> slots = ComponentDescriptorUtils::ConverterTargets(converter);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_TRUE(slots[0].IsEmpty());
  const std::vector<PropertyDescriptor> rows = descriptor.GetProperties(editor, converter);
  // Row 5 is the direction. It has two targets for two slots, so the empty one is counted and not
  // dropped.
  EXPECT_EQ(rows[5].Targets.size(), 2u);

  using Direction = CapsuleColliderPropertyConverter::CapsuleColliderDirection;
  // This is a raw pointer into a shared object; the slots vector must stay alive while it is used.
  auto* wrapped = slots[1].SharedAs<CapsuleColliderPropertyConverter>().get();
  EXPECT_EQ(wrapped->Direction(), Direction::Y);
  wrapped->SetDirection(Direction::Z);
  // The collider stores its direction as a plain number and the converter maps the enumerator onto
  // it, so writing Z stores 2.
  EXPECT_EQ(capsule->Direction(), 2);
  VornEngine::Object::DestroyImmediate(capsule);
  // The converter outlives its collider. Reading then gives X instead of touching the destroyed
  // component, and the write after it must be just as harmless.
  EXPECT_EQ(wrapped->Direction(), Direction::X);
  wrapped->SetDirection(Direction::Y);  // nothing to write
}

TEST_F(FamilyDescriptorsTest, CameraRowsFollowTheCommonProjection) {
  // An empty selection has no common projection, so the rows that depend on one are left out and
  // Projection alone remains.
  EXPECT_EQ(Keys(Rows("VornEngine.Camera")), (std::vector<std::string>{"Projection"}));
  std::vector<VornEngine::Camera*> cameras = Select<VornEngine::Camera>(2);
  cameras[0]->SetOrthographic(true);
  // One orthographic and one perspective camera have no common projection, which gives the same
  // short list as an empty selection. Even the culling mask is hidden, although it doesn't depend
  // on the projection.
  EXPECT_EQ(Keys(Rows("VornEngine.Camera")), (std::vector<std::string>{"Projection"}));
  cameras[1]->SetOrthographic(true);
  std::vector<PropertyDescriptor> rows = Rows("VornEngine.Camera");
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Projection", "Size", "CullingMask"}));
  // The row edits the converter's Projection, while the component member behind it is the boolean
  // orthographic. Its animation name is empty.
  EXPECT_EQ(Describe(rows[0]), "Camera_Projection|Projection|orthographic|");
  EXPECT_TRUE(rows[0].ValueChangedCallback);
  // The animation name has a space, "orthographic size", and differs from the property name; the
  // field of view below follows the same pattern.
  EXPECT_EQ(Describe(rows[1]), "Camera_Size|orthographicSize|orthographicSize|orthographic size");
  EXPECT_EQ(Describe(rows[2]), "Camera_CullingMask|cullingMask|cullingMask|cullingMask");

  // The converter writes the flag exactly for Orthographic.
  const std::vector<Reflection::Value> converters = rows[0].Targets;
  using Projection = CameraComponentDescriptor::Projection;
  auto* first = converters[0].SharedAs<CameraComponentDescriptor::CameraPropertyConverter>().get();
  EXPECT_EQ(first->Projection(), Projection::Orthographic);
  // Writing Perspective has to clear the flag on cameras[0]. The next line clears it on cameras[1]
  // directly, so both agree and row 1 becomes the field of view. Had the converter not written,
  // the projections would still differ and there would be no row 1 to read.
  first->SetProjection(Projection::Perspective);
  cameras[1]->SetOrthographic(false);
  EXPECT_EQ(Describe(Rows("VornEngine.Camera")[1]), "Camera_Fov|fieldOfView|fieldOfView|field of view");
  // A converter without a camera reads as Perspective.
  EXPECT_EQ(CameraComponentDescriptor::CameraPropertyConverter().Projection(), Projection::Perspective);
}

TEST_F(FamilyDescriptorsTest, CullingMaskOffersTheNamedLayersByIndex) {
  // A single camera with its projection unchanged gives Projection, Fov and CullingMask, so the
  // mask is at index 2 throughout this test.
  Select<VornEngine::Camera>(1);
  // Drops the layers held by LayersEditor, so the first check sees the state in which none have
  // been loaded. The mask row must still be built then, with an empty list of options.
  LayersEditor::ResetForTests();
  EXPECT_TRUE(Rows("VornEngine.Camera")[2].PropertyMetadata.Get<RangeFlags>().Options.empty()) << "none loaded";

  auto* layers = VornEngine::DataAsset::Create<LayersInfo>();
  // Unnamed layers sit between the named ones, to show that skipping them doesn't renumber the
  // rest.
  layers->Layers = {{"Default", 0}, {"", 1}, {"Water", 4}, {"", 5}, {"Handles", 9}};
  LayersEditor::ResetForTests(layers);
  const PropertyDescriptor mask = Rows("VornEngine.Camera")[2];
  EXPECT_EQ(mask.MemberType()->FullName(), "Arbelt.DaRevadi.RangeFlags");
  // Each option's value is the layer's own index, not its place in the list: Water is the second
  // option but has the value 4. Using the position would make the mask refer to the wrong layer.
  EXPECT_EQ(mask.PropertyMetadata.Get<RangeFlags>().Options,
            (std::vector<RangeOptions::Option>{{"Default", Reflection::Value(0)},
                                               {"Water", Reflection::Value(4)},
                                               {"Handles", Reflection::Value(9)}}));
  // The layers are held outside the fixture, so they are dropped again to keep them from reaching
  // other tests.
  LayersEditor::ResetForTests();
}

TEST_F(FamilyDescriptorsTest, LightRowsFollowTypeAndShadows) {
  using VornEngine::LightShadows;
  using VornEngine::LightType;
  using Keys_ = std::vector<std::string>;
  // The number of types is also the number of lights selected, so an empty list stands for an
  // empty selection. The shadow mode is given to each light of the case.
  struct Case {
    std::vector<LightType> types;
    LightShadows shadows;
    Keys_ keys;
  };
  const Keys_ always{"Enabled", "Type", "Color", "Intensity", "BounceIntensity"};
  // The spot light gives the longest list. Point drops the angle, and Directional drops the range
  // too. With shadows set to None, ShadowType stays so they can be switched on, but the rows from
  // Strength to ShadowNearPlane go. An area light, mixed types and an empty selection share one
  // short list, without shadow or cookie rows. Spot with Point even loses Range, though both show
  // it when selected alone.
  const Case cases[] = {
      {{LightType::Spot},
       LightShadows::Soft,
       {"Enabled", "Type", "Range", "SpotAngle", "Color", "Intensity", "BounceIntensity", "ShadowType", "Strength",
        "Resolution", "Bias", "NormalBias", "ShadowNearPlane", "Cookie", "CookieSize", "Flare", "RenderMode"}},
      {{LightType::Directional},
       LightShadows::None,
       {"Enabled", "Type", "Color", "Intensity", "BounceIntensity", "ShadowType", "Cookie", "CookieSize", "Flare",
        "RenderMode"}},
      {{LightType::Point, LightType::Point},
       LightShadows::Hard,
       {"Enabled", "Type", "Range", "Color", "Intensity", "BounceIntensity", "ShadowType", "Strength", "Resolution",
        "Bias", "NormalBias", "ShadowNearPlane", "Cookie", "CookieSize", "Flare", "RenderMode"}},
      {{LightType::Area}, LightShadows::Soft, {"Enabled", "Type", "Color", "Intensity", "BounceIntensity", "Flare", "RenderMode"}},
      {{LightType::Spot, LightType::Point},
       LightShadows::Soft,
       {"Enabled", "Type", "Color", "Intensity", "BounceIntensity", "Flare", "RenderMode"}},
      {{}, LightShadows::Soft, {"Enabled", "Type", "Color", "Intensity", "BounceIntensity", "Flare", "RenderMode"}},
  };
  for (const Case& c : cases) {
    // Makes new lights for each case, so no type or shadow mode carries over from the case before.
    std::vector<VornEngine::Light*> lights = Select<VornEngine::Light>(static_cast<int>(c.types.size()));
    for (std::size_t i = 0; i < lights.size(); ++i) {
      lights[i]->SetType(c.types[i]);
      lights[i]->SetShadows(c.shadows);
    }
    EXPECT_EQ(Keys(Rows("VornEngine.Light")), c.keys) << "case with " << c.types.size() << " lights";
  }
  // Mixed shadow modes hide the shadow details but keep the cookie rows.
  std::vector<VornEngine::Light*> lights = Select<VornEngine::Light>(2);
  // Just the second light is given a shadow mode below; the first keeps the one it was created
  // with, and this makes the modes differ while the types agree.
  lights[0]->SetType(LightType::Directional);
  lights[1]->SetType(LightType::Directional);
  lights[1]->SetShadows(LightShadows::Hard);
  EXPECT_EQ(Keys(Rows("VornEngine.Light")),
            (Keys_{"Enabled", "Type", "Color", "Intensity", "BounceIntensity", "ShadowType", "Cookie", "CookieSize",
                   "Flare", "RenderMode"}));

  lights[1]->SetType(LightType::Spot);
  lights[0]->SetType(LightType::Spot);
  // Now both lights are hard-shadowed spots, so the full list is back and the fixed indices below
  // hold: 3 is SpotAngle, 5 Intensity, 8 Strength and 12 ShadowNearPlane.
  lights[0]->SetShadows(LightShadows::Hard);
  const std::vector<PropertyDescriptor> rows = Rows("VornEngine.Light");
  // Pins the position of the first shadow detail, so the checks by index are known to read the
  // intended rows.
  EXPECT_EQ(rows[8].Label, "ID_DaRevadi_CD_Light_Strength");
  EXPECT_EQ(Describe(rows[1]), "Light_Type|type|type|");
  EXPECT_EQ(Describe(rows[3]), "Light_SpotAngle|spotAngle|spotAngle|m_SpotAngle");
  EXPECT_EQ(rows[3].Range(), (Range{1, 179}));
  EXPECT_EQ(rows[5].Range(), (Range{0, 8}));
  // The animation name is "m_NearPlane", which can't be derived from the property name
  // shadowNearPlane.
  EXPECT_EQ(Describe(rows[12]), "Light_ShadowNearPlane|shadowNearPlane|shadowNearPlane|m_NearPlane");
  EXPECT_EQ(rows[12].Range(), (Range{0, 10}));
}

TEST_F(FamilyDescriptorsTest, IntensityEndsAt128000UnderTheCinematicPipeline) {
  // A directional light has no Range row, so its intensity is at index 3. For a spot light the
  // same index would be the angle.
  Select<VornEngine::Light>(1)[0]->SetType(VornEngine::LightType::Directional);
  auto* asset = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
  // The asset is an ordinary one that merely bears the cinematic type name, which is enough for it
  // to be treated as that pipeline.
  asset->SetName(QvCommon::RenderPipelineInfo::CinematicAssetTypeName);
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(asset);
  // Must follow the change of the asset, so the pipeline information is worked out from the new
  // one. The same pair of steps is repeated below to go back.
  QvCommon::RenderPipelineInfo::Initialize();
  // The range is kept in a local, so the graphics settings can be put back before anything is
  // compared.
  const std::optional<Range> cinematic = Rows("VornEngine.Light")[3].Range();
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
  QvCommon::RenderPipelineInfo::Initialize();
  EXPECT_EQ(cinematic, (Range{0, 128000}));
  EXPECT_EQ(Rows("VornEngine.Light")[3].Range(), (Range{0, 8}));
}

TEST_F(FamilyDescriptorsTest, SelectableRowsFollowTransitionAndNavigation) {
  using VornEngine::UI::Navigation;
  using VornEngine::UI::Selectable;
  // With nothing selected both conditions hold.
  std::vector<PropertyDescriptor> rows = Rows("VornEngine.UI.Selectable");
  // An empty selection counts as agreeing here, the opposite of the camera and the mesh collider:
  // the colours are shown and the navigation has all its children.
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Interactable", "TargetGraphic", "Colors", "Navigation"}));
  // Five children are the mode and the four directions, as listed at the end of this test.
  EXPECT_EQ(rows[3].ChildDesciptors.size(), 5u);
  EXPECT_EQ(rows[2].ChildDesciptors.size(), 7u);
  EXPECT_EQ(rows[2].ChildDesciptors[5].Range(), (Range{0, 1}));
  EXPECT_TRUE(rows[3].ValueChangedCallback);

  // Each button breaks a different condition. The second gets another transition, which hides
  // Colors, and the first gets explicit navigation on its own, which leaves Mode as the only
  // navigation child.
  std::vector<VornEngine::UI::Button*> buttons = Select<VornEngine::UI::Button>(2);
  buttons[1]->SetTransition(Selectable::Transition::SpriteSwap);
  Navigation explicitNavigation;
  explicitNavigation.SetMode(Navigation::Mode::Explicit);
  buttons[0]->SetNavigation(explicitNavigation);
  rows = Rows("VornEngine.UI.Button");
  // A button has the selectable's rows first and its own OnClick last. With Colors gone,
  // Navigation moves from index 3 to 2.
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Interactable", "TargetGraphic", "Navigation", "OnClick"}));
  EXPECT_EQ(Keys(rows[2].ChildDesciptors), (std::vector<std::string>{"Mode"}));
  EXPECT_EQ(Describe(rows[3]), "OnClick|onClick|onClick|onClick");

  // Both buttons agree again on transition and navigation, so the colours and the four directions
  // return and Navigation is back at index 3.
  buttons[1]->SetTransition(Selectable::Transition::ColorTint);
  buttons[1]->SetNavigation(explicitNavigation);
  rows = Rows("VornEngine.UI.Button");
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Interactable", "TargetGraphic", "Colors", "Navigation", "OnClick"}));
  EXPECT_EQ(Keys(rows[3].ChildDesciptors),
            (std::vector<std::string>{"Mode", "SelectOnUp", "SelectOnDown", "SelectOnLeft", "SelectOnRight"}));
}

TEST_F(FamilyDescriptorsTest, ToggleRowsAndTheirOnStateWithoutListeners) {
  std::vector<VornEngine::UI::Toggle*> toggles = Select<VornEngine::UI::Toggle>(1);
  // Replaces the selection made above with the same toggle and an empty slot, to see what the
  // converters do with a missing component.
  editor->SetComponents({Reflection::Value(toggles[0]), Reflection::Value()});
  const std::vector<PropertyDescriptor> rows = Rows("VornEngine.UI.Toggle");
  // The four selectable rows come first, so the toggle's own start at index 4 with IsOn.
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"Interactable", "TargetGraphic", "Colors", "Navigation", "IsOn",
                                                  "ToggleTransition", "Graphic", "Group", "OnValueChanged"}));
  EXPECT_EQ(Describe(rows[4]), "Toggle_IsOn|IsOn|isOn|");
  ASSERT_EQ(rows[4].Targets.size(), 2u);
  EXPECT_FALSE(rows[4].Targets[1].IsEmpty()) << "a converter for the absent slot too";
  EXPECT_EQ(rows[8].MemberType()->FullName(), "VornEngine.UI.Toggle.ToggleEvent");

  int calls = 0;
  toggles[0]->OnValueChanged().AddListener(
      VornEngine::UI::Toggle::ToggleEvent::Listener::FromLambda([&](bool) { ++calls; }));
  // The test writes the opposite of the current state, so there is certain to be a change that a
  // listener could have been told about.
  const bool wasOn = toggles[0]->IsOn();
  // The row list is const, so the target is copied into a local to be passed on. The copy still
  // refers to the same converter, as the toggle's changed state shows.
  Reflection::Value target = rows[4].Targets[0];
  // Writes the way a row does, through the member and its converter, not by calling the toggle.
  // The cast is unchecked and relies on this row's member being a data member.
  static_cast<const Reflection::DataMemberInfo*>(rows[4].MemberInfo)->SetValue(target, Reflection::Value(!wasOn));
  EXPECT_EQ(toggles[0]->IsOn(), !wasOn);
  // The value has changed but the listener hasn't run, so editing a toggle here doesn't set off
  // the application's handlers.
  EXPECT_EQ(calls, 0);
  // The converter of the empty slot reads as off.
  EXPECT_FALSE(rows[4].Targets[1].SharedAs<TogglePropertyConverter>()->IsOn());
}

TEST_F(FamilyDescriptorsTest, PaddingIsOneRecordReadAgainAndReplacedWhole) {
  auto* group = SceneObject::Create("Group")->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  group->SetPadding(VornEngine::UI::RectOffset(1, 2, 3, 4));
  LayoutGroupPropertyConverter converter;
  converter.SetLayoutElement(group);
  // The sides are kept in the order left, right, top, bottom, both in the component's offset and
  // in the shared record.
  const std::shared_ptr<LayoutGroupPadding> first = converter.Padding();
  EXPECT_EQ((std::vector<int>{first->Left, first->Right, first->Top, first->Bottom}), (std::vector<int>{1, 2, 3, 4}));
  group->SetPadding(VornEngine::UI::RectOffset(5, 6, 7, 8));
  // The same record is handed out again, and this call refreshes it from the group. That is why
  // the held pointer then shows 8 as its bottom; the order of these two checks matters.
  EXPECT_EQ(converter.Padding(), first);
  EXPECT_EQ(first->Bottom, 8);

  auto written = std::make_shared<LayoutGroupPadding>(LayoutGroupPadding{9, 10, 11, 12});
  // The converter adopts the given record as its own, so the next read returns this very pointer,
  // and copies its four sides to the group.
  converter.SetPadding(written);
  EXPECT_EQ(group->Padding(), VornEngine::UI::RectOffset(9, 10, 11, 12));
  EXPECT_EQ(converter.Padding(), written);
  // Null resets the group's padding to the default offset. A later read makes a record again, so a
  // reader never gets null from it here.
  converter.SetPadding(nullptr);
  EXPECT_EQ(group->Padding(), VornEngine::UI::RectOffset());
  EXPECT_NE(converter.Padding(), nullptr);
}

TEST_F(FamilyDescriptorsTest, LayoutElementSizesShowUnlessLayoutIsIgnored) {
  std::vector<VornEngine::UI::LayoutElement*> elements = Select<VornEngine::UI::LayoutElement>(2);
  std::vector<PropertyDescriptor> rows = Rows("VornEngine.UI.LayoutElement");
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"IgnoreLayout", "MinWidth", "MinHeight", "PreferredWidth",
                                                  "PreferredHeight", "FlexibleWidth", "FlexibleHeight",
                                                  "LayoutPriority"}));
  EXPECT_TRUE(rows[0].ValueChangedCallback);
  EXPECT_EQ(Describe(rows[3]), "LayoutElement_PreferredWidth|preferredWidth|preferredWidth|");
  // The loop covers the six sizes; index 0 is IgnoreLayout and index 7 is LayoutPriority, which
  // are not sizes. The -1 is the value that the next test writes to switch a size off.
  for (std::size_t i = 1; i <= 6; ++i) EXPECT_EQ(rows[i].PropertyMetadata.Get<BoolFloat>(), BoolFloat(-1, 0)) << i;
  // One ignoring element is enough to hide the sizes for the whole selection.
  elements[1]->SetIgnoreLayout(true);
  EXPECT_EQ(Keys(Rows("VornEngine.UI.LayoutElement")), (std::vector<std::string>{"IgnoreLayout", "LayoutPriority"}));
}

TEST_F(FamilyDescriptorsTest, SwitchingASizeOnStartsFromTheComputedSize) {
  auto* rect = SceneObject::Create("Sized")->AddComponent<VornEngine::UI::RectTransform>();
  auto* element = rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  // A second element on the object gives the layout a preferred width of 120.
  auto* other = rect->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  other->SetPreferredWidth(120);
  LayoutElementPropertyConverter converter;
  converter.SetLayoutElement(element);
  // The 0 is not stored. The element has no preferred width of its own yet, so the converter
  // starts it from what the layout currently computes, which is the other element's 120. Switching
  // a size on therefore doesn't make the object collapse.
  converter.setPreferredWidth(0);
  EXPECT_EQ(element->PreferredWidth(), 120);
  converter.setPreferredWidth(120);  // the current value: nothing
  EXPECT_EQ(element->PreferredWidth(), 120);
  // Switching off is the exception to taking the computed size: -1 is stored as given, though the
  // layout could still offer 120.
  converter.setPreferredWidth(-1);
  EXPECT_EQ(element->PreferredWidth(), -1);
  converter.setFlexibleHeight(3);
  EXPECT_EQ(element->FlexibleHeight(), VornEngine::UI::LayoutUtility::GetFlexibleHeight(*rect));

}

TEST_F(FamilyDescriptorsTest, CanvasShowsItsCameraExceptInScreenSpaceCameraMode) {
  using VornEngine::UI::RenderMode;
  std::vector<VornEngine::UI::Canvas*> canvases = Select<VornEngine::UI::Canvas>(2);
  EXPECT_EQ(Described("VornEngine.Canvas"), (std::vector<std::string>{"Canvas_Camera|worldCamera|worldCamera|worldCamera"}));
  // The canvases now differ in mode, yet the row stays, so it doesn't depend on a common mode. The
  // check below shows that a single canvas in ScreenSpaceCamera mode takes the row away.
  canvases[0]->SetRenderMode(RenderMode::WorldSpace);
  EXPECT_EQ(Rows("VornEngine.Canvas").size(), 1u);
  canvases[1]->SetRenderMode(RenderMode::ScreenSpaceCamera);
  EXPECT_TRUE(Rows("VornEngine.Canvas").empty());
}

class ImageDescriptorTest : public FamilyDescriptorsTest {
 protected:
  // Each call makes a separate texture, which the tests use when they need two images that do not
  // share one.
  VornEngine::Texture2D* NewTexture(int width = 8, int height = 8) {
    return VornEngine::Texture2D::Create(width, height, VornEngine::TextureFormat::RGBA32, false);
  }
  // Makes a new sprite on each call, covering the whole texture. Two images shown the same texture
  // thus still have different sprites, so a test that expects them to match is checking the
  // texture and not the sprite.
  void Show(VornEngine::UI::Image* image, VornEngine::Texture2D* texture) {
    image->SetSprite(VornEngine::Sprite::Create(
        texture, VornEngine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        VornEngine::Vector2(0.5f, 0.5f)));
  }
};

TEST_F(ImageDescriptorTest, RowsFollowTheSharedTextureTheTypeAndTheFillMethod) {
  using VornEngine::UI::Image;
  const std::vector<std::string> head{"SourceImage", "Color", "Material", "Maskable"};
  // Appends to a copy, so head remains the common start for the cases that follow.
  const auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> keys = head;
    keys.insert(keys.end(), tail.begin(), tail.end());
    return keys;
  };
  std::vector<Image*> images = Select<Image>(2);
  // Two images without a sprite do agree, on having none, but that doesn't bring in the type rows;
  // a real shared texture is needed.
  EXPECT_EQ(Keys(Rows("VornEngine.UI.Image")), head) << "no sprites";
  VornEngine::Texture2D* texture = NewTexture();
  Show(images[0], texture);
  Show(images[1], NewTexture());
  EXPECT_EQ(Keys(Rows("VornEngine.UI.Image")), head) << "different textures";
  // From here on both images share one texture, which the cases below depend on to get an
  // ImageType row.
  Show(images[1], texture);

  struct Case {
    Image::Type types[2];
    Image::FillMethod methods[2];
    std::vector<std::string> tail;
  };
  const auto H = Image::FillMethod::Horizontal;
  // Types that differ leave ImageType alone. For filled images the method decides: Radial360 shows
  // both the origin and Clockwise, and Horizontal shows the origin without Clockwise. When the
  // methods differ, FillOrigin goes, as its options belong to one method, while Clockwise is
  // shown.
  const Case cases[] = {
      {{Image::Type::Simple, Image::Type::Simple}, {H, H}, {"ImageType", "PreserveAspect", "SetNativeSize"}},
      {{Image::Type::Sliced, Image::Type::Sliced}, {H, H}, {"ImageType", "FillCenter", "PixelsPerUnitMultiplier"}},
      {{Image::Type::Tiled, Image::Type::Tiled}, {H, H}, {"ImageType", "FillCenter", "PixelsPerUnitMultiplier"}},
      {{Image::Type::Simple, Image::Type::Sliced}, {H, H}, {"ImageType"}},
      {{Image::Type::Filled, Image::Type::Filled},
       {Image::FillMethod::Radial360, Image::FillMethod::Radial360},
       {"ImageType", "FillMethod", "FillOrigin", "FillAmount", "Clockwise", "PreserveAspect", "SetNativeSize"}},
      {{Image::Type::Filled, Image::Type::Filled},
       {H, H},
       {"ImageType", "FillMethod", "FillOrigin", "FillAmount", "PreserveAspect", "SetNativeSize"}},
      {{Image::Type::Filled, Image::Type::Filled},
       {H, Image::FillMethod::Vertical},
       {"ImageType", "FillMethod", "FillAmount", "Clockwise", "PreserveAspect", "SetNativeSize"}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 2; ++i) {
      // Type and method are both set on both images in each case, so nothing is left over from the
      // previous one.
      images[i]->SetType(c.types[i]);
      images[i]->SetFillMethod(c.methods[i]);
    }
    EXPECT_EQ(Keys(Rows("VornEngine.UI.Image")), with(c.tail))
        << static_cast<int>(c.types[0]) << "/" << static_cast<int>(c.types[1]);
  }
}

TEST_F(ImageDescriptorTest, FillOriginsOfEachMethodInValueOrder) {
  using VornEngine::UI::Image;
  std::vector<Image*> images = Select<Image>(1);
  // The sprite comes first because without a texture the fill rows would not be there at all.
  Show(images[0], NewTexture());
  images[0]->SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    std::vector<std::string> texts;
  };
  // The order is the meaning here: an option's place is the number stored as the fill origin.
  // Radial180 and Radial360 use the same four words in a different order, so 1 is Left in one and
  // Right in the other, and their lists can't be shared.
  const Case cases[] = {
      {Image::FillMethod::Radial180, {"Bottom", "Left", "Top", "Right"}},
      {Image::FillMethod::Radial90, {"BottomLeft", "TopLeft", "TopRight", "BottomRight"}},
      {Image::FillMethod::Radial360, {"Bottom", "Right", "Top", "Left"}},
      {Image::FillMethod::Horizontal, {"Left", "Right"}},
      {Image::FillMethod::Vertical, {"Bottom", "Top"}},
  };
  for (const Case& c : cases) {
    images[0]->SetFillMethod(c.method);
    const std::vector<PropertyDescriptor> rows = Rows("VornEngine.UI.Image");
    // Makes sure index 6 is the origin row before its options are read; after the four common rows
    // come ImageType, FillMethod and then FillOrigin.
    ASSERT_EQ(Keys({rows[6]}), std::vector<std::string>{"FillOrigin"});
    const RangeOptions options = rows[6].PropertyMetadata.Get<RangeOptions>();
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < options.Options.size(); ++i) {
      // Cuts off the label prefix by its length, leaving for example "BottomLeft".
      texts.push_back(options.Options[i].Text.substr(std::string("ID_DaRevadi_CD_Image_").size()));
      EXPECT_EQ(options.Options[i].Value.Get<int>(), static_cast<int>(i));
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(rows[7].Range(), (Range{0, 1}));
  }
  // Comes after the loop, which expects keys. With no localization registered, the option falls
  // back to English words, so "BottomRight" above is "Bottom Right" here.
  QvCommon::IOC::Unregister<QvCommon::ILocalization>(&texts);
  images[0]->SetFillMethod(Image::FillMethod::Radial90);
  EXPECT_EQ(Rows("VornEngine.UI.Image")[6].PropertyMetadata.Get<RangeOptions>().Options[3].Text, "Bottom Right");
  const std::vector<PropertyDescriptor> rows = Rows("VornEngine.UI.Image");
  // The last row stands for a method instead of a value, so code that goes through the rows can't
  // assume that each member can be read.
  EXPECT_EQ(rows.back().MemberInfo->Kind(), Reflection::MemberKind::Method);
  EXPECT_EQ(rows.back().AnimationPropertyName, "SetNativeSize");
}

TEST_F(ImageDescriptorTest, SourceImageMakesAWholeTextureSpritePivotedAtItsCentre) {
  auto* image = SceneObject::Create("Image")->AddComponent<VornEngine::UI::Image>();
  ImageProperyConverter converter;
  converter.SetImage(image);
  EXPECT_EQ(converter.SourceImage(), nullptr);
  VornEngine::Texture2D* texture = NewTexture(256, 128);
  converter.SetSourceImage(texture);
  ASSERT_NE(image->Sprite(), nullptr);
  // The sprite has to cover all 256 by 128 pixels of the texture, not a default size.
  EXPECT_EQ(image->Sprite()->Rect(), VornEngine::Rect(0, 0, 256, 128));
  // The pivot is read back in pixels, not as a fraction: half of 256 is 128 and half of 128 is 64.
  EXPECT_EQ(image->Sprite()->Pivot(), VornEngine::Vector2(128, 64)) << "the centre, in pixels";
  EXPECT_EQ(converter.SourceImage(), texture);
  // Clearing the texture removes the sprite altogether, instead of leaving one without a texture.
  converter.SetSourceImage(nullptr);
  EXPECT_EQ(image->Sprite(), nullptr);
  // A null argument gives a null texture.
  EXPECT_EQ(ImageComponentDescriptor::GetTexture(nullptr), nullptr);
  ImageProperyConverter().SetSourceImage(texture);  // no image: nothing
}

// A real block: changing the light's type through its row builds the rows again for the new type.
TEST_F(FamilyDescriptorsTest, ChangingARebuildingRowReplacesTheBlocksRows) {
  Tavrin::Testing::SettingsComponentDouble settings;
  QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  Tick();
  auto* light = SceneObject::Create("Lamp")->AddComponent<VornEngine::Light>();
  // Starts from a type without a Range row, so that the row's appearance can be seen later.
  light->SetType(VornEngine::LightType::Directional);
  SceneObject* blockTemplate = map->GetObjectEditor(Reflection::TypeOf<VornEngine::Light>(), false);
  ASSERT_NE(blockTemplate, nullptr);
  // The map hands out a template, so the test works on an instance of it and leaves the template
  // as it was.
  auto* block = VornEngine::Object::Instantiate(blockTemplate)->GetComponent<ComponentEditor>();
  block->SetComponents({Reflection::Value(light)});
  Tick();
  // Editors are looked up by the member they edit, so this one pointer serves to check that the
  // range row is absent before the change and present after it.
  const Reflection::MemberInfo* range = Reflection::TypeOf<VornEngine::Light>().GetProperty("range");
  EXPECT_EQ(block->GetPropertyEditor(range), nullptr);
  // The cast gives null both when there is no editor for the type and when it is of another class,
  // and the assertion below catches either.
  auto* type = dynamic_cast<EnumEditor*>(block->GetPropertyEditor(Reflection::TypeOf<VornEngine::Light>().GetProperty("type")));
  ASSERT_NE(type, nullptr);
  // The value is set through the row's editor and not on the light, because it is the edit that
  // must trigger the rebuild. The editor may be replaced along with the other rows, so this
  // pointer is not used again.
  type->SetValue(static_cast<int>(VornEngine::LightType::Point));
  // The rows are looked at after a tick, as they were when the block was first filled.
  Tick();
  EXPECT_EQ(light->Type(), VornEngine::LightType::Point);
  EXPECT_NE(block->GetPropertyEditor(range), nullptr);
  QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
