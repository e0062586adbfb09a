// The terrain window following the selection, the inspector's terrain block, and the extension: what it registers,
// the terrains it makes, and what it does without the optional services.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/EditorsMap.h"
#include "platform/engine/LogType.h"
#include "platform/reflection/Registry.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/graphics/Texture2D.h"
#include "terrain/TerrainAreaProjector.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainComponentEditor.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainView.h"
#include "terrain/tests/TerrainWindowFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::SceneObject;

// Drives the terrain window, the inspector block and the extension through the editor's real
// paths: selection, pointer, frames and the service container. Results are read back from the
// view, the terrain's heights, the undo stack and the doubles. The fixture's init owns the
// templates the tests copy, so a test that needs other services at start-up destroys it, changes
// the registrations and stores a new extension in init. Services the fixture registered have to be
// registered again when a test ends.
class TerrainWindowTest : public TerrainWindowFixture {
 protected:
  // Copies the window template the current extension holds, so init has to be alive when this is
  // called.
  TerrainView* NewView() {
    return VornEngine::Object::Instantiate(init->m_terrainView.Get())->GetComponent<TerrainView>();
  }
  // Shares the first terrain's data and has no collider, so the two differ only as components and
  // objects.
  SceneObject* SecondTerrain() {
    SceneObject* object = SceneObject::Create("Second");
    object->AddComponent<VornEngine::Terrain>()->SetTerrainData(data);
    return object;
  }
};

// One view goes through all cases in order: the first opens an editor and the second has to take
// it away again.
TEST_F(TerrainWindowTest, TheWindowShowsAnEditorOnlyForOneSelectedTerrain) {
  TerrainView* view = NewView();
  EXPECT_EQ(view->WindowType(), QvCommon::RuntimeWindowType::Custom);
  SceneObject* second = SecondTerrain();
  struct Case {
    std::string selection;
    std::vector<SceneObject*> objects;
    bool shown;
  };
  const std::vector<Case> cases{
      {"the terrain", {terrain->SceneObject()}, true},
      {"nothing", {}, false},
      {"another object", {box}, false},
      {"the terrain and another object", {terrain->SceneObject(), box}, false},
      {"two terrains", {terrain->SceneObject(), second}, false},
  };
  for (const Case& c : cases) {
    Select(c.objects);
    Tick();
    TerrainEditor* shown = view->Editor();
    EXPECT_EQ(shown != nullptr, c.shown) << c.selection;
    // The hidden cases end here, as there is no editor to look into.
    if (!shown) continue;
    EXPECT_EQ(shown->Terrain(), terrain) << c.selection;
    EXPECT_TRUE(shown->SceneObject()->ActiveSelf()) << c.selection;
    EXPECT_EQ(shown->Transform()->Parent(), view->Transform()) << c.selection;
  }
}

// The selection moves while the mouse button is still down, so the editor goes away in the middle
// of a stroke. What was painted up to then must still become an undo step.
TEST_F(TerrainWindowTest, ASelectionChangeMidStrokeLeavesOneUndoStepThatRestoresTheTerrain) {
  // Selecting would otherwise add its own steps, and the check for a single step at the end would
  // count those too.
  editor->Selection()->SetEnableUndo(false);
  Fill(0);
  TerrainView* view = NewView();
  Select({terrain->SceneObject()});
  TerrainEditor* content = view->Editor();
  ASSERT_NE(content, nullptr);
  // The toggles are indexed by the EditorType value. Paint goes on before the projector is asked
  // for, so that the projector belongs to the paint tool.
  content->m_toggles[static_cast<int>(TerrainEditor::EditorType::Paint)]->SetIsOn(true);
  TerrainProjectorBase* projector = content->Projector();
  projector->SetTerrainBrush(std::make_shared<TerrainBrush>());
  projector->SetBrush(opaque);
  projector->SetSize(8);
  projector->SetOpacity(100);
  Hover({16, 0, 16});
  // Clears what the setup recorded. From here on the stroke's step is the only one the stack may
  // hold.
  Undo().Purge();
  Input().PressMouseButton(0);
  // Three frames of 1/30 s with the button held, about 0.1 s of painting.
  Tick(3, 1.0f / 30);
  // Without this guard the final comparison with 0 would also pass if nothing had been painted.
  ASSERT_GT(Height(16, 16), 0) << "the stroke raised the terrain";

  Select({box});
  Tick();
  EXPECT_EQ(view->Editor(), nullptr);
  // The release comes after the editor has gone and must not add a second step.
  Input().ReleaseMouseButton(0);
  Tick();
  ASSERT_TRUE(Undo().CanUndo());
  Undo().Undo();
  EXPECT_FLOAT_EQ(Height(16, 16), 0);
  EXPECT_FALSE(Undo().CanUndo()) << "one step for the stroke";
}

TEST_F(TerrainWindowTest, TheInspectorBlockEmbedsTheWindowForOneTerrainAndShowsTheNoticeForMore) {
  auto* block =
      VornEngine::Object::Instantiate(init->m_terrainComponentEditor.Get())->GetComponent<TerrainComponentEditor>();
  // A block without components removes itself on its first frame.
  block->SetComponents({Reflection::Value(terrain)});
  // The first frame runs with the components already set, so the block stays.
  Tick();
  TerrainEditor* embedded = block->m_terrainEditor.Get();
  EXPECT_TRUE(embedded->SceneObject()->ActiveSelf());
  EXPECT_EQ(embedded->Terrain(), terrain);
  EXPECT_FALSE(block->m_multiComponentEditingProhibited->ActiveSelf());
  // Checked first because a missing icon would let the next comparison pass with null on both
  // sides.
  ASSERT_NE(theme->GetIcon(TerrainComponentEditor::kIconName), nullptr) << "the extension adds the icon";
  EXPECT_EQ(block->m_iconImage->Sprite(), theme->GetIcon(TerrainComponentEditor::kIconName));
  EXPECT_TRUE(block->m_iconImage->Transform()->Parent()->SceneObject()->ActiveSelf());

  SceneObject* second = SecondTerrain();
  block->SetComponents({Reflection::Value(terrain), Reflection::Value(second->GetComponent<VornEngine::Terrain>())});
  // Read without a frame in between: SetComponents itself switches from the editor to the notice.
  // The embedded editor is only deactivated, so the pointer taken above still holds.
  EXPECT_FALSE(embedded->SceneObject()->ActiveSelf());
  EXPECT_TRUE(block->m_multiComponentEditingProhibited->ActiveSelf());
}

// Two ways to a terrain are held to the same defaults, but only CreateTerrain goes through the
// placement service.
TEST_F(TerrainWindowTest, TheCreateMenuEntryAndCreateTerrainAddADefaultTerrainWithItsColliderAndSelectIt) {
  const std::vector<std::string> paths = settings.knownGameObjects->MenuPath();
  ASSERT_NE(std::find(paths.begin(), paths.end(), TerrainInit::kMenuPath), paths.end());
  SceneObject* fromMenu = settings.knownGameObjects->Instantiate(TerrainInit::kMenuPath);
  VornEngine::Terrain* created = TerrainInit::CreateTerrain();
  for (SceneObject* object : {fromMenu, created->SceneObject()}) {
    auto* made = object->GetComponent<VornEngine::Terrain>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TerrainData()->Size(), VornEngine::Vector3(400, 128, 400));
    EXPECT_EQ(made->TerrainData()->HeightmapResolution(), 1026);
    // Terrain and collider must share one data object, so that edited heights are also the ones
    // that get hit.
    EXPECT_EQ(object->GetComponent<VornEngine::TerrainCollider>()->TerrainData(), made->TerrainData());
    EXPECT_FALSE(object->IsStatic());
  }
  // Exactly one entry although two terrains were made: instantiating from the menu asset places
  // nothing by itself.
  ASSERT_EQ(placement.added.size(), 1u);
  EXPECT_EQ(placement.added[0].object, created->SceneObject());
  EXPECT_TRUE(placement.added[0].select);
  EXPECT_EQ(Active(), created->SceneObject());
}

TEST_F(TerrainWindowTest, TheExtensionRegistersTheWindowAndTheBlockButKeepsAnEarlierMapping) {
  // The extension from SetUp started without a window manager or a map. It goes at once, not at
  // the end of the frame, as its successor starts in this same frame.
  VornEngine::Object::DestroyImmediate(init->SceneObject());
  QvCommon::Testing::RecordingWindowManager windows;
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  SceneObject* host = SceneObject::Create("EditorsMap");
  auto* map = host->AddComponent<DaRevadi::EditorsMap>();
  const Reflection::TypeInfo& terrainType = *Reflection::Registry::Find(typeid(VornEngine::Terrain));
  init = TerrainEditorTemplates::CreateExtension();
  EXPECT_EQ(windows.registered, std::vector<std::string>{TerrainInit::kWindowTypeName});
  EXPECT_TRUE(TerrainInit::CanOpenTerrainEditor()) << "the Window menu's entry is live";
  EXPECT_EQ(map->GetObjectEditor(terrainType, true), init->m_terrainComponentEditor.Get());

  VornEngine::Object::DestroyImmediate(init->SceneObject());
  SceneObject* earlier = SceneObject::CreateTemplate("EarlierEditor");
  // Takes out the mapping made above, so that the earlier editor is the one the next extension
  // finds.
  map->RemoveMapping(terrainType);
  map->AddMapping(terrainType, *earlier, true, false);
  init = TerrainEditorTemplates::CreateExtension();
  EXPECT_EQ(map->GetObjectEditor(terrainType, true), earlier);
  // The window manager is a local, so the container must let go of it before the test returns.
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
}

TEST_F(TerrainWindowTest, WithoutOptionalServicesTheExtensionSkipsTheirStepsAndStillServesProjectors) {
  VornEngine::Object::DestroyImmediate(init->SceneObject());
  // Resolving gives null here, which shows that the extension takes its registration along when
  // destroyed.
  EXPECT_EQ(QvCommon::IOC::Resolve<TerrainProjectorBase>(), nullptr) << "the fallback goes with the extension";
  QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
  QvCommon::IOC::Unregister<DaRevadi::Models::IPlacementModel>(&placement);
  init = TerrainEditorTemplates::CreateExtension();
  // Gives the new extension a frame, so that errors or warnings from its first update are counted
  // too.
  Tick();
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 0);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 0);
  TerrainProjectorBase* first = QvCommon::IOC::Resolve<TerrainProjectorBase>();
  // Unlike the area projector, which is shared, this fallback works as a factory: two requests
  // give two objects.
  TerrainProjectorBase* second = QvCommon::IOC::Resolve<TerrainProjectorBase>();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second) << "a new projector per request";
  EXPECT_NE(QvCommon::IOC::Resolve<ITerrainAreaProjector>(), nullptr) << "made in code, no template needed";
  EXPECT_FALSE(TerrainInit::CanOpenTerrainEditor()) << "no window manager";
  VornEngine::Terrain* created = TerrainInit::CreateTerrain();
  ASSERT_NE(created, nullptr) << "made without a placement service, just not placed";
  // The double is still alive, only unregistered, so a stray call to it would show up in its list.
  EXPECT_TRUE(placement.added.empty());
  // The fixture unregisters them again.
  QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  QvCommon::IOC::Register<DaRevadi::Models::IPlacementModel>(&placement);
}

// The area tool destroys the projector when it goes off and may come on again within the same frame: the extension
// must then hand out a new projector, not the one about to go.
TEST_F(TerrainWindowTest, TheAreaProjectorIsSharedUntilDestroyedAndMadeAgainAfter) {
  ITerrainAreaProjector* projector = QvCommon::IOC::Resolve<ITerrainAreaProjector>();
  ASSERT_NE(projector, nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<ITerrainAreaProjector>(), projector) << "one projector for every request";

  VornEngine::Texture2D* brush = VornEngine::Texture2D::Create(4, 4);
  projector->SetBrush(brush);
  projector->SetBrushOpacity(0.25f);
  projector->SetPosition({3, 4, 5});
  projector->SetScale({6, 99, 8});
  // The interface hides the transform, so the cast gets at the component to check how the scale is
  // stored.
  auto* component = dynamic_cast<TerrainAreaProjector*>(projector);
  ASSERT_NE(component, nullptr);
  const VornEngine::Vector3 local = component->Transform()->LocalScale();
  // The value (6, 99, 8) is stored as local (6, 8, 1000): x stays x, z becomes local y, and the 99
  // is dropped in favour of the depth already there. Scale() swaps the axes back and gives (6,
  // 1000, 8).
  EXPECT_EQ(local, VornEngine::Vector3(6, 8, 1000)) << "footprint in local x and y, the depth kept, value y ignored";
  EXPECT_EQ(projector->Scale(), VornEngine::Vector3(6, 1000, 8));
  EXPECT_EQ(projector->Position(), VornEngine::Vector3(3, 4, 5));
  EXPECT_EQ(projector->Brush(), brush);
  EXPECT_FLOAT_EQ(projector->BrushOpacity(), 0.25f);

  projector->Destroy();
  // Asked for in the same frame as Destroy, while the old object still exists.
  ITerrainAreaProjector* next = QvCommon::IOC::Resolve<ITerrainAreaProjector>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, projector) << "a projector queued for destruction is not handed out again";
  // The old component is still valid until the frame ends, so a reference can be taken now and
  // watched turning false.
  VornEngine::Ref<TerrainAreaProjector> old = component;
  Tick();
  EXPECT_FALSE(old) << "the old one went at the end of the frame";
  // The late end of the old projector must not make the extension forget the new one.
  EXPECT_EQ(QvCommon::IOC::Resolve<ITerrainAreaProjector>(), next);
  VornEngine::Object::DestroyImmediate(brush);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
