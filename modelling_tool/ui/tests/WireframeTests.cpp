/*
 * Exercises the window-wide wireframe, the wireframe of a single object and the toggle that
 * switches the first, on cubes built through the fixture. Most tests make their meshes, tick, add
 * the component and tick again before looking for the WireframeMesh children hung under each mesh.
 * From there they compare line vertices, colours, selection state and camera settings, and some
 * destroy the component to see what is restored.
 */
#include <vector>

#include "core/Colors.h"
#include "core/InstanceIDToColor.h"
#include "mesh/PKBuiltinMaterials.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "modelling_tool/ui/Wireframe.h"
#include "modelling_tool/ui/WireframeIndividualObject.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "modelling_tool/ui/WireframeToggle.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/LayerMask.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Color;

// Lookup and selection helpers on top of the tool fixture. The Wireframe component goes on the
// window's own object, while the overlays it makes live under the meshes.
class WireframeTest : public PlykitToolTest {
 protected:
  static std::vector<WireframeMesh*> Overlays(const PKMesh& mesh) {
    return mesh.SceneObject()->GetComponentsInChildren<WireframeMesh>(true);
  }
  // Null stands for no overlay as well as for several, so a non-null result also proves that the
  // mesh has exactly one. A mesh with child meshes needs Overlays instead, since the search covers
  // the whole subtree.
  static WireframeMesh* Overlay(const PKMesh& mesh) {
    std::vector<WireframeMesh*> overlays = Overlays(mesh);
    return overlays.size() == 1 ? overlays[0] : nullptr;
  }
  static std::vector<Color> LineColors(const WireframeMesh& overlay) { return overlay.LineMesh()->Colors(); }
  // The first object becomes the active one; an empty list clears the selection and leaves no
  // active object.
  void Select(const std::vector<VornEngine::SceneObject*>& objects) {
    QvCommon::ObjectArray selection;
    for (VornEngine::SceneObject* object : objects) selection.emplace_back(object);
    editor->Selection()->Select(objects.empty() ? nullptr : objects.front(), selection);
  }
  Wireframe* TurnOn() { return window->SceneObject()->AddComponent<Wireframe>(); }
  QvCommon::CameraLayerSettings Layers() const { return editor->CameraLayerSettings(); }
};

TEST_F(WireframeTest, EveryMeshGetsOneHiddenOverlayInItsOwnStableColour) {
  PKMesh* first = Cube({}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  Tick();
  const VornEngine::Ref<Wireframe> overlay = TurnOn();
  Tick();
  WireframeMesh* lines = Overlay(*first);
  ASSERT_NE(lines, nullptr);
  VornEngine::SceneObject* child = lines->SceneObject();
  EXPECT_EQ(child->Name(), "Wireframe");
  EXPECT_EQ(child->Layer(), Layers().ExtraLayer);
  EXPECT_EQ(static_cast<int>(child->HideFlags()), 53);
  // With no offset in the parent's space the lines stay on the mesh wherever it stands, as for
  // Second at x = 3.
  EXPECT_EQ(child->Transform()->LocalPosition(), Vector3::zero);
  EXPECT_FALSE(lines->IsIndividual());

  // The expected colour is computed from the scene object's instance id, because ids differ
  // between runs and a fixed colour could not be written here.
  const Color own = QvCommon::InstanceIDToColor::Convert(first->SceneObject()->InstanceId());
  EXPECT_EQ(lines->Color(), own);
  // Six quads: 24 edges, two vertices each, every one in the mesh's colour.
  EXPECT_EQ(LineColors(*lines), std::vector<Color>(48, own));
  ASSERT_NE(Overlay(*second), nullptr);
  EXPECT_EQ(Overlay(*second)->Color(), Color(QvCommon::InstanceIDToColor::Convert(second->SceneObject()->InstanceId())));

  // The same object keeps its colour through a rebuild; the shared line material stays as it was.
  first->RaiseUnselected();
  EXPECT_EQ(LineColors(*lines), std::vector<Color>(48, own));
  VornEngine::Material* shared = PlykitIntegration::PKBuiltinMaterials::LinesMaterial();
  VornEngine::Material* drawn = child->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial();
  EXPECT_NE(drawn, shared);
  EXPECT_EQ(drawn->GetInt("_HandleZTest"), 4);
  EXPECT_EQ(drawn->GetFloat("_Scale"), 0.5f);
  EXPECT_EQ(drawn->GetColor("_Color"), Color(1, 1, 1, 1));
  // Both meshes draw with the same material: the colour of each mesh sits in its line vertices, so
  // the material's own colour can stay white for all of them.
  EXPECT_EQ(Overlay(*second)->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(), drawn);

  // Turning it on again, or an object starting late, never doubles an overlay.
  TurnOn();
  PKMesh* late = Cube({-3, 0, 0}, "Late");
  Tick();
  EXPECT_EQ(Overlays(*first).size(), 1u);
  EXPECT_EQ(Overlays(*late).size(), 1u);
}

TEST_F(WireframeTest, TheSelectionColourFollowsTheSelection) {
  PKMesh* parent = Cube({}, "Parent");
  PKMesh* child = Cube({3, 0, 0}, "Child");
  // Nesting the child makes the parent's subtree hold two overlays, which is what the count and
  // the lookup below rely on.
  child->Transform()->SetParent(parent->Transform(), true);
  Tick();
  // A selected child shows its parent selected when the overlay is made.
  Select({parent->SceneObject()});
  TurnOn();
  Tick();
  const Color orange = WireframeMesh::SelectionColor;
  EXPECT_EQ(Color(1, 0.35f, 0, 1), orange);
  ASSERT_EQ(Overlays(*parent).size(), 2u);
  WireframeMesh* childLines = Overlay(*child);
  ASSERT_NE(childLines, nullptr);
  // The order of the two overlays is not assumed: whichever is not the child's must be the
  // parent's.
  WireframeMesh* parentLines = Overlays(*parent)[0] == childLines ? Overlays(*parent)[1] : Overlays(*parent)[0];
  EXPECT_TRUE(parentLines->IsSelected());
  EXPECT_TRUE(childLines->IsSelected());
  EXPECT_EQ(LineColors(*parentLines), std::vector<Color>(48, orange));

  // Deselecting recolours the lines at once, with no tick in between, back to the colour of the
  // mesh itself.
  Select({});
  EXPECT_FALSE(parentLines->IsSelected());
  EXPECT_FALSE(childLines->IsSelected());
  EXPECT_EQ(LineColors(*parentLines), std::vector<Color>(48, parentLines->Color()));
  // Selection passes down the hierarchy but not up: selecting the parent marked both meshes,
  // selecting the child marks the child alone.
  Select({child->SceneObject()});
  EXPECT_FALSE(parentLines->IsSelected());
  EXPECT_TRUE(childLines->IsSelected());
  EXPECT_EQ(LineColors(*childLines), std::vector<Color>(48, orange));
}

// The mesh's own events drive this test, raised by hand. An empty line mesh stands for hidden
// lines, and 48 vertices (24 edges of two) for a full cube.
TEST_F(WireframeTest, EditingElementsHidesTheLinesUntilTheMeshIsLeft) {
  PKMesh* cube = Cube();
  Tick();
  TurnOn();
  Tick();
  WireframeMesh* lines = Overlay(*cube);
  ASSERT_NE(lines, nullptr);
  cube->RaiseSelected(true);
  EXPECT_EQ(lines->LineMesh()->VertexCount(), 0);
  // A change during element editing must not bring the lines back; leaving the mesh does.
  cube->RaiseChanged(false, false);
  EXPECT_EQ(lines->LineMesh()->VertexCount(), 0);
  cube->RaiseUnselected();
  EXPECT_EQ(lines->LineMesh()->VertexCount(), 48);
  // Selected without element editing, the mesh keeps its lines, and a change leaves them at full
  // count.
  cube->RaiseSelected(false);
  cube->RaiseChanged(false, false);
  EXPECT_EQ(lines->LineMesh()->VertexCount(), 48);
}

TEST_F(WireframeTest, TheCameraShowsOnlyTheLinesUntilTheOverlayGoes) {
  PKMesh* cube = Cube();
  Tick();
  Wireframe* overlay = TurnOn();
  Tick();
  VornEngine::Camera* camera = window->Camera();
  const QvCommon::CameraLayerSettings layers = Layers();
  // Layer n is bit 1 << n of the mask, so only meshes' overlays and the layer shared by all scenes
  // are drawn, and the meshes' own layer is not.
  int expected = (1 << layers.AllScenesLayer) | (1 << layers.ExtraLayer);
  // The UI layer joins only where the project defines it; a negative index cannot be used as a
  // shift.
  if (const int ui = VornEngine::LayerMask::NameToLayer("UI"); ui >= 0) expected |= 1 << ui;
  EXPECT_EQ(camera->CullingMask(), expected);
  EXPECT_EQ(camera->BackgroundColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(camera->ClearFlags(), VornEngine::CameraClearFlags::SolidColor);

  VornEngine::Object::Destroy(overlay);
  Tick();
  // After the overlay goes, the mask shows everything except the extra layer and the block of
  // graphics layers. With a first graphics layer of 20 and a maximum of 4, for example, the loop
  // clears bits 20 to 23.
  int reset = ~(1 << layers.ExtraLayer);
  for (int i = 0; i < layers.MaxGraphicsLayers; ++i) reset &= ~(1 << (layers.RuntimeGraphicsLayer + i));
  EXPECT_EQ(camera->CullingMask(), reset);
  EXPECT_EQ(camera->ClearFlags(), VornEngine::CameraClearFlags::Skybox);
  EXPECT_TRUE(Overlays(*cube).empty());
}

TEST_F(WireframeTest, AnIndividualWireframeReplacesItsObjectsRenderingWhileItLives) {
  PKMesh* cube = Cube();
  VornEngine::SceneObject* plain = VornEngine::SceneObject::Create("Plain");
  Tick();
  auto* renderer = cube->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  // Held as a Ref because the component is destroyed further down.
  const VornEngine::Ref<WireframeIndividualObject> individual =
      cube->SceneObject()->AddComponent<WireframeIndividualObject>();
  // There is no tick since the component was added, so the wireframe must exist as soon as
  // AddComponent returns.
  WireframeMesh* lines = individual->Wireframe();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->SceneObject()->Name(), "IndividualWireframe");
  EXPECT_TRUE(lines->IsIndividual());
  EXPECT_FALSE(renderer->Enabled());
  Select({cube->SceneObject()});
  EXPECT_TRUE(lines->IsSelected());

  // The overlay of the window still gives the object its own wireframe beside the individual one.
  TurnOn();
  Tick();
  EXPECT_EQ(Overlays(*cube).size(), 2u);

  VornEngine::Object::Destroy(individual.Get());
  Tick();
  // Destroying the component gives the object its renderer back and takes only the individual
  // wireframe along; the window's overlay remains.
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_EQ(Overlays(*cube).size(), 1u);

  // An object without a mesh is refused: after a tick the component is gone, so the Ref tests
  // false, and no child was left behind.
  const VornEngine::Ref<WireframeIndividualObject> refused = plain->AddComponent<WireframeIndividualObject>();
  Tick();
  EXPECT_FALSE(refused);
  EXPECT_EQ(plain->Transform()->ChildCount(), 0);
}

TEST_F(WireframeTest, TheToggleAddsAndRemovesTheOverlayOfItsObject) {
  Cube();
  auto* toggle = window->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
  auto* switcher = window->SceneObject()->AddComponent<WireframeToggle>();
  switcher->SetToggle(toggle);
  Tick();
  EXPECT_TRUE(switcher->IsStarted());
  EXPECT_FALSE(toggle->IsOn());
  // Switching on adds the component at once, whereas its removal is checked only after a tick.
  toggle->SetIsOn(true);
  EXPECT_NE(window->SceneObject()->GetComponent<Wireframe>(), nullptr);
  toggle->SetIsOn(false);
  Tick();
  EXPECT_EQ(window->SceneObject()->GetComponent<Wireframe>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
