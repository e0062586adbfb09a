// Sprite icons: one per editable light, camera or sound source while the editor is open, following the registry's
// object and component events, drawn through one shared meshes cache, with a pick collider unless the object forbids
// them.

#include <gtest/gtest.h>

#include <typeindex>

#include "core/ExposeToEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/physics/SphereCollider.h"
#include "scene_view/ISpriteGizmoManager.h"
#include "scene_view/SpriteGizmo.h"
#include "scene_view/SpriteGizmoManager.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Runs the manager beside a live editor and judges it by three traces: the SpriteGizmo components
// on the objects, their colliders, and the matrices held by the meshes cache. Objects become known
// when their ExposeToEditor wakes, and the tests tick before most counts because changes may take
// effect a frame later. The helpers build a light that is complete before it is announced, and
// count icons per material.
class SpriteGizmoManagerTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    manager = SceneObject::Create("Sprite Gizmos")->AddComponent<SpriteGizmoManager>();
  }

  // An editable object with a light; the light is there before the registry hears of the object.
  static SceneObject* MakeLight(const char* name, bool addColliders = true) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<Light>();
    // Switched off so that AddColliders is set before ExposeToEditor wakes; on an active object
    // AddComponent would wake it at once with the default value.
    object->SetActive(false);
    object->AddComponent<ExposeToEditor>()->AddColliders = addColliders;
    object->SetActive(true);
    return object;
  }

  // The matrices the icon cache draws with the material.
  std::size_t IconsDrawnWith(const Material* material) const {
    std::size_t count = 0;
    // Sums matrices, not batches, since one batch can draw many icons.
    for (const auto& batch : manager->MeshesCache()->Batches())
      if (batch->Material.Get() == material) count += batch->Matrices().size();
    return count;
  }
  static Material* LightIcon() { return Resources::Load<Material>("ArbeltLightGizmo"); }

  SpriteGizmoManager* manager = nullptr;
};

TEST_F(SpriteGizmoManagerTest, ALightGetsOneIconWithAHiddenPickColliderUntilTheLightGoes) {
  SceneObject* object = MakeLight("Lamp");
  Tick();
  EXPECT_EQ(IOC::Resolve<ISpriteGizmoManager>(), manager);
  ASSERT_NE(manager->MeshesCache(), nullptr);
  EXPECT_EQ(manager->MeshesCache()->RefreshMode(), CacheRefreshMode::OnTransformChange);
  auto* gizmo = object->GetComponent<SpriteGizmo>();
  ASSERT_NE(gizmo, nullptr);
  EXPECT_EQ(gizmo->Component.Get(), object->GetComponent<Light>());
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 1u);
  auto* collider = object->GetComponent<SphereCollider>();
  ASSERT_NE(collider, nullptr);
  // The radius is 0.25 times the icon's scale: 0.25 at scale 1, 0.5 after SetScale(2).
  EXPECT_EQ(collider->Radius(), 0.25f);
  EXPECT_EQ(collider->HideFlags(), HideFlags::HiddenInInspector);
  gizmo->SetScale(2);
  EXPECT_EQ(collider->Radius(), 0.5f);

  // Destroy is deferred, unlike DestroyImmediate, so the checks wait for ticks.
  Object::Destroy(object->GetComponent<Light>());
  Tick(2, 1.0f / 30);
  EXPECT_EQ(object->GetComponent<SpriteGizmo>(), nullptr);
  EXPECT_EQ(object->GetComponent<SphereCollider>(), nullptr) << "the collider made for the icon goes with it";
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 0u);
}

TEST_F(SpriteGizmoManagerTest, EachBuiltInKindIsDrawnWithItsOwnIcon) {
  struct Case {
    const char* material;
    void (*add)(SceneObject&);
  };
  // Lambdas without captures convert to the plain function pointer in Case.
  const Case cases[] = {
      {"ArbeltLightGizmo", [](SceneObject& o) { o.AddComponent<Light>(); }},
      {"ArbeltCameraGizmo", [](SceneObject& o) { o.AddComponent<Camera>(); }},
      {"ArbeltAudioSourceGizmo", [](SceneObject& o) { o.AddComponent<AudioSource>(); }},
  };
  for (const Case& c : cases) {
    SceneObject* object = SceneObject::Create(c.material);
    c.add(*object);
    // The kind's component is already in place, so waking the object announces it complete.
    object->SetActive(false);
    object->AddComponent<ExposeToEditor>();
    object->SetActive(true);
  }
  Tick();
  for (const Case& c : cases) {
    Material* icon = Resources::Load<Material>(c.material);
    ASSERT_NE(icon, nullptr) << c.material;
    EXPECT_EQ(IconsDrawnWith(icon), 1u) << c.material;
  }
}

TEST_F(SpriteGizmoManagerTest, IconsFollowMarkAsDestroyedTheEditorsOpenStateAndPlayModeSwitches) {
  SceneObject* lamp = MakeLight("Lamp");
  MakeLight("Second Lamp");
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 2u);

  // Marking is reversible, unlike destroying: the object stays alive, and clearing the mark must
  // bring the icon back.
  lamp->GetComponent<ExposeToEditor>()->SetMarkAsDestroyed(true);
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 1u);
  lamp->GetComponent<ExposeToEditor>()->SetMarkAsDestroyed(false);
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 2u);

  editor->SetIsOpened(false);
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 0u);
  EXPECT_TRUE(FindAll<SpriteGizmo>(true).empty());
  editor->SetIsOpened(true);
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 2u);

  // No tick before the first check: the icons go during the call itself and return on the next
  // frame.
  editor->SetIsPlaying(true);
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 0u) << "no icons while play mode is switching";
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 2u) << "back once the switch is done";
}

TEST_F(SpriteGizmoManagerTest, RegisteredMaterialReplacesTheBuiltInIconOnRefresh) {
  MakeLight("Lamp");
  Tick();
  // Left without instancing to provoke the warning; the copy made below switches it on and is the
  // one that must appear.
  Material* plain = Material::Create(Shader::Find("Unlit/Texture"));
  manager->Register(typeid(Light), plain);
  ExpectLog(LogType::Warning, "material enableInstance == false");
  Material* own = Material::Create(*LightIcon());
  own->SetEnableInstancing(true);
  manager->Register(typeid(Light), own);
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 1u) << "nothing changes before Refresh";

  manager->Refresh();
  Tick();
  EXPECT_EQ(IconsDrawnWith(own), 1u);
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 0u);

  // The first call hands back the material and removes the entry, so the second has nothing to
  // return.
  EXPECT_EQ(manager->Unregister(typeid(Light)), own);
  EXPECT_EQ(manager->Unregister(typeid(Light)), nullptr);
  manager->Refresh();
  Tick();
  EXPECT_EQ(IconsDrawnWith(LightIcon()), 1u) << "back to the built-in icon";
}

TEST_F(SpriteGizmoManagerTest, NoColliderWhenTheObjectForbidsThemAndAnOwnColliderSurvives) {
  SceneObject* bare = MakeLight("No Colliders", false);
  SceneObject* own = SceneObject::Create("Own Collider");
  own->AddComponent<Light>();
  // Present before the icon is made, so the gizmo takes it as its collider instead of adding a
  // second one; whose collider it is decides what may be removed later.
  auto* ownCollider = own->AddComponent<SphereCollider>();
  own->SetActive(false);
  own->AddComponent<ExposeToEditor>();
  own->SetActive(true);
  Tick();
  ASSERT_NE(bare->GetComponent<SpriteGizmo>(), nullptr);
  EXPECT_EQ(bare->GetComponent<SphereCollider>(), nullptr);
  EXPECT_EQ(own->GetComponent<SpriteGizmo>()->Collider(), ownCollider);

  // Closing the editor removes the icons, the path on which a collider made for an icon would go
  // too.
  editor->SetIsOpened(false);
  Tick();
  EXPECT_EQ(own->GetComponent<SphereCollider>(), ownCollider) << "the object's own collider is not the icon's to destroy";
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
