#pragma once

namespace VornEngine {
class Material;
}

namespace Arbelt::QvCommon {

// Keeps a material's keywords consistent with its properties after an edit.
class IMaterialUtil {
 public:
  virtual ~IMaterialUtil() = default;
  virtual void SetMaterialKeywords(VornEngine::Material& material) = 0;
};

}  // namespace Arbelt::QvCommon
