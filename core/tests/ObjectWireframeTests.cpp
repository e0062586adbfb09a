/*
 * Checks the line overlay that ObjectWireframe adds to an object with a mesh. The component makes
 * a hidden child whose mesh has the source's vertices but draws its triangles as lines, and
 * Refresh brings that mesh up to date when the source changes. Colour, layer, the on switch and
 * the enabled state are set on the component and read back from the child. The tests also follow
 * the overlay's lifetime: none without a mesh, exactly one after copying, and gone with its
 * component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ObjectWireframe.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "platform/engine/Color.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshTopology.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Color;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class ObjectWireframeTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCoreRenderingTypes();
    quad = VornEngine::Mesh::Create();
    quad->SetName("Quad");
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
  }
  // An object showing the quad; as a template when the component's scene settings must be in place at creation.
  SceneObject* NewModel(bool asTemplate) {
    // A plain object gets its overlay as soon as the component is added, too early for settings
    // made afterwards. A template allows them to be set first, and the copy made with Instantiate
    // then starts with them.
    SceneObject* model = asTemplate ? SceneObject::CreateTemplate("Model") : SceneObject::Create("Model");
    model->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(quad);
    model->AddComponent<VornEngine::MeshRenderer>();
    return model;
  }
  // The colour is read from the renderer's property block rather than its material. The overlay
  // uses the shared material resource, so writing a colour there would recolour the other overlays
  // too.
  static Color OverlayColor(const ObjectWireframe& wireframe) {
    VornEngine::MaterialPropertyBlock block;
    wireframe.Wireframe()->GetComponent<VornEngine::MeshRenderer>()->GetPropertyBlock(block);
    return block.GetColor("_Color");
  }
  VornEngine::Mesh* quad = nullptr;
};

TEST_F(ObjectWireframeTest, AHiddenUnsavedChildDrawsThreeLinesATriangle) {
  SceneObject* model = NewModel(false);
  auto* wireframe = model->AddComponent<ObjectWireframe>();
  SceneObject* overlay = wireframe->Wireframe();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Name(), "Wireframe");
  EXPECT_EQ(overlay->Transform()->Parent(), model->Transform());
  EXPECT_EQ(overlay->HideFlags(), VornEngine::HideFlags::HiddenAndNotSaved);
  EXPECT_TRUE(overlay->ActiveSelf());

  const VornEngine::Mesh* lines = overlay->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  EXPECT_EQ(lines->Name(), "Quad Wireframe");
  EXPECT_EQ(lines->Vertices(), quad->Vertices());
  ASSERT_EQ(lines->SubMeshCount(), 1);
  EXPECT_EQ(lines->GetTopology(0), VornEngine::MeshTopology::Lines);
  // A triangle a,b,c becomes the lines a-b, b-c and c-a. The six source indices therefore give
  // twelve, and the diagonal between 0 and 2 appears twice because both triangles have it.
  EXPECT_EQ(lines->GetIndices(0), (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 2, 2, 3, 3, 0}));
  EXPECT_EQ(overlay->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(),
            VornEngine::Resources::Load<VornEngine::Material>("ObjectWireframe"));

  quad->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  wireframe->Refresh(*quad);
  // The pointer was taken before Refresh, so this also shows that the existing line mesh is
  // updated in place and not replaced.
  EXPECT_EQ(lines->Vertices(), quad->Vertices());

  EXPECT_EQ(SceneObject::Create("Empty")->AddComponent<ObjectWireframe>()->Wireframe(), nullptr)
      << "nothing to outline without a mesh";
}

TEST_F(ObjectWireframeTest, RefreshFollowsASourceThatOutgrewSixteenBitIndices) {
  SceneObject* model = NewModel(false);
  auto* wireframe = model->AddComponent<ObjectWireframe>();
  quad->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  // 16-bit indices reach at most 65535, so 70000 vertices need the wide format. The source
  // switches before it grows, and the line mesh has to follow in the same order.
  quad->SetVertices(std::vector<Vector3>(70000));
  wireframe->Refresh(*quad);  // no error: the lines take the wider format first
  const VornEngine::Mesh* lines = wireframe->Wireframe()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  EXPECT_EQ(lines->VertexCount(), 70000);
  EXPECT_EQ(lines->IndexFormat(), VornEngine::IndexFormat::UInt32);
}

TEST_F(ObjectWireframeTest, ColoursLayerAndSwitchesReachTheOverlay) {
  auto* wireframe = NewModel(false)->AddComponent<ObjectWireframe>();
  SceneObject* overlay = wireframe->Wireframe();
  EXPECT_EQ(OverlayColor(*wireframe), Color(1, 0.92156863f, 0.015686275f, 1));
  // Each state has a colour of its own: changing the selection colour shows at once while
  // selected, and the normal colour shows again after deselecting.
  wireframe->SetIsSelected(true);
  EXPECT_EQ(OverlayColor(*wireframe), Color(1, 0.35f, 0, 1));
  wireframe->SetSelectionColor(Color(0, 0, 1, 1));
  EXPECT_EQ(OverlayColor(*wireframe), Color(0, 0, 1, 1));
  wireframe->SetIsSelected(false);
  wireframe->SetColor(Color(0, 1, 0, 1));
  EXPECT_EQ(OverlayColor(*wireframe), Color(0, 1, 0, 1));

  wireframe->SetWireframeLayer(9);
  EXPECT_EQ(overlay->Layer(), 9);

  wireframe->SetIsOn(false);
  EXPECT_FALSE(overlay->ActiveSelf());
  // The overlay shows only when the component is both enabled and switched on. Enabling it again
  // must therefore not undo SetIsOn(false).
  wireframe->SetEnabled(false);
  wireframe->SetEnabled(true);
  EXPECT_FALSE(overlay->ActiveSelf()) << "switched off stays off";
  wireframe->SetIsOn(true);
  EXPECT_TRUE(overlay->ActiveSelf());
  wireframe->SetEnabled(false);
  EXPECT_FALSE(overlay->ActiveSelf());
  wireframe->SetEnabled(true);
  EXPECT_TRUE(overlay->ActiveSelf());

  VornEngine::Ref<SceneObject> kept = overlay;
  // Just the component is destroyed, not its object, so the overlay has to be removed by the
  // component itself.
  VornEngine::Object::Destroy(wireframe);
  Tick();
  EXPECT_FALSE(kept);
}

TEST_F(ObjectWireframeTest, WireframeOnlyHidesTheOwnRendererWhileTheOverlayIsOn) {
  SceneObject* model = NewModel(true);
  // Set on the template, so that the copy's own renderer is already hidden when Instantiate
  // returns.
  model->AddComponent<ObjectWireframe>()->m_showWireframeOnly = true;
  SceneObject* copy = VornEngine::Object::Instantiate(model);
  auto* wireframe = copy->GetComponent<ObjectWireframe>();
  auto* own = copy->GetComponent<VornEngine::MeshRenderer>();
  EXPECT_FALSE(own->Enabled());
  wireframe->SetIsOn(false);
  EXPECT_TRUE(own->Enabled());
  wireframe->SetIsOn(true);
  EXPECT_FALSE(own->Enabled());
}

TEST_F(ObjectWireframeTest, ACopiedObjectHasExactlyOneOverlayOfItsOwn) {
  SceneObject* model = NewModel(false);
  auto* original = model->AddComponent<ObjectWireframe>();
  SceneObject* copy = VornEngine::Object::Instantiate(model);
  auto* copied = copy->GetComponent<ObjectWireframe>();
  ASSERT_NE(copied->Wireframe(), nullptr);
  EXPECT_NE(copied->Wireframe(), original->Wireframe());
  EXPECT_EQ(copied->Wireframe()->Transform()->Parent(), copy->Transform());
  // The original already has an overlay child when it is copied. If that child were kept next to
  // the new one, the count would be 2.
  EXPECT_EQ(copy->Transform()->ChildCount(), 1);
}

}  // namespace
}  // namespace Arbelt::QvCommon
