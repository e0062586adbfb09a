#pragma once
// One shader's description as the material records need it: which properties it has, of which kind, so a material
// can be saved property by property. The arrays run in parallel, one entry per property.

#include <string>
#include <vector>

#include "platform/graphics/TextureDimension.h"
#include "project_store/base/QvShaderPropertyType.h"
#include "project_store/base/RangeLimits.h"

namespace Arbelt::QvSL {

struct RuntimeShaderInfo {
  std::string Name;  // the shader's name, the lookup key
  int PropertyCount = 0;
  std::vector<std::string> PropertyDescriptions;
  std::vector<std::string> PropertyNames;
  std::vector<QvShaderPropertyType> PropertyTypes;
  std::vector<RangeLimits> PropertyRangeLimits;
  std::vector<VornEngine::TextureDimension> PropertyTexDims;
  std::vector<bool> IsHidden;
};

}  // namespace Arbelt::QvSL
