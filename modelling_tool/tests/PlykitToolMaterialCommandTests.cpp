/*
 * The tool's material commands are run once and then replayed through undo and redo, with the
 * materials, toasts and callback counts compared after the steps. They cover putting a material on
 * objects or faces, adding, removing and painting albedo textures, and editing a palette. The base
 * fixture supplies one material and a callback counter, and the palette fixture builds on it with
 * a palette that holds that material. Tests empty the toast list before a command, because
 * creating and selecting objects may add toasts of their own.
 */
#include <string>
#include <vector>

#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::MaterialExt;
using VornEngine::Material;
using VornEngine::MeshRenderer;
using VornEngine::Texture;
using VornEngine::Texture2D;

class MaterialCommandTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    red = Material::Create(VornEngine::Shader::Find("Standard"));
  }
  // Materials are compared by pointer, so a check after undo passes only when the very same
  // objects are back in the same slots, not equal copies.
  static std::vector<Material*> Materials(const PKMesh& mesh) {
    return mesh.SceneObject()->GetComponent<MeshRenderer>()->SharedMaterials();
  }
  // The first mesh is also passed on its own as the first argument, so the list must not be empty.
  void SelectObjects(const std::vector<PKMesh*>& meshes) {
    QvCommon::ObjectArray objects;
    for (PKMesh* mesh : meshes) objects.emplace_back(mesh->SceneObject());
    editor->Selection()->Select(meshes.front()->SceneObject(), objects);
  }
  // The screen centre, where the camera sees the cube at the origin.
  void ApplyAtCentre() {
    // The point is half of a 1280 by 720 screen. The callback is kept for replays, so it captures
    // the fixture, which outlives the undo steps made in a test.
    tool->ApplyMaterial(red, *window->Camera(), {640, 360, 0}, [this] { ++callbacks; });
  }

  Material* red = nullptr;
  // Counts runs from the command itself and from undo and redo alike, so the expected numbers add
  // up over a test.
  int callbacks = 0;
};

TEST_F(MaterialCommandTest, APointerOnASelectedObjectAppliesToTheWholeSelectionInOneStep) {
  PKMesh* centre = Cube({0, 0, 0}, "Centre");
  PKMesh* right = Cube({3, 0, 0}, "Right");
  PKMesh* left = Cube({-3, 0, 0}, "Left");
  // The centre cube's list stands for all three, since the cubes start with the same materials.
  const std::vector<Material*> before = Materials(*centre);
  SelectObjects({right, centre, left});
  toasts.clear();
  ApplyAtCentre();
  // There is one toast per mesh, yet the callback runs once for the whole selection and a single
  // undo takes all three meshes back.
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>(3, "Apply Material")));
  EXPECT_EQ(callbacks, 1);
  for (PKMesh* mesh : {centre, right, left}) EXPECT_EQ(Materials(*mesh), std::vector<Material*>{red});

  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>(3, "Undo Apply Material")));
  for (PKMesh* mesh : {centre, right, left}) EXPECT_EQ(Materials(*mesh), before);
  Undo()->Redo();
  EXPECT_EQ(Materials(*left), std::vector<Material*>{red});
}

TEST_F(MaterialCommandTest, APointerOnAnUnselectedObjectChangesThatObjectOnly) {
  PKMesh* centre = Cube({0, 0, 0}, "Centre");
  PKMesh* right = Cube({3, 0, 0}, "Right");
  const std::vector<Material*> before = Materials(*right);
  SelectObjects({right});
  toasts.clear();
  ApplyAtCentre();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Apply Material"});
  // With the pointer on an object outside the selection the callback is not run, unlike in the
  // test above, where it ran once.
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Materials(*centre), std::vector<Material*>{red});
  EXPECT_EQ(Materials(*right), before);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Apply Material"});
  EXPECT_EQ(Materials(*centre), before);
}

TEST_F(MaterialCommandTest, InAnElementModeTheFaceUnderThePointerTakesTheMaterial) {
  PKMesh* cube = Cube();
  const std::vector<Material*> before = Materials(*cube);
  SelectInFaceMode(*cube, {0});
  toasts.clear();
  ApplyAtCentre();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Apply Material"});
  // One face takes the new material in a slot of its own while the others keep theirs, so the list
  // grows by exactly one; undo must remove that slot again.
  EXPECT_EQ(Materials(*cube).size(), before.size() + 1);
  Undo()->Undo();
  EXPECT_EQ(Materials(*cube), before);
}

TEST_F(MaterialCommandTest, TheSelectionFormRunsTheCallbackNowAndOnEveryReplay) {
  PKMesh* cube = Cube();
  const std::vector<Material*> before = Materials(*cube);
  // With all six faces selected no face needs the old materials, so the list ends as the new
  // material alone instead of growing.
  SelectInFaceMode(*cube, {0, 1, 2, 3, 4, 5});
  toasts.clear();
  tool->ApplyMaterial(red, [this] { ++callbacks; });
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Apply Material"});
  EXPECT_EQ(Materials(*cube), std::vector<Material*>{red});
  EXPECT_EQ(callbacks, 1);
  Undo()->Undo();
  EXPECT_EQ(Materials(*cube), before);
  // One run came from the command and the second from the undo.
  EXPECT_EQ(callbacks, 2);
}

TEST_F(MaterialCommandTest, APaintableMaterialCallsBackOnReplaysOnly) {
  PKMesh* cube = Cube();
  const std::vector<Material*> before = Materials(*cube);
  toasts.clear();
  tool->AssignPaintableMaterial(cube->SceneObject(), red, [this] { ++callbacks; });
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Apply Material"});
  EXPECT_EQ(Materials(*cube), std::vector<Material*>{red});
  // The assignment itself does not call back; the first run comes with the undo below.
  EXPECT_EQ(callbacks, 0);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Apply Material"});
  EXPECT_EQ(Materials(*cube), before);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(MaterialCommandTest, AnAlbedoTextureIsOpaqueWhiteAndComesBackTheSameOnRedo) {
  toasts.clear();
  // Width and height differ so that a swap of the two would show.
  tool->AddAlbedoTexture(red, 4, 2, [this] { ++callbacks; });
  // The material hands out the base texture type. The cast gives null for any other kind, and the
  // assertion then stops the test before the pointer is used.
  auto* texture = dynamic_cast<Texture2D*>(MaterialExt::MainTexture(red));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->MipmapCount(), 1);
  EXPECT_TRUE(texture->IsLinear());
  for (const VornEngine::Color32& pixel : texture->GetPixels32())
    EXPECT_TRUE(pixel.r == 255 && pixel.g == 255 && pixel.b == 255 && pixel.a == 255);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Add Albedo Texture"});
  EXPECT_EQ(callbacks, 1);

  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Add Albedo Texture"});
  EXPECT_EQ(MaterialExt::MainTexture(red), nullptr);
  Undo()->Redo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Redo Add Albedo Texture"});
  // Redo brings back the same texture object, not a new one of the same size, so anything that
  // still points at it stays valid. The undone step has to keep it alive until then.
  EXPECT_EQ(MaterialExt::MainTexture(red), texture);
  // One run each for the command, the undo and the redo.
  EXPECT_EQ(callbacks, 3);
}

TEST_F(MaterialCommandTest, AnEmptyAlbedoSizeIsRefusedBeforeAnyChange) {
  // A zero on either side is refused as well as negative sizes. The exception comes before
  // anything has happened: no texture, toast, callback or undo step is left behind.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 4}, {4, 0}, {-1, -1}}) {
    EXPECT_THROW(tool->AddAlbedoTexture(red, x, y, [this] { ++callbacks; }), VornEngine::ArgumentException);
  }
  EXPECT_EQ(MaterialExt::MainTexture(red), nullptr);
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(MaterialCommandTest, RemovingTheAlbedoTextureIsUndone) {
  Texture2D* texture = Texture2D::Create(2, 2);
  // Set directly on the material and not through the tool, so the undo below has only the removal
  // to take back.
  MaterialExt::MainTexture(red, texture);
  toasts.clear();
  // An empty callback is accepted, both now and when the step is replayed.
  tool->RemoveAlbedoTexture(red, {});
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Remove Albedo Texture"});
  EXPECT_EQ(MaterialExt::MainTexture(red), nullptr);
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Remove Albedo Texture"});
  EXPECT_EQ(MaterialExt::MainTexture(red), texture);
}

TEST_F(MaterialCommandTest, ATexturePaintStrokeIsOneStepThatLetsThePainterGoAndRetake) {
  Texture2D* before = Texture2D::Create(2, 2);
  Texture2D* painted = Texture2D::Create(2, 2);
  MaterialExt::MainTexture(red, before);
  std::vector<std::string> calls;
  // Each call notes whether the material shows a texture at that moment.
  const auto shows = [this] { return MaterialExt::MainTexture(red) != nullptr; };
  // The lambda copies the small helper but refers to the call list, so the calls made during undo
  // land in the list that the test reads.
  const auto remove = [&calls, shows] { calls.push_back(shows() ? "remove" : "remove none"); };
  const auto make = [&calls, shows] { calls.push_back(shows() ? "make" : "make none"); };
  toasts.clear();

  // Without a painted texture there is no stroke: no toast, no step, and the material keeps what
  // it shows.
  tool->LogUndoTexturePaint(red, before, nullptr, remove, make);
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_EQ(MaterialExt::MainTexture(red), before);

  tool->LogUndoTexturePaint(red, before, painted, remove, make);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Texture Paint"});
  EXPECT_EQ(MaterialExt::MainTexture(red), painted);
  // Logging the stroke puts the painted texture on the material without calling either function;
  // they run on replay only.
  EXPECT_TRUE(calls.empty());
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Texture Paint"});
  EXPECT_EQ(MaterialExt::MainTexture(red), before);
  // Remove comes before make, and neither entry ends in "none", so the material shows a texture
  // during both calls.
  EXPECT_EQ(calls, (std::vector<std::string>{"remove", "make"}));
  Undo()->Redo();
  EXPECT_EQ(MaterialExt::MainTexture(red), painted);
}

// Undo may be the last holder of a texture: once the records holding it are purged, a texture no material shows is
// freed, and one still shown stays.
TEST_F(MaterialCommandTest, TexturesOnlyPurgedRecordsHeldAreFreed) {
  tool->AddAlbedoTexture(red, 2, 2, {});
  // This reference does not keep the texture alive; it turns false once the texture is destroyed,
  // which is how the test sees the freeing.
  const VornEngine::Ref<Texture> undone(MaterialExt::MainTexture(red));
  Undo()->Undo();
  tool->AddAlbedoTexture(red, 2, 2, {});  // drops the undone step
  const VornEngine::Ref<Texture> shown(MaterialExt::MainTexture(red));
  // Freed textures are looked for only after a frame has passed.
  Tick();
  EXPECT_FALSE(undone);
  // The purge drops the last record of the second texture, but the material still shows it, so it
  // must survive.
  Undo()->Purge();
  Tick();
  EXPECT_TRUE(shown);
  EXPECT_EQ(MaterialExt::MainTexture(red), shown.Get());
}

TEST_F(MaterialCommandTest, PaintedTexturesAreFreedWithTheStrokesThatHeldThem) {
  Texture2D* original = Texture2D::Create(2, 2);
  Texture2D* first = Texture2D::Create(2, 2);
  Texture2D* second = Texture2D::Create(2, 2);
  const std::vector<VornEngine::Ref<Texture>> textures = {VornEngine::Ref<Texture>(original),
                                                          VornEngine::Ref<Texture>(first),
                                                          VornEngine::Ref<Texture>(second)};
  MaterialExt::MainTexture(red, original);
  // The two strokes form a chain, original to first to second, so the first texture is held by
  // both records. Undoing one stroke shows the first, undoing the other shows the original, and
  // the strokes then wait for redo.
  tool->LogUndoTexturePaint(red, original, first, {}, {});
  tool->LogUndoTexturePaint(red, first, second, {}, {});
  Undo()->Undo();
  Tick();
  // The second stroke's texture waits for redo; nothing is freed while a kept record holds it.
  EXPECT_TRUE(textures[2]);
  Undo()->Undo();
  // A new step ends the chance of redo, which leaves the first and second textures without a
  // holder. The original is no longer shown either, but the removal needs it for its own undo.
  tool->RemoveAlbedoTexture(red, {});  // drops both strokes
  Tick();
  EXPECT_TRUE(textures[0]);  // held by the new step
  EXPECT_FALSE(textures[1]);
  EXPECT_FALSE(textures[2]);
  Undo()->Undo();
  EXPECT_EQ(MaterialExt::MainTexture(red), original);
}

class PaletteCommandTest : public MaterialCommandTest {
 protected:
  // The base setup runs first because the palette is filled with the material it creates.
  void SetUp() override {
    MaterialCommandTest::SetUp();
    palette = SceneObject::Create("MaterialPalette")->AddComponent<MaterialPalette>();
    // The new component gets one frame before its list is replaced, and the refresh follows so
    // that the palette works from the new list.
    Tick();
    palette->Materials = {VornEngine::Ref<Material>(red)};
    palette->RefreshMaterials();
  }
  // Keeps the palette's order, so comparisons also check where a material stands.
  std::vector<Material*> Entries() const {
    std::vector<Material*> entries;
    for (const auto& material : palette->Materials) entries.push_back(material.Get());
    return entries;
  }
  // Blank toasts are left out, so the palette tests compare only those with text. The taken
  // strings are moved, as the list is not needed again.
  std::vector<std::string> ShownToasts() {
    std::vector<std::string> shown;
    for (std::string& text : TakeToasts())
      if (!text.empty()) shown.push_back(std::move(text));
    return shown;
  }

  MaterialPalette* palette = nullptr;
};

TEST_F(PaletteCommandTest, ANewMaterialIsNamedAfterThePaletteAndUndone) {
  toasts.clear();
  Material* added = tool->AddMaterial(palette, [this] { ++callbacks; });
  ASSERT_NE(added, nullptr);
  // The number is 1 although the palette already holds a material, so it does not count the
  // entries.
  EXPECT_EQ(added->Name(), "New Material 1");
  EXPECT_EQ(Entries(), (std::vector<Material*>{red, added}));
  // This second list follows the first: it grows to 2 with the addition and is back at 1 after the
  // undo.
  EXPECT_EQ(palette->ModelingMaterials.size(), 2u);
  EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Add Material"});
  EXPECT_EQ(callbacks, 1);
  Undo()->Undo();
  EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Undo Add Material"});
  EXPECT_EQ(Entries(), std::vector<Material*>{red});
  EXPECT_EQ(palette->ModelingMaterials.size(), 1u);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(PaletteCommandTest, ASilentAdditionShowsNothingEver) {
  Material* blue = Material::Create(VornEngine::Shader::Find("Standard"));
  toasts.clear();
  // The last argument turns the toasts off. The toasts are read once, at the end, so the check
  // covers the addition, its undo and its redo together.
  tool->AddMaterial(blue, palette, {}, false);
  EXPECT_EQ(Entries(), (std::vector<Material*>{red, blue}));
  Undo()->Undo();
  EXPECT_EQ(Entries(), std::vector<Material*>{red});
  Undo()->Redo();
  EXPECT_EQ(Entries(), (std::vector<Material*>{red, blue}));
  EXPECT_TRUE(ShownToasts().empty());
}

TEST_F(PaletteCommandTest, ARemovedMaterialComesBackInItsPlaceWithItsFaces) {
  Material* blue = Material::Create(VornEngine::Shader::Find("Standard"));
  Material* white = Material::Create(VornEngine::Shader::Find("Standard"));
  palette->Materials = {VornEngine::Ref<Material>(red), VornEngine::Ref<Material>(blue)};
  PKMesh* cube = Cube();
  // Gives the cube the material that is about to be deleted. This is a step of its own below the
  // deletion, so one undo returns the cube to blue and not to its first materials.
  tool->AssignPaintableMaterial(cube->SceneObject(), blue, {});
  toasts.clear();

  // White takes over the faces that used blue, but it is not added to the palette, which keeps red
  // alone.
  tool->RemoveMaterial(palette, blue, white, [this] { ++callbacks; });
  EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Delete Material"});
  EXPECT_EQ(Entries(), std::vector<Material*>{red});
  EXPECT_EQ(Materials(*cube), std::vector<Material*>{white});
  EXPECT_EQ(callbacks, 1);

  Undo()->Undo();
  EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Undo Delete Material"});
  // Blue returns behind red, where it stood, and the same undo gives the cube its blue back.
  EXPECT_EQ(Entries(), (std::vector<Material*>{red, blue}));
  EXPECT_EQ(Materials(*cube), std::vector<Material*>{blue});
  Undo()->Redo();
  EXPECT_EQ(Entries(), std::vector<Material*>{red});
  EXPECT_EQ(Materials(*cube), std::vector<Material*>{white});
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
