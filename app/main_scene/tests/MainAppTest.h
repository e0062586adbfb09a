#pragma once
// The app as a user starts it: "Start" first, then a document opened from its tile into "Main", with fingers. Tests
// that restart the engine reopen their document the same way.

#include <array>
#include <vector>

#include "app/documents/StartScene.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/main_scene/MainScene.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Tavrin::Testing {

class MainAppTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void StartApp() {
    SetScreen(1280, 720, 160);
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, kFrame);
  }
  // "Main" straight on the stored current document, on a phone in landscape.
  void OpenMain() {
    SetScreen(2400, 1080, 400);
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, kFrame);
    manager = UIModalManager::Instance.Get();
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  }
  // Taps the Start screen's first tile and waits for "Main".
  void OpenFromTile() {
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, kFrame);
    ASSERT_FALSE(UIStartScreen::Instance->files.empty());
    VornEngine::SceneObject* tile = UIStartScreen::Instance->files.front()->TileObject.Get();
    Tap(tile->Transform()->Find("DocClickInvisible")->SceneObject());
    ASSERT_TRUE(TickUntil([] { return UIModalManager::Instance.Get() != nullptr; }, 30, kFrame));
    Tick(5, kFrame);
    manager = UIModalManager::Instance.Get();
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    camera = VornEngine::Camera::Main();
  }

  // ---- Fingers ----
  static VornEngine::Vector2 CentreOf(VornEngine::SceneObject* target) {
    std::array<VornEngine::Vector3, 4> corners;
    target->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void TapAt(VornEngine::Vector2 at) {
    Input().BeginTouch(1, at);
    Tick(kFrame);
    Input().EndTouch(1);
    Tick(2, kFrame);
  }
  void Tap(VornEngine::SceneObject* target) { TapAt(CentreOf(target)); }

  // The document's objects: those with faces (the tool keeps an empty mesh of its own).
  static std::vector<Arbelt::PlykitIntegration::PKMesh*> Cubes() {
    std::vector<Arbelt::PlykitIntegration::PKMesh*> meshes;
    for (auto* mesh : VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>()) {
      if (mesh->PlykitMesh() && mesh->PlykitMesh()->Mesh().FaceCount() > 0) meshes.push_back(mesh);
    }
    return meshes;
  }

  UIModalManager* manager = nullptr;
  Arbelt::QvCommon::IQvE* editor = nullptr;
  VornEngine::Camera* camera = nullptr;
};

}  // namespace Tavrin::Testing
