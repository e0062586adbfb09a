// OBJ models handed over by other apps, and picked through the import menu, come into the editing screen with the
// materials of their MTL: into the open document, or a new one when none is open, and a toast says what came in; a
// file that cannot be read is told in a toast and changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/documents/MyNativeFileHandler.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "mesh/model/PKMesh.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/PickedFile.h"
#include "platform/device/RecordingFilePicker.h"
#include "platform/device/Services.h"
#include "platform/engine/Color.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"

namespace Tavrin {
namespace {

using Arbelt::PlykitIntegration::PKMesh;

const std::string kChair = "mtllib chair.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nusemtl Red\nf 1 2 3\nf 1 3 4\n";
const std::string kRed = "newmtl Red\nKd 1 0 0\n";

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class MainSceneHandOverTest : public Testing::MainAppTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartApp();
  }
  // The editing screen once it has loaded its document.
  PlykitCustom* LoadedScreen() {
    PlykitCustom* screen = VornEngine::FindFirst<PlykitCustom>();
    return screen != nullptr && screen->didLoad ? screen : nullptr;
  }
  // The editable meshes drawn with a red material (the MTL's "Red").
  static int RedMeshes() {
    int red = 0;
    for (PKMesh* mesh : Cubes()) {
      auto* renderer = mesh->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
      if (renderer == nullptr) continue;
      for (VornEngine::Material* material : renderer->SharedMaterials()) {
        const VornEngine::Color c = material ? material->Color() : VornEngine::Color{};
        if (c.r > 0.99f && c.g < 0.01f && c.b < 0.01f) ++red;
      }
    }
    return red;
  }
};

// With the start screen showing, a model and its MTL open a new document holding the red model; handed over into
// that open document, a damaged model is told and leaves the document as it was, and a second model joins it.
TEST_F(MainSceneHandOverTest, AHandedOverModelComesInWithItsMaterialsIntoANewOrTheOpenDocument) {
  ASSERT_NE(UIStartScreen::Instance.Get(), nullptr);
  MyNativeFileHandler::OnFilesOpened({{"chair.obj", Bytes(kChair)}, {"chair.mtl", Bytes(kRed)}});
  ASSERT_TRUE(TickUntil([&] { return LoadedScreen() != nullptr && !Cubes().empty(); }, 60, kFrame));
  Tick(3, kFrame);
  EXPECT_EQ(Cubes().size(), 1u);
  EXPECT_EQ(RedMeshes(), 1) << "the MTL's material";
  EXPECT_TRUE(TakeToast("Imported chair.obj: 1 object, 1 material"));
  const std::string document = StateSaver::GetFilename();
  EXPECT_NE(document, "");

  MyNativeFileHandler::OnFilesOpened({{"broken.obj", Bytes("v 0 0 0\nf 1 2 9\n")}});
  Tick(5, kFrame);
  EXPECT_TRUE(TakeToast("Unable to import broken.obj: OBJ: line 2: the position index 2 of the corner \"2\" is out of range: "
                        "the file has 1."));
  EXPECT_EQ(Cubes().size(), 1u);
  EXPECT_EQ(StateSaver::GetFilename(), document) << "the document stays open";

  MyNativeFileHandler::OnFilesOpened({{"stool.obj", Bytes("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n")}});
  Tick(5, kFrame);
  EXPECT_TRUE(TakeToast("Imported stool.obj: 1 object"));
  EXPECT_EQ(Cubes().size(), 2u);
  EXPECT_EQ(StateSaver::GetFilename(), document);
  TakeAllLogs(VornEngine::LogType::Error);
}

// The import menu reads the MTL that lies beside the picked model.
TEST_F(MainSceneHandOverTest, AModelPickedThroughTheMenuTakesTheMtlBesideIt) {
  UIStartScreen::CreateNew();
  ASSERT_TRUE(TickUntil([&] { return LoadedScreen() != nullptr; }, 60, kFrame));
  const std::string folder = Device::Files::ChildPath(Device::AppFolders::Save(), "models");
  Device::Files::CreateDirectory(folder);
  Device::Files::WriteAllText(Device::Files::ChildPath(folder, "chair.obj"), kChair);
  Device::Files::WriteAllText(Device::Files::ChildPath(folder, "chair.mtl"), kRed);
  std::optional<Device::PickedFile> picked = Device::PickedFile::FromPath(Device::Files::ChildPath(folder, "chair.obj"));
  ASSERT_TRUE(picked);
  Device::Services::RecordedFilePicker().ScriptPick(*picked);

  LoadedScreen()->Import();
  Tick(6, kFrame);
  EXPECT_TRUE(TakeToast("Imported chair.obj: 1 object, 1 material"));
  EXPECT_EQ(RedMeshes(), 1);
}

}  // namespace
}  // namespace Tavrin
