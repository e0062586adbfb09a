// Sound gizmos: the maximum and minimum spheres of a sound source or reverb zone, their companion, drags that stop
// at 0, and one undo step per drag.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/IRuntimeUndo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/AudioReverbZone.h"
#include "platform/graphics/AudioSource.h"
#include "scene_view/AudioReverbZoneGizmo.h"
#include "scene_view/AudioSourceGizmo.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::AudioReverbZone;
using VornEngine::AudioSource;
using VornEngine::Color;
using VornEngine::LogType;
using VornEngine::Vector3;

class AudioSourceGizmoTest : public GizmoTest {
 protected:
  // The orthographic camera straight in front of the point: a drag plane through it faces the camera exactly, so
  // pointer movement maps one to one onto world x and y.
  void LookAt(const Vector3& point) const { camera->Transform()->SetPosition({point.x, point.y, -10}); }

  static AudioSource* MakeSource(float minDistance, float maxDistance) {
    auto* source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    return source;
  }

  static void ExpectAudioColors(const BaseGizmo& gizmo) {
    EXPECT_EQ(gizmo.LineColor, (Color{0.375f, 0.75f, 1, 0.5f}));
    EXPECT_EQ(gizmo.HandlesColor, (Color{0.375f, 0.75f, 1, 0.5f}));
    EXPECT_EQ(gizmo.SelectionColor, (Color{1, 1, 0, 1}));
  }

  // Drags the sphere's top handle from its radius to the height, then undoes the drag.
  void DragTopAndUndo(float radius, float height, const std::function<void()>& checkDragged) {
    LookAt({0, radius, 0});
    Tick();
    Drag({0, radius, 0}, {{0, height, 0}});
    checkDragged();
    IRuntimeUndo& undo = *editor->Undo();
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_FALSE(undo.CanUndo()) << "the drag was one step";
  }
};

TEST_F(AudioSourceGizmoTest, TheInspectorsGizmoAddsAMinimumCompanionAndTakesItAlong) {
  AudioSource* source = MakeSource(1, 3);
  auto* gizmo = source->SceneObject()->AddComponent<AudioSourceGizmo>();
  gizmo->SetWindow(sceneWindow);
  gizmo->Reset();
  gizmo->SelectionMargin = 14;
  gizmo->EnableUndo = false;
  Tick();
  // The companion is added on the gizmo's first frame and finds its source on its own.
  Tick();

  AudioSourceGizmo* companion = gizmo->Companion();
  ASSERT_NE(companion, nullptr);
  EXPECT_TRUE(gizmo->IsMax());
  EXPECT_FALSE(companion->IsMax());
  EXPECT_EQ(gizmo->Radius(), 3);
  EXPECT_EQ(companion->Radius(), 1);
  EXPECT_EQ(gizmo->Center(), Vector3::zero);
  ExpectAudioColors(*gizmo);
  ExpectAudioColors(*companion);
  EXPECT_EQ(companion->SelectionMargin, 14);
  EXPECT_FALSE(companion->EnableUndo);
  EXPECT_EQ(companion->Window(), sceneWindow);
  EXPECT_EQ(source->SceneObject()->GetComponents<AudioSourceGizmo>().size(), 2u) << "the companion makes no third";

  VornEngine::Ref<AudioSourceGizmo> companionRef(companion);
  VornEngine::Object::Destroy(gizmo);
  Tick();
  EXPECT_FALSE(companionRef);
}

TEST_F(AudioSourceGizmoTest, DragsStopAtZeroAndUndoAsOneStep) {
  AudioSource* source = MakeSource(1, 3);
  AddGizmo<AudioSourceGizmo>(source->SceneObject());

  DragTopAndUndo(3, -1.5f, [&] {
    EXPECT_EQ(source->MaxDistance(), 0);
    EXPECT_EQ(source->MinDistance(), 1);
  });
  EXPECT_EQ(source->MaxDistance(), 3);

  DragTopAndUndo(1, 2.5f, [&] {
    EXPECT_NEAR(source->MinDistance(), 2.5f, 1e-3f) << "the companion edits the minimum";
    EXPECT_EQ(source->MaxDistance(), 3);
  });
  EXPECT_EQ(source->MinDistance(), 1);
}

TEST_F(AudioSourceGizmoTest, AMissingSourceIsReportedAndReadsZero) {
  auto* gizmo = AddGizmo<AudioSourceGizmo>(SceneObject::Create("Silent"));
  Tick();
  ExpectLog(LogType::Error, "Set AudioSource");
  ExpectLog(LogType::Error, "Set AudioSource");  // the companion's
  gizmo->SetRadius(4);
  EXPECT_EQ(gizmo->Radius(), 0);
  ASSERT_NE(gizmo->Companion(), nullptr);
  EXPECT_EQ(gizmo->Companion()->Radius(), 0);
}

TEST_F(AudioSourceGizmoTest, ReverbZonesPairAtCreation) {
  auto* zone = SceneObject::Create("Reverb")->AddComponent<AudioReverbZone>();
  auto* gizmo = AddGizmo<AudioReverbZoneGizmo>(zone->SceneObject());
  std::vector<AudioReverbZoneGizmo*> pair = zone->SceneObject()->GetComponents<AudioReverbZoneGizmo>();
  ASSERT_EQ(pair.size(), 2u);
  ASSERT_EQ(pair[0], gizmo);
  EXPECT_TRUE(gizmo->IsMax());
  EXPECT_FALSE(pair[1]->IsMax());
  EXPECT_EQ(gizmo->Radius(), 15);
  EXPECT_EQ(pair[1]->Radius(), 10);
  ExpectAudioColors(*gizmo);

  DragTopAndUndo(15, 12, [&] {
    EXPECT_NEAR(zone->MaxDistance(), 12, 1e-3f);
    EXPECT_EQ(zone->MinDistance(), 10);
  });
  EXPECT_EQ(zone->MaxDistance(), 15);

  AddGizmo<AudioReverbZoneGizmo>(SceneObject::Create("No zone"));
  ExpectLog(LogType::Error, "Set AudioReverbZone");
  ExpectLog(LogType::Error, "Set AudioReverbZone");
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
