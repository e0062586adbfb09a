/*
 * Puts a context menu service over a 200 by 100 area on a canvas, moves the shared pointer, and
 * checks whether the menu opens and where it stands. The fixture first builds the canvas, area,
 * menu copy and service, and each test then sets the pointer before it calls Open. Opened and
 * Closed events are counted in the fixture through stored connections. Teardown drops those
 * connections and resets the static pointer before the engine's own teardown runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/Tapwell.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/QvEDeps.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "testing/EngineTest.h"
#include "ui_controls/DockTemplates.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
namespace UI = VornEngine::UI;

constexpr float kMenuGap = 3.0f;

UIControls::MenuItemList Entries() {
  auto entry = std::make_shared<UIControls::MenuItemInfo>();
  entry->Path = "Rename";
  return {entry};
}

class ContextMenuTest : public Tavrin::Testing::EngineTest {
 protected:
  // An area from (100, 100) to (300, 200) on a canvas of the given kind, and the service over it.
  ContextMenu* Make(UI::RenderMode mode) {
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(mode);
    // An overlay canvas draws straight to the screen and gets no camera. The other modes need one:
    // it stands at z -10, and the plane distance of 5 puts the canvas plane at z -5.
    if (mode != UI::RenderMode::ScreenSpaceOverlay) {
      auto* camera = SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
      camera->Transform()->SetPosition({0, 0, -10});
      canvas->SetWorldCamera(camera);
      canvas->SetPlaneDistance(5);
    }
    area = SceneObject::Create("Area")->AddComponent<UI::RectTransform>();
    area->SetParent(canvas->Transform(), false);
    // With both anchors and the pivot at the lower left corner, the anchored position is that
    // corner itself and the size delta is the full size, so the area ends at 100 + 200 = 300
    // across and 100 + 100 = 200 up.
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({0, 0});
    area->SetPivot({0, 0});
    area->SetAnchoredPosition({100, 100});
    area->SetSizeDelta({200, 100});
    menu = VornEngine::Object::Instantiate(UIControls::DockTemplates::CreateMenu(), canvas->Transform());
    SceneObject* object = SceneObject::Create("ContextMenu");
    // The object stays inactive while its fields are filled in, so the service first wakes with
    // its menu and area already set.
    object->SetActive(false);
    auto* service = object->AddComponent<ContextMenu>();
    service->m_menu = menu;
    service->m_contextMenuArea = area;
    object->SetActive(true);
    // No frame runs before the tests use the area, so its layout has to be brought up to date
    // here.
    UI::Canvas::ForceUpdateCanvases();
    // The handlers capture the fixture, so the connections are kept and must be cut before it goes
    // away.
    connections.push_back(service->Opened().Subscribe([this] { ++opened; }));
    connections.push_back(service->Closed().Subscribe([this] { ++closed; }));
    return service;
  }
  void PointAt(Vector2 point) { QvCommon::Tapwell::mousePosition = {point.x, point.y, 0}; }
  void TearDown() override {
    for (auto& connection : connections) connection.Disconnect();
    QvCommon::Tapwell::mousePosition = {};
    EngineTest::TearDown();
  }

  UI::RectTransform* area = nullptr;
  UIControls::Menu* menu = nullptr;
  int opened = 0, closed = 0;
  std::vector<VornEngine::Connection> connections;
};

TEST_F(ContextMenuTest, OpensAtThePointerInsideTheAreaOnAnOverlayCanvasAndNotJustOutside) {
  ContextMenu* service = Make(UI::RenderMode::ScreenSpaceOverlay);
  // One unit past the right edge at 300, with a height well inside 100 to 200, so the horizontal
  // bound alone refuses the menu.
  PointAt({301, 150});
  service->Open(Entries());
  EXPECT_FALSE(service->IsOpened());
  EXPECT_EQ(opened, 0);
  PointAt({150, 150});
  service->Open(Entries());
  ASSERT_TRUE(service->IsOpened());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(menu->Items().size(), 1u);
  // The menu keeps its own small gap to the right of the point it is opened at.
  EXPECT_NEAR(menu->Transform()->Position().x, 150 + kMenuGap, 1e-3);
  EXPECT_NEAR(menu->Transform()->Position().y, 150, 1e-3);
  service->Close();
  EXPECT_FALSE(service->IsOpened());
  EXPECT_EQ(closed, 1);
}

TEST_F(ContextMenuTest, OnACameraCanvasItOpensWhereThePointerMeetsTheAreasPlane) {
  ContextMenu* service = Make(UI::RenderMode::ScreenSpaceCamera);
  const VornEngine::Camera* camera = area->SceneObject()->GetComponentInParent<UI::Canvas>()->WorldCamera();
  std::array<VornEngine::Vector3, 4> corners;
  area->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonally opposite, so the mean of their screen points is the middle of
  // the area as the camera sees it.
  const Vector2 inside = (UI::RectTransformUtility::WorldToScreenPoint(camera, corners[0]) +
                          UI::RectTransformUtility::WorldToScreenPoint(camera, corners[2])) * 0.5f;
  PointAt(inside);
  service->Open(Entries());
  ASSERT_TRUE(service->IsOpened());
  // The menu's position is in world space here, so it is projected back to the screen before it is
  // compared with the pointer.
  const Vector2 shown = UI::RectTransformUtility::WorldToScreenPoint(camera, menu->Transform()->Position());
  EXPECT_NEAR(shown.x, inside.x + kMenuGap, 0.5f);
  EXPECT_NEAR(shown.y, inside.y, 0.5f);
}

TEST_F(ContextMenuTest, WithoutAnAreaOrACanvasNothingOpensAndTheHolderFindsTheService) {
  ContextMenu* service = Make(UI::RenderMode::ScreenSpaceOverlay);
  area->SetParent(nullptr, false);
  // The same point opens the menu in the overlay test, so the lost canvas is what stops it here.
  PointAt({150, 150});
  service->Open(Entries());
  EXPECT_FALSE(service->IsOpened()) << "no canvas above the area";
  service->m_contextMenuArea = nullptr;
  service->Open(Entries());
  EXPECT_FALSE(service->IsOpened());
  SceneObject::Create("Editor")->AddComponent<QvCommon::QvEDeps>();
  EXPECT_EQ(QvCommon::IOC::Resolve<QvCommon::IContextMenu>(), static_cast<QvCommon::IContextMenu*>(service));
}

}  // namespace
}  // namespace Arbelt::DaRevadi
