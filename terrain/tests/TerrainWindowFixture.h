#pragma once
// The terrain seen from above by the scene window (TopDownFixture), with a selection component on that window, the
// terrain and a box beside it ("Box", at (48, 0, 16)) both selectable, a settings double with a theme and a list of
// creatable objects, a placement double, the grid tool's service and the terrain extension with its templates. The
// pointer rests over the terrain's middle.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainEditorTemplates.h"
#include "terrain/TerrainInit.h"
#include "terrain/TerrainToolServices.h"
#include "terrain/tests/TopDownFixture.h"
#include "testing/SettingsComponentDouble.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::QvTerrain::Tests {

// Records the objects it is asked to add and selects them as asked.
class PlacementDouble : public DaRevadi::Models::IPlacementModel {
 public:
  VornEngine::Plane GetDragPlane(VornEngine::Transform*) override { return {}; }
  VornEngine::Plane GetDragPlane(const VornEngine::Vector3&, const VornEngine::Vector3&) override { return {}; }
  bool GetPointOnDragPlane(const VornEngine::Plane&, const VornEngine::Ray&, VornEngine::Vector3&) override {
    return false;
  }
  bool GetHitPoint(const VornEngine::Ray&, VornEngine::Vector3&) override { return false; }
  QvCommon::IRuntimeSelectionComponent* GetSelectionComponent() override { return nullptr; }
  void AddGameObjectToScene(VornEngine::SceneObject* object, bool select) override {
    AddGameObjectToScene(object, {}, select);
  }
  void AddGameObjectToScene(VornEngine::SceneObject* object, const VornEngine::Vector3&, bool select) override {
    added.push_back({object, select});
    if (select) QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection()->SetActiveObject(object);
  }
  struct Added {
    VornEngine::SceneObject* object;
    bool select;
  };
  std::vector<Added> added;
};

// Present so the Grid tab shows; does nothing.
struct GridToolDouble : ITerrainGridTool {
  float ZSpacing() const override { return 0; }
  void SetZSpacing(float) override {}
  float XSpacing() const override { return 0; }
  void SetXSpacing(float) override {}
  bool EnableZTest() const override { return false; }
  void SetEnableZTest(bool) override {}
  bool IsActive() const override { return false; }
  void SetIsActive(bool) override {}
  bool SelectObjectsMode() const override { return false; }
  void SetSelectObjectsMode(bool) override {}
  bool Refresh(std::function<void()>, std::function<void()>) override { return false; }
  void ResetPosition() override {}
  void CutHoles() override {}
  void ClearHoles() override {}
};

class TerrainWindowFixture : public TopDownFixture {
 protected:
  void SetUp() override {
    TopDownFixture::SetUp();
    terrain->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
    box = VornEngine::SceneObject::Create("Box");
    box->Transform()->SetPosition({48, 0, 16});
    box->AddComponent<VornEngine::BoxCollider>()->SetSize({4, 4, 4});
    box->AddComponent<QvCommon::ExposeToEditor>();
    VornEngine::SceneObject* owner = VornEngine::SceneObject::Create("Selection");
    owner->SetActive(false);
    selection = owner->AddComponent<QvCommon::RuntimeSelectionComponent>();
    owner->SetActive(true);

    theme = VornEngine::DataAsset::Create<DaRevadi::ThemeAsset>();
    settings.SetSelectedTheme(theme);
    settings.knownGameObjects = VornEngine::DataAsset::Create<DaRevadi::GameObjectsAsset>();
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
    QvCommon::IOC::Register<DaRevadi::Models::IPlacementModel>(&placement);
    QvCommon::IOC::Register<ITerrainGridTool>(&gridTool);
    init = TerrainEditorTemplates::CreateExtension();
    Hover({16, 0, 16});
  }

  void TearDown() override {
    QvCommon::IOC::Unregister<ITerrainGridTool>(&gridTool);
    QvCommon::IOC::Unregister<DaRevadi::Models::IPlacementModel>(&placement);
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    TopDownFixture::TearDown();
  }

  // A window content of the extension's template at the scene's root.
  TerrainEditor* NewEditor() {
    return VornEngine::Object::Instantiate(TerrainEditorTemplates::CreateContent()->SceneObject())
        ->GetComponent<TerrainEditor>();
  }

  // A tap at the point as the scene window's selection component takes it.
  void TapAt(const VornEngine::Vector3& world) {
    Hover(world);
    selection->SelectGO(false, false, false);
  }
  void Select(std::vector<VornEngine::SceneObject*> objects) {
    editor->Selection()->SetObjects(QvCommon::ObjectArray(objects.begin(), objects.end()));
  }
  VornEngine::Object* Active() const { return editor->Selection()->ActiveObject(); }

  VornEngine::SceneObject* box = nullptr;
  QvCommon::RuntimeSelectionComponent* selection = nullptr;
  DaRevadi::ThemeAsset* theme = nullptr;
  Tavrin::Testing::SettingsComponentDouble settings;
  PlacementDouble placement;
  GridToolDouble gridTool;
  TerrainInit* init = nullptr;
};

}  // namespace Arbelt::QvTerrain::Tests
