#pragma once
// The keywords and blend settings of materials of the engine's "Standard" shader, kept consistent with their
// properties.

#include <string_view>

#include "core/IMaterialUtil.h"
#include "platform/engine/Color.h"

namespace Arbelt::QvCommon {

class StandardMaterialUtils : public IMaterialUtil {
 public:
  enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
  enum class WorkflowMode { Specular = 0, Metallic = 1 };
  enum class SmoothnessMapChannel { SpecularMetallicAlpha = 0, AlbedoAlpha = 1 };
  // Which UV set the detail maps read ("_UVSec").
  enum class UVSec { UV0 = 0, UV1 = 1 };

  static inline WorkflowMode m_workflowMode = WorkflowMode::Metallic;

  // Only materials whose shader is "Standard": the blend mode read from "_Mode", then the keywords.
  void SetMaterialKeywords(VornEngine::Material& material) override;

  // ---- Properties ----
  // "_Mode" read as a whole number (NaN 0, huge values saturated), so a stored value outside the four modes comes
  // back as a number no mode has; SetupMaterialWithBlendMode does nothing for it.
  static BlendMode GetBlendMode(const VornEngine::Material& material);
  static void SetBlendMode(VornEngine::Material& material, BlendMode mode);
  static SmoothnessMapChannel GetSmoothnessMapChannel(const VornEngine::Material& material);
  static void SetSmoothnessMapChannel(VornEngine::Material& material, SmoothnessMapChannel channel);
  // The brightest channel is above 0.1/255, or the material bakes emission (global-illumination bit 0).
  static bool ShouldEmissionBeEnabled(const VornEngine::Material& material, const VornEngine::Color& color);
  static void SetKeyword(VornEngine::Material& material, std::string_view keyword, bool state);

  // ---- Steps ----
  static void SetupMaterialWithBlendMode(VornEngine::Material& material, BlendMode mode);
  static void SetMaterialKeywords(VornEngine::Material& material, WorkflowMode workflowMode);
};

}  // namespace Arbelt::QvCommon
