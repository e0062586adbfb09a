#pragma once
// The icon the project windows show for assets of one type name.

#include <string>

namespace VornEngine {
class Sprite;
}

namespace Arbelt::DaRevadi {

class AssetIcon {
 public:
  std::string AssetTypeName;
  VornEngine::Sprite *Icon = nullptr;
};

}  // namespace Arbelt::DaRevadi
