/*
 * Checks that an example asks the open project for previews of its assets and shows one image per
 * asset under a panel. A stub project stands in for the store: the test decides when it opens, the
 * stub records each request, and the test completes the shared answer by hand. That lets each
 * stage be checked on its own: no request while closed, one request after opening, no images until
 * the answer, then images. The helper functions build the assets, the previews and a real encoded
 * picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/tests/RecordingCallbackProject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "project_store/AssetItem.h"
#include "project_store/ProjectItem.h"
#include "samples/editor_examples/ShowPreviewsExample.h"
#include "samples/testing/SampleSceneTest.h"

namespace Tavrin::Samples::Testing {
namespace {

namespace QvSL = Arbelt::QvSL;
using Arbelt::QvCommon::IOC;

// A project that opens when the test says so and keeps the preview request for the test to answer.
class PreviewsProject : public Arbelt::QvCommon::Testing::RecordingCallbackProject {
 public:
  bool opened = false;
  ItemPtr root = std::make_shared<QvSL::ProjectItem>("Assets");
  std::vector<ProjectItems> requests;
  // Every call to GetPreviews hands out this same operation, so completing it once answers
  // whichever request the example made.
  Handle<Previews> answer = std::make_shared<QvSL::ProjectAsyncOperation<Previews>>();

  bool IsOpened() override { return opened; }
  ItemPtr Root() override { return root; }
  Handle<Previews> GetPreviews(ProjectItems assetItems, ProjectEventHandler<Previews>) override {
    // Recorded before returning, so the size of requests counts the calls and each entry keeps its
    // asset order.
    requests.push_back(std::move(assetItems));
    return answer;
  }
};

std::shared_ptr<QvSL::ProjectItem> PreviewsTestAsset(const std::shared_ptr<QvSL::ProjectItem>& folder,
                                                     const std::string& name) {
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->SetName(name);
  folder->AddChild(asset);
  return asset;
}

std::shared_ptr<QvSL::Preview<>> PreviewsTestPreview(std::optional<std::vector<std::uint8_t>> bytes) {
  auto preview = std::make_shared<QvSL::Preview<>>();
  preview->PreviewData = std::move(bytes);
  return preview;
}

// A 3 x 2 picture, encoded as the store keeps previews.
std::vector<std::uint8_t> PreviewsTestPicture() {
  // The pixels are left as created, because the test compares just the decoded width and height.
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(3, 2);
  std::vector<std::byte> png = texture->EncodeToPNG();
  // The encoded bytes are already held in png, so the texture can go at once and does not stay
  // behind in the scene under test.
  VornEngine::Object::DestroyImmediate(texture);
  std::vector<std::uint8_t> bytes;
  for (std::byte b : png) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

class ShowPreviewsExampleTest : public SampleSceneTest {};

TEST_F(ShowPreviewsExampleTest, APreviewIsValidOnlyWithStoredBytes) {
  EXPECT_FALSE(ShowPreviewsExample::IsValidPreview(nullptr));
  EXPECT_FALSE(ShowPreviewsExample::IsValidPreview(PreviewsTestPreview(std::nullopt).get()));
  EXPECT_FALSE(ShowPreviewsExample::IsValidPreview(PreviewsTestPreview(std::vector<std::uint8_t>{}).get()));
  // A single zero byte is no picture, yet it counts as valid: the check looks for stored bytes and
  // does not try to decode them.
  EXPECT_TRUE(ShowPreviewsExample::IsValidPreview(PreviewsTestPreview(std::vector<std::uint8_t>{0}).get()));
}

TEST_F(ShowPreviewsExampleTest, OnceTheProjectOpensEveryAssetGetsAnImageUnderThePanel) {
  auto project = std::make_shared<PreviewsProject>();
  IOC::Register<QvSL::IProject>(std::static_pointer_cast<QvSL::IProject>(project));
  // The tree becomes Pictured and Models under the root, with Blank and Empty inside Models. The
  // request expected below is therefore Pictured, Blank, Empty, which shows that nested assets are
  // found while Models itself is skipped.
  auto pictured = PreviewsTestAsset(project->root, "Pictured");
  auto folder = project->root->AddChild(std::make_shared<QvSL::ProjectItem>("Models"));
  auto blank = PreviewsTestAsset(folder, "Blank");
  auto empty = PreviewsTestAsset(folder, "Empty");

  VornEngine::SceneObject* panel = VornEngine::SceneObject::Create("Panel");
  VornEngine::UI::Image* prefab = VornEngine::UI::UIFactory::CreateImage(nullptr);
  auto* example = VornEngine::SceneObject::Create("Examples")->AddComponent<ShowPreviewsExample>();
  example->m_panel = panel->Transform();
  example->m_previewUIPrefab = prefab;
  ASSERT_TRUE(example->m_defaultPreview) << "the default sprite is the object icon";

  Advance(3);
  EXPECT_TRUE(project->requests.empty()) << "nothing is asked before a project is open";
  project->opened = true;
  Advance(2);
  ASSERT_EQ(project->requests.size(), 1u);
  EXPECT_EQ(project->requests[0], (QvSL::ProjectItems{pictured, blank, empty})) << "assets only, folders left out";
  Advance(2);
  EXPECT_EQ(panel->Transform()->ChildCount(), 0) << "the images wait for the answer";

  // Results match the request by position: index 0 has a real picture, index 1 has no data and
  // index 2 has data of length zero. The last two must both fall back to the default sprite.
  project->answer->SetResult({PreviewsTestPreview(PreviewsTestPicture()), PreviewsTestPreview(std::nullopt),
                              PreviewsTestPreview(std::vector<std::uint8_t>{})});
  // Completion is flagged after the result is stored, so code that waits for the flag finds the
  // three previews in place.
  project->answer->SetIsCompleted(true);
  Advance(2);
  ASSERT_EQ(panel->Transform()->ChildCount(), 3);
  auto spriteOf = [&](int index) {
    return panel->Transform()->GetChild(index)->SceneObject()->GetComponent<VornEngine::UI::Image>()->Sprite();
  };
  VornEngine::Sprite* decoded = spriteOf(0);
  ASSERT_NE(decoded, nullptr);
  ASSERT_NE(decoded->Texture(), nullptr);
  EXPECT_EQ(decoded->Texture()->Width(), 3) << "decoding resizes the 1 x 1 texture";
  EXPECT_EQ(decoded->Texture()->Height(), 2);
  EXPECT_EQ(spriteOf(1), example->m_defaultPreview.Get());
  EXPECT_EQ(spriteOf(2), example->m_defaultPreview.Get());

  // Shown once: a later answer is not followed.
  Advance(3);
  EXPECT_EQ(project->requests.size(), 1u);
  EXPECT_EQ(panel->Transform()->ChildCount(), 3);
  // The project was registered through a static call and not by the fixture, so the test withdraws
  // it itself; otherwise a later lookup could still find it.
  IOC::Unregister<QvSL::IProject>(std::static_pointer_cast<QvSL::IProject>(project));
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
