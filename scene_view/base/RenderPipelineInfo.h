#pragma once
// What the running engine's render pipeline is, decided once before first use: its kind, default shaders and
// lazily made default materials, the shader property ids of colour and main texture, the multi-sampling count, the
// pipeline asset names of the three quality levels, and a fix for XR devices.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "scene_view/base/GraphicsQuality.h"
#include "scene_view/base/RPType.h"

namespace VornEngine {
class Camera;
class Material;
class RenderPipelineAsset;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class RenderPipelineInfo {
 public:
  RenderPipelineInfo() = delete;

  // ---- Names the scriptable pipelines are known by ----
  static constexpr const char* ScalableAssetTypeName = "ScalableRenderPipelineAsset";
  static constexpr const char* CinematicAssetTypeName = "CinematicRenderPipelineAsset";

  // ---- Switches ----
  // Camera windows set to follow the pipeline use render textures exactly when this is set.
  static bool ForceUseRenderTextures;
  // Stored for the layouts; nothing depends on it.
  static bool UseForegroundLayerForUI;
  static bool UseRenderTextures();

  // ---- Pipeline facts ----
  static RPType Type();
  static const std::optional<std::string>& DefaultShaderName();
  static const std::optional<std::string>& DefaultTerrainShaderName();
  static int ColorPropertyID();
  static int MainTexturePropertyID();
  static int MSAASampleCount();
  // Made on first use per engine: the default shader in white; the terrain one without a colour.
  static VornEngine::Material* DefaultMaterial();
  static VornEngine::Material* DefaultTerrainMaterial();

  // ---- Quality-level assets ----
  static bool IsBuiltInRendererPipelineAssetName(const std::string& name);
  static std::optional<std::string> GetBuiltInRendererPipelineAssetName(GraphicsQuality quality);
  static VornEngine::RenderPipelineAsset* LoadBuiltInRendererPipelineAsset(GraphicsQuality quality);

  // ---- Fixes ----
  static void Vorn2019_UITransparencyFix();
  static bool IsXRDeviceResent();
  static void XRFix(VornEngine::Camera& camera);

  // ---- Start-up ----
  // Decides the facts again from the pipeline asset now configured. The decision is made once, before first use;
  // tests call this after configuring an asset to reach the scriptable-pipeline branches.
  static void Initialize();

 private:
  static void EnsureInitialized();

  static bool s_initialized;
  static RPType s_type;
  static std::optional<std::string> s_defaultShaderName;
  static std::optional<std::string> s_defaultTerrainShaderName;
  static int s_colorPropertyID;
  static int s_mainTexturePropertyID;
  static VornEngine::Ref<VornEngine::Material> m_defaultMaterial;
  static VornEngine::Ref<VornEngine::Material> m_defaultTerrainMaterial;
  static std::optional<std::vector<std::string>> m_builtInRenderPipelineAssetNames;
};

}  // namespace Arbelt::QvCommon
