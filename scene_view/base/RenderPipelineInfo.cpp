/*
 * Works out which render pipeline is active and keeps the shader names and property ids that fit
 * it. Getters for these facts run Initialize on first use; afterwards the answers stay fixed until
 * Initialize is called again, even if the active asset changes. Default materials are made on
 * demand from the stored names. MaterialExt takes its ids from here while DefaultMaterial uses
 * MaterialExt to set a colour; this does not loop, because Initialize touches no material
 * properties.
 */
#include "scene_view/base/RenderPipelineInfo.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/UIMaterials.h"
#include "scene_view/base/MaterialExt.h"

namespace Arbelt::QvCommon {

using VornEngine::Material;
using VornEngine::Shader;

bool RenderPipelineInfo::ForceUseRenderTextures = false;
bool RenderPipelineInfo::UseForegroundLayerForUI = true;
bool RenderPipelineInfo::s_initialized = false;
RPType RenderPipelineInfo::s_type = RPType::Unknown;
std::optional<std::string> RenderPipelineInfo::s_defaultShaderName;
std::optional<std::string> RenderPipelineInfo::s_defaultTerrainShaderName;
// Both ids are placeholders until Initialize has run, so read them through the getters.
int RenderPipelineInfo::s_colorPropertyID = 0;
int RenderPipelineInfo::s_mainTexturePropertyID = 0;
VornEngine::Ref<Material> RenderPipelineInfo::m_defaultMaterial;
VornEngine::Ref<Material> RenderPipelineInfo::m_defaultTerrainMaterial;
// Holds a list only while the scalable pipeline is the detected one; otherwise lookups by name or
// quality find nothing.
std::optional<std::vector<std::string>> RenderPipelineInfo::m_builtInRenderPipelineAssetNames;

void RenderPipelineInfo::Initialize() {
  s_initialized = true;
  // Both switches return to their defaults here, also on the first run started by a getter, so a
  // caller's own values have to be set after initialisation.
  ForceUseRenderTextures = false;
  UseForegroundLayerForUI = true;
  // Dropped so that the next request makes the materials with the shader of the pipeline found
  // below.
  m_defaultMaterial = nullptr;
  m_defaultTerrainMaterial = nullptr;
  m_builtInRenderPipelineAssetNames.reset();
  // Cleared up front because the standard and unknown branches do not assign it; a name from an
  // earlier pipeline would otherwise remain.
  s_defaultTerrainShaderName.reset();

  VornEngine::RenderPipelineAsset* asset = VornEngine::GraphicsSettings::RenderPipelineAsset();
  if (!asset) {
    s_type = RPType::Standard;
    s_defaultShaderName = "Standard";
    s_colorPropertyID = Shader::PropertyToID("_Color");
    s_mainTexturePropertyID = Shader::PropertyToID("_MainTex");
  } else if (asset->Name() == ScalableAssetTypeName) {
    s_type = RPType::Scalable;
    s_defaultShaderName = "Scalable/Lit";
    s_defaultTerrainShaderName = "Scalable/Terrain/Lit";
    s_colorPropertyID = Shader::PropertyToID("_BaseColor");
    s_mainTexturePropertyID = Shader::PropertyToID("_BaseMap");
    m_builtInRenderPipelineAssetNames =
        std::vector<std::string>{"ScalableHighQuality", "ScalableMediumQuality", "ScalableLowQuality"};
  } else if (asset->Name() == CinematicAssetTypeName) {
    s_type = RPType::Cinematic;
    s_defaultShaderName = "Cinematic/Lit";
    s_defaultTerrainShaderName = "Cinematic/TerrainLit";
    s_colorPropertyID = Shader::PropertyToID("_BaseColor");
    s_mainTexturePropertyID = Shader::PropertyToID("_BaseColorMap");
  } else {
    // An asset with any other name is logged. It gets the standard property ids but no shader
    // name, so DefaultMaterial then hands Create a null shader.
    VornEngine::Debug::Log(asset->Name());
    s_type = RPType::Unknown;
    s_defaultShaderName.reset();
    s_colorPropertyID = Shader::PropertyToID("_Color");
    s_mainTexturePropertyID = Shader::PropertyToID("_MainTex");
  }
}

void RenderPipelineInfo::EnsureInitialized() {
  if (!s_initialized) Initialize();
}

bool RenderPipelineInfo::UseRenderTextures() { return ForceUseRenderTextures; }

RPType RenderPipelineInfo::Type() {
  EnsureInitialized();
  return s_type;
}

const std::optional<std::string>& RenderPipelineInfo::DefaultShaderName() {
  EnsureInitialized();
  return s_defaultShaderName;
}

const std::optional<std::string>& RenderPipelineInfo::DefaultTerrainShaderName() {
  EnsureInitialized();
  return s_defaultTerrainShaderName;
}

int RenderPipelineInfo::ColorPropertyID() {
  EnsureInitialized();
  return s_colorPropertyID;
}

int RenderPipelineInfo::MainTexturePropertyID() {
  EnsureInitialized();
  return s_mainTexturePropertyID;
}

// The stand-in pipeline assets carry no sample-count property, so a scriptable pipeline reads as one sample.
int RenderPipelineInfo::MSAASampleCount() {
  if (Type() == RPType::Standard) return VornEngine::QualitySettings::AntiAliasing();
  return 1;
}

// The material is an engine object: a new engine (or a destroyed material) makes it again.
Material* RenderPipelineInfo::DefaultMaterial() {
  if (!m_defaultMaterial) {
    const std::optional<std::string>& name = DefaultShaderName();
    m_defaultMaterial = Material::Create(name ? Shader::Find(*name) : nullptr);
    // Going through MaterialExt puts white into whichever colour property the shader declares,
    // such as "_BaseColor" for the scriptable pipelines.
    MaterialExt::Color(m_defaultMaterial.Get(), VornEngine::Color{1, 1, 1, 1});
  }
  return m_defaultMaterial.Get();
}

// Cached in the same way as DefaultMaterial, but no colour is written.
Material* RenderPipelineInfo::DefaultTerrainMaterial() {
  if (!m_defaultTerrainMaterial) {
    const std::optional<std::string>& name = DefaultTerrainShaderName();
    m_defaultTerrainMaterial = Material::Create(name ? Shader::Find(*name) : nullptr);
  }
  return m_defaultTerrainMaterial.Get();
}

bool RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(const std::string& name) {
  EnsureInitialized();
  if (!m_builtInRenderPipelineAssetNames) return false;
  const std::vector<std::string>& names = *m_builtInRenderPipelineAssetNames;
  // The match is exact, including case.
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::string> RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality quality) {
  EnsureInitialized();
  if (!m_builtInRenderPipelineAssetNames) return std::nullopt;
  const int index = static_cast<int>(quality);
  // The bounds fit the three names in the list: index 0 gives "ScalableHighQuality", 2 gives
  // "ScalableLowQuality" and 3 gives none. A list of another length needs another bound here.
  if (index < 0 || index > 2) return std::nullopt;
  return (*m_builtInRenderPipelineAssetNames)[index];
}

VornEngine::RenderPipelineAsset* RenderPipelineInfo::LoadBuiltInRendererPipelineAsset(GraphicsQuality quality) {
  const std::optional<std::string> name = GetBuiltInRendererPipelineAssetName(quality);
  // Outside the scalable pipeline there is no name, so no load is attempted.
  if (!name) return nullptr;
  return VornEngine::Resources::Load<VornEngine::RenderPipelineAsset>(*name);
}

// Without that shader the canvas material keeps its own rather than losing it.
void RenderPipelineInfo::Vorn2019_UITransparencyFix() {
  Shader* shader = Shader::Find("UI/Default2020");
  Material* material = VornEngine::UI::UIMaterials::Default();
  // The shader is set on the material object itself, so everything else that uses this material
  // changes with it.
  if (shader && material) material->SetShader(shader);
}

// No XR display subsystem exists on the platforms the editor runs on.
bool RenderPipelineInfo::IsXRDeviceResent() { return false; }

void RenderPipelineInfo::XRFix(VornEngine::Camera& camera) {
  if (Type() != RPType::Standard || !IsXRDeviceResent()) return;
  // With both settings already off there is nothing to change, and the message stays out of the
  // log.
  if (!camera.AllowMSAA() && !camera.AllowHDR()) return;
  VornEngine::Debug::Log("XRDevice present. Setting camera " + camera.Name() + " allowMSSA and allowHDR to false");
  camera.SetAllowMSAA(false);
  camera.SetAllowHDR(false);
}

}  // namespace Arbelt::QvCommon
