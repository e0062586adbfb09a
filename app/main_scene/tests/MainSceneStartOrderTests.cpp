// The order in which the editing scene's components start and run, read from the engine's own scheduling: the touch
// library first, the framework's editor runtime, modelling tool, input and scene components next, and then the
// application's components in a fixed order, although the builder creates the document service before the editor.

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_scene/MainScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneManager.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

// The groups in the order they must run in, each with the types of "Main" that belong to it. Within a group the
// order is free (the framework's components keep their own priority and so run in creation order).
struct Group {
  const char* name;
  std::vector<std::string_view> types;
};

const Group kGroups[] = {
    {"the touch library", {"Arbelt.QvCommon.Tapwell"}},
    {"the framework",
     {"Arbelt.QvCommon.QvEBase", "Arbelt.DeDudaziv.PlykitTool", "Arbelt.DeDudaziv.MaterialPaletteManager",
      "Arbelt.QvCommon.RuntimeUndoInput", "Arbelt.QvHandles.MobileSceneInputCustom",
      "Arbelt.QvHandles.RuntimeSceneComponent"}},
    {"the document service", {"Tavrin.StateSaver"}},
    {"the file handler", {"Tavrin.MyNativeFileHandler"}},
    {"the screen's managers", {"Tavrin.UIModalManager", "Tavrin.UIModalShapeManager"}},
    {"the controller", {"Tavrin.PlykitCustom"}},
    {"the shell", {"Arbelt.QvHandles.Demo.SimpleEditor"}},
    {"the frame rate and layout",
     {"Tavrin.DynamicTargetFrames", "Tavrin.TargetFrames", "Tavrin.AutoAdjustCameraPlanes", "Tavrin.CanvasHelper",
      "Tavrin.UIDeviceResize", "Tavrin.OrientationLayout"}},
    {"the settings panels", {"Tavrin.UIRenderSettings", "Tavrin.UIMaterialSettings", "Tavrin.UIPaintSettings"}},
    {"the touch circles", {"Tavrin.TouchCircleDrawer"}},
};

constexpr int kNotListed = -1;

int GroupOf(std::string_view type) {
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    for (std::string_view listed : kGroups[g].types) {
      if (listed == type) return static_cast<int>(g);
    }
  }
  return kNotListed;
}

// One step the engine ran: which phase, which type, which object.
struct Call {
  VornEngine::Hook phase;
  std::string type;
  std::string object;
};

const char* PhaseName(VornEngine::Hook phase) {
  switch (phase) {
    case VornEngine::Hook::FirstFrame:
      return "first frame";
    case VornEngine::Hook::FixedStep:
      return "fixed step";
    case VornEngine::Hook::Update:
      return "update";
    case VornEngine::Hook::LateUpdate:
      return "late update";
  }
  return "?";
}

class MainSceneStartOrderTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(2400, 1080, 400);
    frames.emplace_back();  // whatever runs before the first frame
    Engine().World().SetStepObserver([this](VornEngine::Hook phase, const VornEngine::Component& component) {
      frames.back().push_back({phase, component.TypeInfo().fullName, component.SceneObject()->Name()});
    });
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
  }
  void TearDown() override {
    Engine().World().SetStepObserver({});
    EngineTest::TearDown();
  }
  // One frame, its steps journaled on their own.
  void TickJournaled() {
    frames.emplace_back();
    Tick();
  }

  std::vector<std::vector<Call>> frames;
};

TEST_F(MainSceneStartOrderTest, EveryPhaseRunsTheGroupsInOrder) {
  for (int i = 0; i < 5; ++i) TickJournaled();

  std::set<std::string> seen;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    // Per phase of the frame, the last group that ran and the call that ran it.
    const VornEngine::Hook phases[] = {VornEngine::Hook::FirstFrame, VornEngine::Hook::Update,
                                       VornEngine::Hook::LateUpdate};
    for (VornEngine::Hook phase : phases) {
      int last = kNotListed;
      const Call* lastCall = nullptr;
      for (const Call& call : frames[f]) {
        const int group = GroupOf(call.type);
        if (call.phase != phase || group == kNotListed) continue;
        seen.insert(call.type);
        EXPECT_GE(group, last) << "frame " << f << ", " << PhaseName(phase) << ": " << call.type << " on \""
                               << call.object << "\" (" << kGroups[group].name << ") ran after " << lastCall->type
                               << " (" << kGroups[last].name << ")";
        if (group > last) {
          last = group;
          lastCall = &call;
        }
      }
    }
  }
  // Every listed type is a component of "Main" with a step of its own, so a misspelt name cannot pass unchecked.
  for (const Group& group : kGroups) {
    for (std::string_view type : group.types) EXPECT_EQ(seen.count(std::string(type)), 1u) << type << " never ran";
  }
}

// The scene window's touch input runs before the scene component, in the same priority, by the builder's creation
// order: the scene component then finds a driver and adds no desktop one.
TEST_F(MainSceneStartOrderTest, TheTouchInputRunsBeforeTheSceneComponent) {
  for (int i = 0; i < 3; ++i) TickJournaled();
  int input = -1, scene = -1, index = 0;
  for (const std::vector<Call>& frame : frames) {
    for (const Call& call : frame) {
      if (call.phase != VornEngine::Hook::FirstFrame) continue;
      if (call.type == "Arbelt.QvHandles.MobileSceneInputCustom" && input < 0) input = index;
      if (call.type == "Arbelt.QvHandles.RuntimeSceneComponent" && scene < 0) scene = index;
      ++index;
    }
  }
  ASSERT_GE(input, 0);
  ASSERT_GE(scene, 0);
  EXPECT_LT(input, scene);
}

}  // namespace
}  // namespace Tavrin
