#pragma once
// The materials and shaders the modelling layer draws and picks with, each made on first request and kept for the
// engine's run: the default material of new shapes, the edge-line and vertex-point materials, the colour-id picking
// shader and materials, and one global size factor for point and line billboards.

#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::PlykitIntegration {

class PKBuiltinMaterials {
 public:
  PKBuiltinMaterials() = delete;

  // The package's default material under the standard pipeline; under a scriptable one that pipeline's own.
  static VornEngine::Material* DefaultMaterial();
  static VornEngine::Material* LinesMaterial();
  static VornEngine::Material* PointsMaterial();
  static bool geometryShadersSupported();
  // 1.0 until written. The global shader float "_PKScaleMultiplicator" holds it from the materials' set-up in each
  // engine on, and each write sets it.
  static float ScaleMultiplicator() { return m_scaleMultiplicator; }
  static void SetScaleMultiplicator(float value);

  static VornEngine::Shader* selectionPickerShader();
  static VornEngine::Material* facePickerMaterial();
  static VornEngine::Material* vertexPickerMaterial();
  static VornEngine::Material* edgePickerMaterial();

  // The default material resources of the two scriptable pipelines (served by no pipeline yet).
  static constexpr const char* ScalableDefaultMaterialResource = "Materials/PKDefaultMaterialScalable";
  static constexpr const char* CinematicDefaultMaterialResource = "Materials/PKDefaultMaterialCinematic";

 private:
  static void Init();

  static VornEngine::Ref<VornEngine::Material> s_FacePickerMaterial;
  static VornEngine::Ref<VornEngine::Material> s_VertexPickerMaterial;
  static VornEngine::Ref<VornEngine::Material> s_EdgePickerMaterial;
  static VornEngine::Ref<VornEngine::Shader> s_SelectionPickerShader;
  static float m_scaleMultiplicator;
  static VornEngine::Ref<VornEngine::Material> m_defaultMaterial;
  static VornEngine::Ref<VornEngine::Material> m_linesMaterial;
  static VornEngine::Ref<VornEngine::Material> m_pointsMaterial;
  static bool s_GeometryShadersSupported;
  static bool s_IsInitialized;
};

}  // namespace Arbelt::PlykitIntegration
