/*
 * Builds the shadow scene and takes it down again. Make gives ground, occluder, light and camera a
 * scene object each and hands back pointers to their components, and DestroyImmediate goes from
 * those pointers to the objects. The ambient light is a global setting and stays as Make left it.
 */
#include "platform/graphics/tests/ShadowScene.h"

#include "platform/graphics/tests/TestMeshes.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Shader.h"

namespace Tavrin::Testing {

using namespace VornEngine;

namespace {

MeshRenderer* Place(const char* name, Mesh* mesh, const Vector3& at) {
  SceneObject* object = SceneObject::Create(name);
  object->Transform()->SetPosition(at);
  object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = object->AddComponent<MeshRenderer>();
  Material* material = Material::Create(Shader::Find("Standard"));
  material->SetFloat("_Glossiness", 0);  // no highlight, so every lit point of the ground has one shade
  renderer->SetSharedMaterial(material);
  return renderer;
}

}  // namespace

ShadowScene ShadowScene::Make(RenderTexture* target, Mesh* occluderMesh) {
  ShadowScene scene;
  RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
  // Wound so that both triangles face up, towards the camera and the light.
  scene.ground = Place("Ground", TestMeshes::Of({{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}}, {0, 1, 2, 0, 2, 3}),
                       Vector3::zero);
  scene.occluder = Place("Occluder", occluderMesh, {0, 1, 0});

  SceneObject* sun = SceneObject::Create("Sun");
  sun->Transform()->SetPosition({0, 6, -3.5f});  // up the light's ray, so a point light there lights the ground too
  sun->Transform()->SetRotation(Quaternion::Euler(60, 0, 0));
  scene.light = sun->AddComponent<Light>();
  scene.light->SetType(LightType::Directional);
  scene.light->SetShadows(LightShadows::Soft);
  scene.light->SetShadowStrength(1);

  SceneObject* eye = SceneObject::Create("Camera");
  eye->Transform()->SetPosition({0, 8, 0});
  eye->Transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  scene.camera = eye->AddComponent<Camera>();
  // From a height of 8, half the angle reaches 8 * tan(20°), about 2.9 units, so the ground's half
  // size of 2 fits in view.
  scene.camera->SetFieldOfView(40);
  scene.camera->SetClearFlags(CameraClearFlags::SolidColor);
  scene.camera->SetBackgroundColor(Color::black);
  scene.camera->SetTargetTexture(target);
  return scene;
}

void ShadowScene::DestroyImmediate() const {
  // All four pointers are followed without a null check, so this may be called only on a scene
  // that came from Make, and only once.
  Component* const parts[] = {ground, occluder, light, camera};
  for (Component* part : parts) {
    Object::DestroyImmediate(part->SceneObject());
  }
}

}  // namespace Tavrin::Testing
