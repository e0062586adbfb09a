/*
 * Builds the manual UV window through its builder and checks it from outside: when it becomes
 * visible, how its camera and scene are set over texture space, and how the texture list follows
 * the selection. SetUp registers the window manager and the appearance before the builder runs,
 * because the tests expect the view to have taken its root and its background colour from them.
 * Selections go in through the tool, and the results are read from the view or from the view's own
 * container.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/IOC.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "mesh/uv_window/ManualUVEditorView.h"
#include "mesh/uv_window/ManualUVEditorViewBuilder.h"
#include "mesh/uv_window/tests/UVWindowTest.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using DeDudaziv::PlykitToolMode;
using VornEngine::Vector3;

class ManualUVEditorViewTest : public UVWindowTest {
 protected:
  void SetUp() override {
    UVWindowTest::SetUp();
    windowManager = std::make_unique<QvCommon::Testing::RecordingWindowManager>();
    // The view's camera, preview plane and scene are expected under this root, so it has to exist
    // before the view is built.
    windowManager->componentsRoot = SceneObject::Create("Components")->Transform();
    QvCommon::IOC::RegisterFallback<QvCommon::IWindowManager>(windowManager.get());
    appearance = SceneObject::Create("Appearance")->AddComponent<DaRevadi::QvEAppearance>();
    // A distinctive colour, which the scene test looks for in the camera's background.
    appearance->m_colors->Secondary = VornEngine::Color(0.1f, 0.2f, 0.3f, 1);
    QvCommon::IOC::RegisterFallback<QvCommon::IQvEAppearance>(appearance);
    a = TwoQuadMesh({0, 0}, "A");
    auto* canvas = SceneObject::Create("Canvas");
    view = ManualUVEditorViewBuilder::Build(canvas->AddComponent<VornEngine::UI::RectTransform>());
  }
  void TearDown() override {
    // Both fallbacks are registered as raw pointers to this test's objects. They are withdrawn
    // before the base fixture tears down, since an entry left behind would outlive the window
    // manager.
    QvCommon::IOC::UnregisterFallback<QvCommon::IWindowManager>(windowManager.get());
    QvCommon::IOC::UnregisterFallback<QvCommon::IQvEAppearance>(appearance);
    UVWindowTest::TearDown();
  }
  QvHandles::IRuntimeSceneComponent* Scene() {
    // Resolved from the view's container and not from the global IOC, so that it is this window's
    // scene.
    return view->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>();
  }
  // A texture of that name on a new material of A's renderer.
  VornEngine::Texture2D* AddTexture(const char* name) {
    auto* texture = VornEngine::Texture2D::Create(4, 4);
    texture->SetName(name);
    auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetMainTexture(texture);
    auto* renderer = a->PlykitMesh()->Renderer();
    // The slots are read, extended by one and set back whole, so textures added earlier keep their
    // place in front of later ones.
    std::vector<VornEngine::Material*> slots = renderer->SharedMaterials();
    slots.push_back(material);
    renderer->SetSharedMaterials(slots);
    return texture;
  }
  void SelectA() {
    auto record = std::make_shared<MeshSelection>();
    record->SetFaces(*a, std::vector<int>{0});
    SelectInTool(PlykitToolMode::Face, record);
  }
  std::vector<std::string> Options() const {
    std::vector<std::string> texts;
    for (const auto& option : view->TexturesDropDown()->Options()) texts.push_back(option.Text());
    return texts;
  }
  VornEngine::Texture* Previewed() const { return view->TexturePreview()->SharedMaterial()->MainTexture(); }

  std::unique_ptr<QvCommon::Testing::RecordingWindowManager> windowManager;
  DaRevadi::QvEAppearance* appearance = nullptr;
  PKMesh* a = nullptr;
  ManualUVEditorView* view = nullptr;
};

TEST_F(ManualUVEditorViewTest, TheWindowShowsOneFrameAfterItsSceneObjectsWentOutsideTheInterface) {
  EXPECT_EQ(view->CanvasGroup()->Alpha(), 0.0f);
  ASSERT_EQ(view->ExtraComponents().size(), 3u);  // the camera, the preview plane, the scene
  for (const auto& child : view->ExtraComponents()) {
    EXPECT_EQ(child->Transform()->Parent(), windowManager->ComponentsRoot()) << child->Name();
    EXPECT_TRUE(child->ActiveSelf()) << child->Name();
  }
  // Nothing is selected yet, so there is no texture to list.
  EXPECT_FALSE(view->TexturesDropDown()->SceneObject()->ActiveSelf());
  Tick();
  EXPECT_EQ(view->CanvasGroup()->Alpha(), 1.0f);

  // The scene objects hang under the components root and not under the view, so they do not go off
  // with it through the hierarchy; the view has to switch them off itself.
  view->SetEnabled(false);
  EXPECT_EQ(view->CanvasGroup()->Alpha(), 0.0f);
  for (const auto& child : view->ExtraComponents()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST_F(ManualUVEditorViewTest, ItsSceneIsAFlatViewOverTextureSpaceActingOnThePivotPoint) {
  Tick();
  QvHandles::IRuntimeSceneComponent* scene = Scene();
  ASSERT_NE(scene, nullptr);
  // Texture space is drawn ten units wide, so the middle of 0..1 lies at (5, 5). The camera stands
  // ten units in front of it.
  EXPECT_EQ(scene->CameraPosition(), Vector3(5, 5, -10));
  EXPECT_EQ(scene->Pivot(), Vector3(5, 5, 0));
  EXPECT_TRUE(scene->IsOrthographic());
  EXPECT_FALSE(scene->CanRotate());
  EXPECT_FALSE(scene->CanFreeMove());
  EXPECT_FALSE(scene->CanSelect());
  EXPECT_FALSE(scene->CanSelectAll());
  EXPECT_FALSE(scene->IsSelectionVisible());
  // Acting on the editor's pivot selection makes the handles move the pivot point and not a scene
  // object.
  EXPECT_EQ(scene->Selection(), editor->PivotPointSelection());
  EXPECT_EQ(view->Camera()->BackgroundColor(), VornEngine::Color(0.1f, 0.2f, 0.3f, 1));
  // With a mask of 0 no layer passes, so ordinary scene objects do not show in this window.
  EXPECT_EQ(view->Camera()->CullingMask(), 0);
  // The window's own handles drive the UV editor and record no undo of their own.
  ASSERT_NE(scene->PositionHandle(), nullptr);
  EXPECT_FALSE(scene->PositionHandle()->EnableUndo);
  EXPECT_EQ(scene->PositionHandle()->Window(), view);

  VornEngine::Transform* preview = view->TexturePreview()->Transform();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1 instead of the components.
  EXPECT_GT(std::abs(VornEngine::Quaternion::Dot(preview->Rotation(), VornEngine::Quaternion::Euler(90, 180, 0))),
            0.9999f);
  EXPECT_EQ(preview->LocalScale(), Vector3(10, 10, 10));
  // The scale of the plane and the repeat of the texture belong together: changing one alone
  // changes the size of a tile against the drawn coordinates.
  EXPECT_EQ(view->TexturePreview()->SharedMaterial()->MainTextureScale(), VornEngine::Vector2(10, 10));
}

TEST_F(ManualUVEditorViewTest, TheDropDownListsTheSelectedMeshesTexturesAndKeepsTheLastPick) {
  Tick();
  SelectA();
  EXPECT_FALSE(view->TexturesDropDown()->SceneObject()->ActiveSelf()) << "no textures yet";
  EXPECT_EQ(Previewed(), nullptr);

  VornEngine::Texture2D* bricks = AddTexture("Bricks");
  VornEngine::Texture2D* unnamed = AddTexture("");
  SelectA();
  EXPECT_TRUE(view->TexturesDropDown()->SceneObject()->ActiveSelf());
  EXPECT_EQ(Options(), (std::vector<std::string>{"0. Bricks", "1. Texture"}));
  EXPECT_EQ(view->TexturesDropDown()->Value(), 0);
  EXPECT_EQ(Previewed(), bricks);

  view->TexturesDropDown()->SetValue(1);
  EXPECT_EQ(Previewed(), unnamed);
  // The same mesh is selected again with the second texture picked; refilling the list must not
  // fall back to entry 0.
  SelectA();
  EXPECT_EQ(view->TexturesDropDown()->Value(), 1);
  EXPECT_EQ(Previewed(), unnamed);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
