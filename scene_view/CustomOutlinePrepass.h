#pragma once
// The scene-set form of ICustomOutlinePrepass: a renderer and its mask material.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "scene_view/ICustomOutlinePrepass.h"

namespace Arbelt::QvCommon {

class CustomOutlinePrepass : public VornEngine::ScriptBehaviour, public ICustomOutlinePrepass {
 public:
  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::Renderer> Renderer;
  VornEngine::Ref<VornEngine::Material> PrepassMaterial;

  // ---- ICustomOutlinePrepass ----
  VornEngine::Renderer* GetRenderer() override { return Renderer.Get(); }
  VornEngine::Material* GetOutlinePrepassMaterial() override { return PrepassMaterial.Get(); }
};

}  // namespace Arbelt::QvCommon
