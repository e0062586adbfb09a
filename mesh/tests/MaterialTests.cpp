/*
 * Checks painting, replacing and removing materials on a cube's submesh slots, then a few plain
 * two-dimensional math helpers. The fixture gives the cube three slots with known faces in them,
 * and the tests compare two things that must stay in step: the renderer's material list and the
 * slot number on each face. A slot left without faces is dropped and the higher numbers move down,
 * so an edit to one face can change the numbers of others. That is why the undo states are checked
 * against both lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mesh/PKMaterialEditor.h"
#include "mesh/PKMath.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/MeshCollider.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Material;
using VornEngine::Vector2;
using VornEngine::Vector3;

class MaterialTest : public Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    // The loop variable is a reference to the pointer, so each new material lands in the array; a
    // plain copy would leave the array null. The fourth material stays off the renderer, which
    // lets tests use it as one the cube does not have yet.
    for (auto*& material : materials) material = Material::Create(VornEngine::Shader::Find("Standard"));
    editor = VornEngine::SceneObject::Create("Materials")->AddComponent<PKMaterialEditor>();
    cube = MakeCube();
    // Slots 0, 1, 2: face 0 in slot 0, face 1 in slot 1, the other four in slot 2.
    Renderer()->SetSharedMaterials({materials[0], materials[1], materials[2]});
    const Plykit::FaceList& faces = cube->PlykitMesh()->Mesh().Faces();
    for (int f = 0; f < 6; ++f) faces[f]->SetSubmeshIndex(f < 2 ? f : 2);
    // The loop above edits only the package mesh's faces. This compiles them, so the engine mesh
    // has the same three slots as the renderer's list before a test starts.
    cube->PlykitMesh()->ToMesh();
  }

  VornEngine::Renderer* Renderer() const { return cube->SceneObject()->GetComponent<VornEngine::MeshRenderer>(); }

  // Slot of each face in face order; straight after set-up this is 0, 1, 2, 2, 2, 2.
  std::vector<int> Slots() const {
    std::vector<int> slots;
    for (const auto& face : cube->PlykitMesh()->Mesh().Faces()) slots.push_back(face->SubmeshIndex());
    return slots;
  }

  std::shared_ptr<MeshSelection> SelectFaces(std::vector<int> faces) const {
    auto selection = std::make_shared<MeshSelection>();
    selection->SetFaces(*cube, faces);
    return selection;
  }

  Material* materials[4] = {};
  PKMaterialEditor* editor = nullptr;
  PKMesh* cube = nullptr;
};

// The face under the pointer decides the scope. The screen's centre looks at face 0: with faces 1
// and 2 selected that face lies outside the selection and is painted alone, with faces 0 and 1
// selected it lies inside and both are painted.
TEST_F(MaterialTest, TappingOutsideTheSelectionPaintsOneFaceAndInsideTheWholeSelection) {
  SetScreen(200, 100, 96);
  auto* camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
  camera->Transform()->SetPosition({0, 0, -5});
  cube->SceneObject()->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(cube->Mesh());
  const Vector3 centre(camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f, 0);

  EXPECT_NE(editor->ApplyMaterial(materials[3], SelectFaces({1, 2}), *camera, centre), nullptr);
  // The material is looked up through the face's slot, not at a fixed place in the list: painting
  // face 0 empties its old slot, so the numbers can shift.
  EXPECT_EQ(Renderer()->SharedMaterials()[Slots()[0]], materials[3]);
  EXPECT_EQ(Renderer()->SharedMaterials()[Slots()[1]], materials[1]);

  EXPECT_NE(editor->ApplyMaterial(materials[2], SelectFaces({0, 1}), *camera, centre), nullptr);
  // Faces 2 to 5 already had this material, so painting faces 0 and 1 leaves one material in use,
  // and the list shrinks to a single slot that holds all six faces.
  EXPECT_EQ(Slots(), std::vector<int>(6, 0));
  EXPECT_EQ(Renderer()->SharedMaterials(), std::vector<Material*>{materials[2]});

  EXPECT_EQ(editor->ApplyMaterial(materials[3], nullptr, *camera, {0, 0, 0}), nullptr);  // nothing under the pointer
}

// With -1 in place of a slot number the material goes to every face, and the three old slots
// collapse into slot 0.
TEST_F(MaterialTest, AWholeObjectEndsWithTheOneMaterial) {
  auto result = editor->ApplyMaterial(materials[3], cube->SceneObject(), -1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Slots(), std::vector<int>(6, 0));
  EXPECT_EQ(Renderer()->SharedMaterials(), std::vector<Material*>{materials[3]});
}

// Slot 1 receives the material slot 0 already has, so face 1 joins slot 0 instead of leaving two
// slots with one material. Slot 1 is then empty and goes, and the four faces of slot 2 move down
// to slot 1.
TEST_F(MaterialTest, EmptyingASlotRemovesItAndRenumbersTheHigherOnes) {
  editor->ApplyMaterial(materials[0], cube->SceneObject(), 1);
  EXPECT_EQ(Renderer()->SharedMaterials(), (std::vector<Material*>{materials[0], materials[2]}));
  EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 1, 1, 1, 1}));
}

// Every form records every face of each changed mesh, so a redo after an undo also puts back the faces whose slots
// the clean-up lowered.
TEST_F(MaterialTest, UndoAndRedoOfEachFormRestoreListsAndSlots) {
  const std::vector<int> before = Slots();
  const std::vector<Material*> beforeList = Renderer()->SharedMaterials();
  // Three routes to one result: by selected face, by slot number, and by removing a material in
  // favour of a replacement. Each takes face 1 out of slot 1, so one expected list serves them
  // all.
  std::vector<std::function<std::shared_ptr<ApplyMaterialResult>()>> forms = {
      [&] { return editor->ApplyMaterial(materials[0], SelectFaces({1})); },
      [&] { return editor->ApplyMaterial(materials[0], cube->SceneObject(), 1); },
      [&] { return editor->RemoveMaterial(materials[1], materials[0], {cube->SceneObject()}); },
  };
  for (size_t i = 0; i < forms.size(); ++i) {
    auto result = forms[i]();
    ASSERT_NE(result, nullptr) << i;
    const std::vector<int> after = Slots();
    EXPECT_EQ(after, (std::vector<int>{0, 0, 1, 1, 1, 1})) << i;
    editor->ApplyMaterials(result->OldState);
    EXPECT_EQ(Slots(), before) << i;
    EXPECT_EQ(Renderer()->SharedMaterials(), beforeList) << i;
    editor->ApplyMaterials(result->NewState);
    EXPECT_EQ(Slots(), after) << i;
    EXPECT_EQ(Renderer()->SharedMaterials(), (std::vector<Material*>{materials[0], materials[2]})) << i;
    // Back to the starting slots, since the next form runs on the same cube.
    editor->ApplyMaterials(result->OldState);
  }
}

// The fourth material is not on the cube, so the removal has nothing to record and returns null.
// The two calls together raise one announcement.
TEST_F(MaterialTest, NothingToRemoveStillAnnounces) {
  int applied = 0;
  auto connection = editor->MaterialsApplied().Subscribe([&] { ++applied; });
  EXPECT_EQ(editor->RemoveMaterial(materials[3], materials[0], {cube->SceneObject()}), nullptr);
  EXPECT_EQ(editor->ApplyMaterial(materials[3], nullptr), nullptr);
  EXPECT_EQ(applied, 1);
}

// A second entry for the same mesh throws instead of overwriting the first. Erase puts the
// replacement at the erased material's own index, so the list keeps its length and the faces' slot
// numbers stay valid.
TEST_F(MaterialTest, StatesAdmitOneEntryPerMeshAndEraseReplacesReferences) {
  MeshMaterialsState state;
  state.AddMaterialsToState(*cube->PlykitMesh());
  EXPECT_THROW(state.AddMaterialsToState(*cube->PlykitMesh()), VornEngine::ArgumentException);
  EXPECT_FALSE(state.Erase(materials[1], materials[3]));
  const auto& list = *state.Materials.Find(cube->PlykitMesh());
  EXPECT_EQ(list[1].Get(), materials[3]);
  EXPECT_EQ(list[0].Get(), materials[0]);
}

TEST(PKMathTest, TheTwoDimensionalHelpers) {
  // A positive angle turns clockwise with y up: (1, 0) by 90 degrees becomes (0, -1).
  const Vector2 turned = PKMath::RotateAroundPoint({1, 0}, {0, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, -1, 1e-6);
  EXPECT_EQ(PKMath::DivideBy({4, 9}, {2, 3}), Vector2(2, 3));
  // Squared distance from the last point to the segment between the first two. (1, 3) is 3 above
  // the segment, giving 9; (4, 0) lies past the end, so it is measured to (2, 0), giving 4; a
  // segment of no length is treated as a point, giving 4.
  EXPECT_FLOAT_EQ(PKMath::SqDistanceTo({0, 0}, {2, 0}, {1, 3}), 9);
  EXPECT_FLOAT_EQ(PKMath::SqDistanceTo({0, 0}, {2, 0}, {4, 0}), 4);
  EXPECT_FLOAT_EQ(PKMath::SqDistanceTo({1, 1}, {1, 1}, {1, 3}), 4);

  const Vector2 min{0, 0}, max{1, 1};
  EXPECT_TRUE(PKMath::Intersects(min, max, {0.2f, 0.2f}, {0.8f, 0.8f}));   // inside
  EXPECT_TRUE(PKMath::Intersects(min, max, {-1, 0.5f}, {2, 0.5f}));       // across, both ends outside
  EXPECT_TRUE(PKMath::Intersects(min, max, {1, 1}, {3, 3}));              // a corner counts
  EXPECT_FALSE(PKMath::Intersects(min, max, {-1, 2}, {2, 2}));            // beside
  EXPECT_FALSE(PKMath::SegIntersects({0, 0}, {2, 0}, {1, 0}, {3, 0}));    // collinear: parallel
  EXPECT_TRUE(PKMath::SegIntersects({0, 0}, {2, 2}, {0, 2}, {2, 0}));

  EXPECT_TRUE(PKMath::Approx2({0, 0}, {0.05f, -0.05f}, 0.1f));
  // A difference equal to the tolerance does not count as approximately equal.
  EXPECT_FALSE(PKMath::Approx3({0, 0, 0}, {0, 0, 0.1f}, 0.1f));
  EXPECT_TRUE(PKMath::Approx4({1, 1, 1, 1}, {1, 1, 1, 1.01f}, 0.1f));
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
