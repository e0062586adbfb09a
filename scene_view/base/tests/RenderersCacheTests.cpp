// What adding a renderer to a cache switches off, and what removing it gives back.

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "scene_view/base/RenderersCache.h"
#include "scene_view/base/tests/SceneViewBaseTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

using RenderersCacheTest = SceneViewBaseTest;

// Checks how a RenderersCache changes renderers when they are added and what it puts back when
// they are removed. Adding without force disables a renderer, so that it is drawn only through
// command buffers, and remembers its state for Remove. Adding with force leaves the enabled state
// alone both ways. Clear only forgets the entries and restores nothing.
TEST_F(RenderersCacheTest, AddAndRemoveSwitchRenderersAsForced) {
  struct Case {
    const char* name;
    bool enabledBefore;
    bool forceRender;
    bool enabledWhileCached;
    bool enabledAfterRemove;
  };
  const Case cases[] = {
      {"drawn only by buffers, restored", true, false, false, true},
      {"already disabled, stays disabled", false, false, false, false},
      {"forced: keeps rendering, nothing restored", true, true, true, true},
      {"forced while disabled: nothing restored", false, true, false, false},
  };
  auto* cache = SceneObject::Create("Cache")->AddComponent<RenderersCache>();
  // All rows share one cache, so each must leave it empty; the size check of 1 in the next row
  // relies on it.
  for (const Case& c : cases) {
    auto* renderer = SceneObject::Create(c.name)->AddComponent<MeshRenderer>();
    renderer->SetEnabled(c.enabledBefore);
    cache->Add(renderer, c.forceRender, false);
    ASSERT_EQ(cache->Renderers().size(), 1u) << c.name;
    EXPECT_EQ(renderer->Enabled(), c.enabledWhileCached) << c.name;
    // Flipping the state while the renderer is cached would expose a Remove that writes the old
    // value back. A forced row that began enabled must end disabled, and the other way round.
    if (c.forceRender) renderer->SetEnabled(!c.enabledBefore);  // whatever happens meanwhile is not undone
    cache->Remove(renderer);
    EXPECT_TRUE(cache->IsEmpty()) << c.name;
    EXPECT_EQ(renderer->Enabled(), c.forceRender ? !c.enabledBefore : c.enabledAfterRemove) << c.name;
  }
}

TEST_F(RenderersCacheTest, ForcedOffRendererIsNotCachedUnlessForced) {
  auto* cache = SceneObject::Create("Cache")->AddComponent<RenderersCache>();
  auto* renderer = SceneObject::Create("Off")->AddComponent<MeshRenderer>();
  // Such a renderer is passed over and its enabled state stays as it was. Forcing takes it in all
  // the same, here through the overload for several renderers.
  renderer->SetForceRenderingOff(true);
  cache->Add(renderer, false, false);
  EXPECT_TRUE(cache->IsEmpty());
  EXPECT_TRUE(renderer->Enabled());
  cache->Add(std::vector<Renderer*>{renderer}, true, false);
  EXPECT_EQ(cache->Renderers().size(), 1u);
}

TEST_F(RenderersCacheTest, SkinnedFlagIsRestoredOnRemoveButNotOnClear) {
  auto* cache = SceneObject::Create("Cache")->AddComponent<RenderersCache>();
  auto* first = SceneObject::Create("First")->AddComponent<SkinnedMeshRenderer>();
  auto* second = SceneObject::Create("Second")->AddComponent<SkinnedMeshRenderer>();
  // The last argument turns on matrix recalculation per render for skinned renderers, a second
  // state that Remove has to give back besides the enabled flag.
  cache->Add(std::vector<Renderer*>{first, second}, false, true);
  EXPECT_TRUE(first->ForceMatrixRecalculationPerRender());
  EXPECT_FALSE(first->Enabled());

  // Takes out only the first renderer, so the second is still held when Clear runs and the two
  // ways out can be compared.
  cache->Remove(std::vector<Renderer*>{first});
  EXPECT_FALSE(first->ForceMatrixRecalculationPerRender());
  EXPECT_TRUE(first->Enabled());

  // The remembered state goes with the entry. The second renderer stays disabled with its flag on,
  // and the later Remove has nothing left to restore it from.
  cache->Clear();
  EXPECT_TRUE(cache->IsEmpty());
  EXPECT_TRUE(second->ForceMatrixRecalculationPerRender());
  EXPECT_FALSE(second->Enabled());
  cache->Remove(second);  // no longer held: ignored
  EXPECT_FALSE(second->Enabled());
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
