// Loading and merging: the scene, the palette and the render settings as the document holds them, and a broken
// document that changes nothing and is never written over.

#include <gmock/gmock.h>

#include <filesystem>

#include "app/documents/DocumentText.h"
#include "app/documents/UIRenderSettings.h"
#include "app/documents/tests/DocumentsTest.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SettingsStore.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace {

using namespace Tavrin;
using namespace Tavrin::Testing;
using VornEngine::LogType;
namespace fs = std::filesystem;

// The tests drive StateSaver::LoadState and AppendState with documents they write to Document() or
// pass as text, then compare the scene, Palette().materials and UIRenderSettings::ppSettings with
// what the document held. SaveOneCube makes a genuine document through SaveState and then removes
// its cube and settings from memory, so what a test finds afterwards came from the load. Named
// looks up the loaded meshes by object name. The palette, the render settings and StateSaver's
// flags are shared state, so each test has to prepare them before the load and read them after it.
class StateSaverLoadTest : public DocumentsTest {
 protected:
  // A saved scene of one cube named "Stored" on the second palette material, then a fresh scene.
  std::string SaveOneCube() {
    VornEngine::SceneObject* cube = Cube("Stored");
    cube->GetComponent<VornEngine::Renderer>()->SetSharedMaterial(Palette().materials[1]);
    UIRenderSettings::ppSettings.enablePostProcessing = true;
    UIRenderSettings::ppSettings.grainSize = 2.5f;
    // With all three arguments false this is a manual save, without waiting, on the calling
    // thread, so the file is complete when ReadFile runs below.
    StateSaver::SaveState(false, false, false);
    TakeToast();
    VornEngine::Object::DestroyImmediate(cube);
    // Back to defaults, so a grain size of 2.5 seen later can only have come from the document.
    UIRenderSettings::ppSettings = PostProcessingSettings();
    return ReadFile(Document());
  }
  // Returns all matches instead of the first, so a caller can also detect a mesh loaded twice. An
  // object without a PolyMeshComponent is not found, whatever its name.
  static std::vector<VornEngine::SceneObject*> Named(const std::string& name) {
    std::vector<VornEngine::SceneObject*> found;
    for (auto* mesh : VornEngine::FindAll<Plykit::PolyMeshComponent>(true)) {
      if (mesh->SceneObject()->Name() == name) found.push_back(mesh->SceneObject());
    }
    return found;
  }
};

TEST_F(StateSaverLoadTest, LoadReplacesMeshesPaletteAndRenderSettings) {
  SaveOneCube();
  // Held through a Ref because it turns false once its object is destroyed, which a plain pointer
  // could not show.
  VornEngine::Ref<VornEngine::SceneObject> old(Cube("Old"));
  VornEngine::SceneObject* empty = VornEngine::SceneObject::Create("Empty");
  empty->AddComponent<Plykit::PolyMeshComponent>();
  // Three entries against the two stored ones: a palette of size 2 after the load proves
  // replacement, not merging or overwriting by index.
  Palette().materials = {NewMaterial("x"), NewMaterial("y"), NewMaterial("z")};

  StateSaver::LoadState();
  EXPECT_FALSE(StateSaver::FileProcessInProgress);
  EXPECT_FALSE(old);
  EXPECT_TRUE(VornEngine::SceneObject::Find("Empty"));  // no triangles: neither saved nor destroyed
  std::vector<VornEngine::SceneObject*> stored = Named("Stored");
  ASSERT_EQ(stored.size(), 1u);
  ASSERT_EQ(Palette().materials.size(), 2u);
  // Compares pointers: entry zero is the shared default material itself, not a copy built from the
  // stored entry.
  EXPECT_EQ(Palette().materials[0], Plykit::PolyMeshComponent::DefaultMaterial());
  EXPECT_EQ(Palette().materials[0]->Name(), "Default");
  EXPECT_EQ(Palette().materials[1]->Name(), "Brick");
  EXPECT_EQ(stored[0]->GetComponent<VornEngine::Renderer>()->SharedMaterial(), Palette().materials[1]);
  EXPECT_NE(stored[0]->GetComponent<PKMeshModifier>(), nullptr);
  EXPECT_NE(stored[0]->GetComponent<Arbelt::PlykitIntegration::PKMesh>(), nullptr);
  EXPECT_EQ(UIRenderSettings::ppSettings.grainSize, 2.5f);
  // The flag was true when the document was saved, while grainSize from the same settings does
  // come back; loading a document does not switch post-processing on.
  EXPECT_FALSE(UIRenderSettings::ppSettings.enablePostProcessing);
  EXPECT_GE(Palette().refreshes, 1);
  EXPECT_GE(Palette().switches, 1);
}

TEST_F(StateSaverLoadTest, EntryZeroIsTheDefaultEvenWithoutStoredMaterials) {
  // The key "A~1" is an object name followed by a tilde and a number; the load names the object
  // "A". The palette index 0 refers to an entry although the Materials list is empty.
  WriteFile(Document(), R"({"State":{"A~1":{"Positions":[{},{"x":1},{"y":1}],"Textures":[{},{},{}],)"
                        R"("Faces":[{"Indexes":[0,1,2]}],"MaterialPaletteIndexes":[0]}},"Materials":[],)"
                        R"("PostProcessingSettings":null})");
  UIRenderSettings::ppSettings.bloomIntensity = 4;
  StateSaver::LoadState();
  ASSERT_EQ(Palette().materials.size(), 1u);
  EXPECT_EQ(Palette().materials[0], Plykit::PolyMeshComponent::DefaultMaterial());
  EXPECT_EQ(Named("A")[0]->GetComponent<VornEngine::Renderer>()->SharedMaterial(), Palette().materials[0]);
  // Null settings are the defaults, as the document holds them once saved.
  EXPECT_EQ(UIRenderSettings::ppSettings.bloomIntensity, PostProcessingSettings().bloomIntensity);
}

TEST_F(StateSaverLoadTest, ANewOrEmptyDocumentChangesNothingAndLeavesTheServiceFree) {
  VornEngine::Ref<VornEngine::SceneObject> kept(Cube("Kept"));
  StateSaver::LoadState();
  EXPECT_TRUE(kept);
  // Even with no document on disk the load refreshes the palette exactly once.
  EXPECT_EQ(Palette().refreshes, 1);
  // Zero bytes count as a new document, not a broken one: DoNotSave must stay false below, or the
  // user could not save into it.
  WriteFile(Document(), "");
  StateSaver::LoadState();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(StateSaver::FileProcessInProgress);
  EXPECT_FALSE(StateSaver::DoNotSave);
}

TEST_F(StateSaverLoadTest, ABrokenDocumentChangesNothingReturnsToStartAndIsNeverWrittenOver) {
  bool startLoaded = false;
  VornEngine::SceneManager::Register("Start", [&] { startLoaded = true; });
  const std::string cube = R"("Positions":[{},{},{}],"Textures":[{},{},{}],"MaterialPaletteIndexes":[0])";
  // One defect each: a face index of 9 where only vertices 0 to 2 exist, a face of two indexes,
  // one position without a texture coordinate, a null material, and JSON that ends early.
  const std::string broken[] = {
      R"({"State":{"A~1":{)" + cube + R"(,"Faces":[{"Indexes":[0,1,9]}]}}})",
      R"({"State":{"A~1":{)" + cube + R"(,"Faces":[{"Indexes":[0,1]}]}}})",
      R"({"State":{"A~1":{"Positions":[{}],"Textures":[],"Faces":[],"MaterialPaletteIndexes":[]}}})",
      R"({"Materials":[null]})",
      "{\"State\":",
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    VornEngine::SceneObject::Create("Saver")->AddComponent<StateSaver>();  // this scene's service
    VornEngine::Ref<VornEngine::SceneObject> kept(Cube("Kept"));
    // Kept across the return to "Start", so that only the load itself could destroy it.
    VornEngine::SceneManager::KeepAcrossSceneLoads(kept.Get());
    const std::vector<VornEngine::Material*> palette = Palette().materials;
    WriteFile(Document(), text);
    // Cleared in each round, or the first return to "Start" would satisfy the check for the later
    // texts.
    startLoaded = false;
    StateSaver::LoadState();
    ExpectLog(LogType::Error, "Error exception:");
    EXPECT_EQ(VornEngine::SettingsStore::GetInt("UnableToLoadFile"), 1);
    EXPECT_TRUE(StateSaver::DoNotSave);
    EXPECT_EQ(Palette().materials, palette);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(StateSaver::FileProcessInProgress);
    // The tuples are autoSave, wait and thread: neither waiting nor a background thread may get
    // around DoNotSave.
    for (auto [autoSave, wait, thread] : {std::tuple{false, true, false}, {false, true, true}, {true, false, true},
                                          {true, false, false}}) {
      StateSaver::SaveState(autoSave, wait, thread);
    }
    // A background save still running could write after the comparison below and go unnoticed.
    ASSERT_TRUE(WaitForSaveThreads());
    EXPECT_EQ(ReadFile(Document()), text);
    EXPECT_TRUE(startLoaded);
    // Being kept across scene loads, the cube would otherwise pile up from round to round.
    VornEngine::Object::DestroyImmediate(kept.Get());
  }
}

TEST_F(StateSaverLoadTest, AppendAddsMaterialsAtTheOffsetAndKeepsEverything) {
  const std::string text = SaveOneCube();
  VornEngine::SceneObject* kept = Cube("Kept");
  Palette().materials = {NewMaterial("a"), NewMaterial("b"), NewMaterial("c"), NewMaterial("d"), NewMaterial("e")};
  const std::vector<VornEngine::Material*> before = Palette().materials;
  // The content comes from the text argument; no file of the given name is created here.
  StateSaver::AppendState("ignored.tavm", text);
  // Five entries plus the two stored ones make 7. The stored cube used index 1, which the offset
  // of 5 moves to 6.
  ASSERT_EQ(Palette().materials.size(), 7u);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), Palette().materials.begin()));
  EXPECT_EQ(Palette().materials[6]->Name(), "Brick");
  EXPECT_EQ(Named("Stored")[0]->GetComponent<VornEngine::Renderer>()->SharedMaterial(), Palette().materials[6]);
  EXPECT_TRUE(VornEngine::Ref<VornEngine::SceneObject>(kept));
  EXPECT_EQ(UIRenderSettings::ppSettings, PostProcessingSettings());  // the import's render settings are ignored

  // A broken import adds nothing, and its caller learns so.
  const int switches = Palette().switches;
  // Unlike LoadState, which deals with a broken document itself, AppendState logs the error and
  // also throws. The material entry is acceptable and only the mesh is broken, so the unchanged
  // size of 7 shows that no half of an import stays behind.
  EXPECT_THROW(StateSaver::AppendState("broken.tavm", R"({"Materials":[{}],"State":{"B~1":{"Positions":[]}}})"),
               VornEngine::InvalidDataException);
  ExpectLog(LogType::Error, "Error exception:");
  EXPECT_EQ(Palette().switches, switches + 1);
  EXPECT_EQ(Palette().materials.size(), 7u);
  EXPECT_TRUE(Named("B").empty());
}

}  // namespace
