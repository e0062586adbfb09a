// A modelled object's display modifiers: its mirror copies per flag combination, how the change signal refreshes,
// rebuilds or removes them, and visibility and shadows, also as a loaded document sets them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Vector3;

// Builds small modelled objects, sets their mirror flags and checks the copies, renderers and
// colliders that the modifier keeps in step. The first frame takes the object's parts and the
// second makes the copies, so tests that look at copies call Settle first. After that, copies
// change when the static StateChanged is set and a frame runs, or a frame after
// SetValuesNextFrame. Because that signal is shared by every modifier, SetUp clears it before each
// test.
struct Flags {
  bool x, y, z;
};

class PKMeshModifierTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The flag is static and survives from test to test. The reflection test at the end leaves it
    // true, which would make the next test's copies refresh or rebuild unasked.
    PKMeshModifier::StateChanged = false;
  }

  static VornEngine::Mesh* Triangle(const char* name) {
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetName(name);
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
  }
  static VornEngine::Material* NewMaterial() {
    return VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  }

  // An editable object as the mesh leaves it: what it draws, and a collider mesh of its own for picking.
  PKMeshModifier* NewObject(Flags flags, bool withCollider = true) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Wall");
    // Away from the origin, so a copy placed in world space instead of relative to its parent
    // would not end up with a zero local position.
    object->Transform()->SetPosition({3, 0, 0});
    // The drawn and the picked mesh are separate objects, so a test can tell which of the two a
    // copy shows.
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(Triangle("drawn"));
    auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
    // Two materials, so a copy that took over only the first would fail the comparison of the
    // lists.
    renderer->SetSharedMaterials({NewMaterial(), NewMaterial()});
    if (withCollider) object->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(Triangle("picked"));
    auto* modifier = object->AddComponent<PKMeshModifier>();
    // Set before the first frame, so the first copies are already built from these flags.
    modifier->MirrorX = flags.x;
    modifier->MirrorY = flags.y;
    modifier->MirrorZ = flags.z;
    return modifier;
  }
  // The first frame takes the object's parts; the copies come one frame later.
  void Settle() { Tick(2, 1.0f / 30.0f); }

  static std::vector<std::string> ChildNames(const PKMeshModifier& modifier) {
    std::vector<std::string> names;
    VornEngine::Transform* transform = modifier.Transform();
    // Children are listed in the order they were added, so comparing the names also checks the
    // order in which the copies were made.
    for (int i = 0; i < transform->ChildCount(); ++i) names.push_back(transform->GetChild(i)->SceneObject()->Name());
    return names;
  }
  static VornEngine::Mesh* ShownMesh(const VornEngine::SceneObject& copy) {
    return copy.GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  }
};

TEST_F(PKMeshModifierTest, EachMirroredSignCombinationGetsOneScaledCopyInNestedOrder) {
  struct Case {
    const char* name;
    Flags flags;
    std::vector<std::string> suffixes;
  };
  // Each set flag lets its axis take 1 and then -1; x is the outer loop and z the inner one, and
  // the combination without a -1 is the object itself. So n flags give 2^n - 1 copies: 3 for x and
  // z, 7 for all three, none without flags.
  const Case cases[] = {
      {"x", {true, false, false}, {"-1,1,1"}},
      {"y", {false, true, false}, {"1,-1,1"}},
      {"z", {false, false, true}, {"1,1,-1"}},
      {"x and z", {true, false, true}, {"1,1,-1", "-1,1,1", "-1,1,-1"}},
      {"all", {true, true, true}, {"1,1,-1", "1,-1,1", "1,-1,-1", "-1,1,1", "-1,1,-1", "-1,-1,1", "-1,-1,-1"}},
      {"none", {false, false, false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PKMeshModifier* modifier = NewObject(c.flags);
    // Turned off on the original so that the copies' shadow settings, checked at the end of the
    // loop, can be told from inherited ones.
    modifier->SetCastShadows(false);
    modifier->SetReceiveShadows(false);
    Settle();
    // The count includes the original: x and z give three copies and a count of 4, and no flags
    // give 1.
    EXPECT_EQ(modifier->MirrorCount(), static_cast<int>(c.suffixes.size()) + 1);
    std::vector<std::string> names;
    for (const std::string& suffix : c.suffixes) names.push_back("MirrorObject:" + suffix);
    ASSERT_EQ(ChildNames(*modifier), names);
    // The three lists run in parallel, one entry per copy at the same index. The sizes are
    // asserted first because the loop below indexes all of them.
    ASSERT_EQ(modifier->mirrorObjects.size(), names.size());
    ASSERT_EQ(modifier->mirrorRenderers.size(), names.size());
    ASSERT_EQ(modifier->mirrorFilters.size(), names.size());
    auto* collider = modifier->GetComponent<VornEngine::MeshCollider>();
    auto* renderer = modifier->GetComponent<VornEngine::MeshRenderer>();
    for (std::size_t i = 0; i < names.size(); ++i) {
      VornEngine::SceneObject* copy = modifier->mirrorObjects[i].Get();
      ASSERT_EQ(copy, modifier->Transform()->GetChild(static_cast<int>(i))->SceneObject());
      int sx = 0, sy = 0, sz = 0;
      // Reads the expected scale back out of the name, so "-1,1,-1" must belong to a copy scaled
      // by (-1, 1, -1).
      ASSERT_EQ(std::sscanf(c.suffixes[i].c_str(), "%d,%d,%d", &sx, &sy, &sz), 3);
      EXPECT_EQ(copy->Transform()->LocalScale(), Vector3(sx, sy, sz));
      EXPECT_EQ(copy->Transform()->LocalPosition(), Vector3::zero);
      EXPECT_EQ(copy->Transform()->LocalRotation(), VornEngine::Quaternion::identity);
      // A newly built copy takes the collider's mesh when there is one. A refresh, in the next
      // test, takes the rendered mesh instead.
      EXPECT_EQ(ShownMesh(*copy), collider->SharedMesh());
      EXPECT_EQ(modifier->mirrorFilters[i].Get(), copy->GetComponent<VornEngine::MeshFilter>());
      VornEngine::MeshRenderer* copyRenderer = modifier->mirrorRenderers[i].Get();
      ASSERT_EQ(copyRenderer, copy->GetComponent<VornEngine::MeshRenderer>());
      EXPECT_EQ(copyRenderer->SharedMaterials(), renderer->SharedMaterials());
      EXPECT_EQ(copyRenderer->ShadowCastingMode(), VornEngine::ShadowCastingMode::On) << "the copy's own default";
      EXPECT_TRUE(copyRenderer->ReceiveShadows());
    }
  }
}

TEST_F(PKMeshModifierTest, TheSignalRefreshesCopiesInPlaceRebuildsThemOnAFlagChangeAndIsClearedAfterTheFrame) {
  PKMeshModifier* first = NewObject({true, false, false});
  // A second modifier shows that the first one to see the signal does not use it up for the
  // others.
  PKMeshModifier* second = NewObject({false, false, true});
  Settle();
  // A reference and not a plain pointer, because it reads as false once the copy is destroyed;
  // that is how the rebuild is recognized further down.
  const VornEngine::Ref<VornEngine::SceneObject> copy = first->mirrorObjects.at(0);
  // Position and scale are both disturbed to separate what a refresh restores from what it leaves:
  // the position goes back to zero, the scale stays.
  copy->Transform()->SetLocalPosition({1, 1, 1});
  copy->Transform()->SetLocalScale({5, 5, 5});

  // An edit: new mesh and materials, flags as they were.
  VornEngine::Mesh* edited = Triangle("edited");
  first->GetComponent<VornEngine::MeshFilter>()->SetSharedMesh(edited);
  // One material in place of two, so the copy's list has to shrink as well and not just have its
  // entries overwritten.
  const std::vector<VornEngine::Material*> materials{NewMaterial()};
  first->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(materials);
  second->GetComponent<VornEngine::MeshFilter>()->SetSharedMesh(edited);
  PKMeshModifier::StateChanged = true;
  Tick();
  // Cleared within the same Tick, but only after both modifiers have reacted, as the check on the
  // second one's mesh shows.
  EXPECT_FALSE(PKMeshModifier::StateChanged);
  ASSERT_EQ(first->mirrorObjects.size(), 1u);
  EXPECT_EQ(first->mirrorObjects[0], copy) << "refreshed, not made again";
  EXPECT_EQ(ChildNames(*first).size(), 1u);
  EXPECT_EQ(copy->Transform()->LocalPosition(), Vector3::zero);
  EXPECT_EQ(copy->Transform()->LocalScale(), Vector3(5, 5, 5)) << "a refresh leaves the scale alone";
  EXPECT_EQ(ShownMesh(*copy), edited) << "the rendered mesh";
  EXPECT_EQ(first->mirrorRenderers[0]->SharedMaterials(), materials);
  EXPECT_EQ(ShownMesh(*second->mirrorObjects.at(0)), edited) << "every modifier saw the signal";

  // Without the signal a flag change waits.
  first->MirrorY = true;
  Tick();
  EXPECT_EQ(first->mirrorObjects.size(), 1u);

  PKMeshModifier::StateChanged = true;
  Tick();
  // A changed flag combination destroys the old copies and makes new ones, even for a sign
  // combination that existed before. Code holding on to a copy must expect to lose it here.
  EXPECT_FALSE(copy) << "rebuilt";
  EXPECT_EQ(ChildNames(*first),
            (std::vector<std::string>{"MirrorObject:1,-1,1", "MirrorObject:-1,1,1", "MirrorObject:-1,-1,1"}));

  // With no axis left the signal removes the copies and builds none. They leave the child list in
  // that same Tick.
  first->MirrorX = first->MirrorY = false;
  PKMeshModifier::StateChanged = true;
  Tick();
  EXPECT_TRUE(first->mirrorObjects.empty());
  EXPECT_TRUE(ChildNames(*first).empty()) << "removed in the frame of the signal";
  EXPECT_FALSE(PKMeshModifier::StateChanged);
}

TEST_F(PKMeshModifierTest, HidingTurnsOffTheRendererTheColliderAndTheCopies) {
  PKMeshModifier* modifier = NewObject({true, true, false});
  Settle();
  auto* renderer = modifier->GetComponent<VornEngine::MeshRenderer>();
  auto* collider = modifier->GetComponent<VornEngine::MeshCollider>();
  modifier->SetVisible(false);
  EXPECT_FALSE(modifier->GetVisible());
  EXPECT_FALSE(renderer->Enabled());
  EXPECT_FALSE(collider->Enabled()) << "a hidden object cannot be picked";
  for (const auto& copy : modifier->mirrorRenderers) EXPECT_FALSE(copy->Enabled());

  // Copies made while hidden stay hidden.
  modifier->MirrorZ = true;
  PKMeshModifier::StateChanged = true;
  Tick();
  // The third flag takes the count from 3 to 7, so the copies are new ones and must take the
  // hidden state from the modifier.
  ASSERT_EQ(modifier->mirrorRenderers.size(), 7u);
  for (const auto& copy : modifier->mirrorRenderers) EXPECT_FALSE(copy->Enabled());

  modifier->SetVisible(true);
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_TRUE(collider->Enabled());
  for (const auto& copy : modifier->mirrorRenderers) EXPECT_TRUE(copy->Enabled());
}

TEST_F(PKMeshModifierTest, ShadowSettersDriveTheRendererTwoSidedOrOff) {
  PKMeshModifier* modifier = NewObject({false, false, false});
  // No frame has run yet, so the setters must reach the renderer before the modifier has taken its
  // parts in the first frame.
  auto* renderer = modifier->GetComponent<VornEngine::MeshRenderer>();
  EXPECT_TRUE(modifier->GetCastShadows());
  EXPECT_TRUE(modifier->GetReceiveShadows());
  modifier->SetCastShadows(false);
  modifier->SetReceiveShadows(false);
  EXPECT_EQ(renderer->ShadowCastingMode(), VornEngine::ShadowCastingMode::Off);
  EXPECT_FALSE(renderer->ReceiveShadows());
  EXPECT_FALSE(modifier->GetCastShadows());
  EXPECT_FALSE(modifier->GetReceiveShadows());
  modifier->SetCastShadows(true);
  modifier->SetReceiveShadows(true);
  // True stands for TwoSided and not for On, which is what a copy's own renderer starts with.
  EXPECT_EQ(renderer->ShadowCastingMode(), VornEngine::ShadowCastingMode::TwoSided);
  EXPECT_TRUE(renderer->ReceiveShadows());
}

TEST_F(PKMeshModifierTest, LoadedValuesApplyAtOnceAndTheColliderAndCopiesFollowNextFrame) {
  // A modifier already running, as when a document is merged into the open screen.
  PKMeshModifier* modifier = NewObject({false, false, false});
  Settle();
  auto* renderer = modifier->GetComponent<VornEngine::MeshRenderer>();
  auto* collider = modifier->GetComponent<VornEngine::MeshCollider>();

  // The first three arguments turn off visibility and both kinds of shadow, the fourth turns on
  // MirrorX. The fields and the renderer change inside the call; the collider and the copies wait
  // for the next frame.
  modifier->SetValuesNextFrame(false, false, false, true, false, false);
  EXPECT_FALSE(modifier->visible);
  EXPECT_FALSE(modifier->castShadows);
  EXPECT_FALSE(modifier->receiveShadows);
  EXPECT_TRUE(modifier->MirrorX);
  EXPECT_FALSE(renderer->Enabled());
  EXPECT_FALSE(renderer->ReceiveShadows());
  EXPECT_EQ(renderer->ShadowCastingMode(), VornEngine::ShadowCastingMode::Off);
  EXPECT_TRUE(collider->Enabled()) << "not before the next frame";
  EXPECT_TRUE(modifier->mirrorObjects.empty());

  Tick();
  EXPECT_FALSE(collider->Enabled());
  EXPECT_EQ(ChildNames(*modifier), std::vector<std::string>{"MirrorObject:-1,1,1"}) << "no change signal needed";
  // The copy is built after the object was hidden, so it has to start disabled.
  EXPECT_FALSE(modifier->mirrorRenderers.at(0)->Enabled());

  modifier->SetValuesNextFrame(true, true, true, false, false, false);
  EXPECT_EQ(renderer->ShadowCastingMode(), VornEngine::ShadowCastingMode::TwoSided);
  Tick();
  EXPECT_TRUE(collider->Enabled());
  // Turning the flag off again removes the copy in the next frame, also without the signal.
  EXPECT_TRUE(ChildNames(*modifier).empty());
}

TEST_F(PKMeshModifierTest, WithoutAColliderTheCopiesShowTheRenderedMesh) {
  PKMeshModifier* modifier = NewObject({true, false, false}, false);
  Settle();
  ASSERT_EQ(modifier->mirrorObjects.size(), 1u);
  // With no collider to take a mesh from, a new copy falls back to the mesh of the object's own
  // filter.
  EXPECT_EQ(ShownMesh(*modifier->mirrorObjects[0]), modifier->GetComponent<VornEngine::MeshFilter>()->SharedMesh());
}

TEST_F(PKMeshModifierTest, LowerLibrariesFindEveryFieldInOrderAndTheSignalByName) {
  RegisterEditingScreenTypes();
  const ::Reflection::TypeInfo* type = ::Reflection::Registry::FindTypeByFullName("Tavrin.PKMeshModifier");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> names;
  for (const ::Reflection::DataMemberInfo* field : type->Fields()) names.push_back(field->Name());
  // The comparison is exact, so adding, renaming or reordering a registered field fails here. The
  // static signal is listed among the instance fields.
  EXPECT_EQ(names, (std::vector<std::string>{"Mr", "Mf", "StateChanged", "visible", "receiveShadows", "castShadows",
                                             "MirrorX", "MirrorY", "MirrorZ"}));
  ::Reflection::Value none;
  // The field is static, so an empty value stands in for the instance. Writing through reflection
  // must reach the same variable that the modifiers read.
  type->GetField("StateChanged")->SetValue(none, ::Reflection::Value(true));
  EXPECT_TRUE(PKMeshModifier::StateChanged);
  for (const char* setter : {"SetVisible", "SetCastShadows", "SetReceiveShadows", "SetValuesNextFrame"}) {
    // These methods are looked up by text, so renaming one would still compile and only show up
    // here.
    EXPECT_NE(::Reflection::Registry::FindInvocable(*type, setter), nullptr) << setter;
  }
}

}  // namespace
}  // namespace Tavrin
