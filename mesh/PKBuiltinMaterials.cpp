/*
 * Creates the drawing and picking materials on demand and keeps them in static references. Init
 * prepares the picking set, the geometry shader flag and the global billboard factor; the line,
 * point and picking accessors reach it before they create or return anything for the first time.
 * DefaultMaterial stands apart and depends on the active render pipeline instead. A reference that
 * tests empty is filled again on a later request.
 */
#include "mesh/PKBuiltinMaterials.h"

#include <exception>
#include <string>

#include "core/MySystemInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Material;
using VornEngine::Shader;

VornEngine::Ref<Material> PKBuiltinMaterials::s_FacePickerMaterial;
VornEngine::Ref<Material> PKBuiltinMaterials::s_VertexPickerMaterial;
VornEngine::Ref<Material> PKBuiltinMaterials::s_EdgePickerMaterial;
VornEngine::Ref<Shader> PKBuiltinMaterials::s_SelectionPickerShader;
float PKBuiltinMaterials::m_scaleMultiplicator = 1.0f;
VornEngine::Ref<Material> PKBuiltinMaterials::m_defaultMaterial;
VornEngine::Ref<Material> PKBuiltinMaterials::m_linesMaterial;
VornEngine::Ref<Material> PKBuiltinMaterials::m_pointsMaterial;
bool PKBuiltinMaterials::s_GeometryShadersSupported = false;
bool PKBuiltinMaterials::s_IsInitialized = false;

namespace {

// The picker resources are not served on purpose: the fallback shaders are the application's own.
Material* PickerMaterial(const char* resource, const char* fallbackShader) {
  // A loaded resource wins; the shader name is used only when loading returns null.
  if (Material* loaded = VornEngine::Resources::Load<Material>(resource)) return loaded;
  return Material::Create(Shader::Find(fallbackShader));
}

}  // namespace

// The face picker stands for the whole set in the check below. If its reference is empty on a
// later call, everything here is set up again, the global factor included.
void PKBuiltinMaterials::Init() {
  // Once per engine: the materials die with the engine that made them.
  if (s_IsInitialized && s_FacePickerMaterial) return;
  s_IsInitialized = true;
  // The billboards' shaders read the factor as a global of the running engine, which starts at zero, not at the
  // factor's 1.0: unset, every edge and vertex overlay was drawn zero pixels wide.
  Shader::SetGlobalFloat("_PKScaleMultiplicator", m_scaleMultiplicator);
  // A failure here is only logged, so the picking materials below are still made. The returned
  // material itself is not needed.
  try {
    Plykit::PolyMeshComponent::DefaultMaterial();
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogWarning(exception.what());
  }
  s_GeometryShadersSupported = QvCommon::MySystemInfo::supportsGeometryShaders;
  s_SelectionPickerShader = Shader::Find("Arbelt/DeDudaziv/SelectionPicker");
  s_FacePickerMaterial = PickerMaterial("Materials/PKFacePicker", "Arbelt/DeDudaziv/FacePicker");
  s_VertexPickerMaterial = PickerMaterial("Materials/PKVertexPicker", "Arbelt/DeDudaziv/VertexPicker");
  s_EdgePickerMaterial = PickerMaterial("Materials/PKEdgePicker", "Arbelt/DeDudaziv/EdgePicker");
}

Material* PKBuiltinMaterials::DefaultMaterial() {
  VornEngine::RenderPipelineAsset* pipeline = VornEngine::GraphicsSettings::RenderPipelineAsset();
  // Without a pipeline asset the package's material is returned directly and never stored in
  // m_defaultMaterial.
  if (!pipeline) return Plykit::PolyMeshComponent::DefaultMaterial();
  // The pipeline's name is examined only while nothing is stored; after that the same material is
  // returned.
  if (!m_defaultMaterial) {
    const std::string& type = pipeline->Name();
    if (type == QvCommon::RenderPipelineInfo::ScalableAssetTypeName) {
      // If the load returns null the reference stays empty, so null is returned and the next call
      // tries again.
      m_defaultMaterial = VornEngine::Resources::Load<Material>(ScalableDefaultMaterialResource);
    } else if (type == QvCommon::RenderPipelineInfo::CinematicAssetTypeName) {
      m_defaultMaterial = VornEngine::Resources::Load<Material>(CinematicDefaultMaterialResource);
    } else {
      // A pipeline with another name gets the package's material.
      m_defaultMaterial = Plykit::PolyMeshComponent::DefaultMaterial();
    }
  }
  return m_defaultMaterial.Get();
}

Material* PKBuiltinMaterials::LinesMaterial() {
  // Besides the picking set this puts the billboard factor into the global before the line
  // material is handed out.
  Init();
  if (!m_linesMaterial) m_linesMaterial = Material::Create(Shader::Find("Custom/Plykit/LineBillboardMetal"));
  return m_linesMaterial.Get();
}

Material* PKBuiltinMaterials::PointsMaterial() {
  if (!m_pointsMaterial) {
    // The shader is chosen once, when the material is made. Asking for geometry shader support
    // also runs Init, so no separate call is needed here.
    const char* shader = geometryShadersSupported() ? "Custom/Plykit/PointBillboard" : "Custom/Plykit/VertexShader";
    m_pointsMaterial = Material::Create(Shader::Find(shader));
  }
  return m_pointsMaterial.Get();
}

bool PKBuiltinMaterials::geometryShadersSupported() {
  // The flag is false until Init has copied the system's value, so reading it first would give a
  // wrong answer.
  Init();
  return s_GeometryShadersSupported;
}

void PKBuiltinMaterials::SetScaleMultiplicator(float value) {
  // The stored copy matters as well as the global, since Init sends it to each new engine: a 2.0
  // written before Init is sent again there, not reset to 1.0.
  m_scaleMultiplicator = value;
  Shader::SetGlobalFloat("_PKScaleMultiplicator", value);
}

Shader* PKBuiltinMaterials::selectionPickerShader() {
  // Init has to come first, as the reference is empty until then. The static reference keeps the
  // shader; the caller gets a plain pointer. The three accessors below work the same way.
  Init();
  return s_SelectionPickerShader.Get();
}

Material* PKBuiltinMaterials::facePickerMaterial() {
  Init();
  return s_FacePickerMaterial.Get();
}

Material* PKBuiltinMaterials::vertexPickerMaterial() {
  Init();
  return s_VertexPickerMaterial.Get();
}

Material* PKBuiltinMaterials::edgePickerMaterial() {
  Init();
  return s_EdgePickerMaterial.Get();
}

}  // namespace Arbelt::PlykitIntegration
