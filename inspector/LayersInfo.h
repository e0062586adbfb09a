#pragma once
// The project's named layers: which of the 32 layer indexes carry a name.

#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Arbelt::DaRevadi {

class LayersInfo : public VornEngine::DataAsset {
 public:
  struct Layer {
    Layer() = default;
    Layer(std::string name, int index) : Name(std::move(name)), Index(index) {}
    std::string Name;
    int Index = 0;  // 0 to 31

    friend bool operator==(const Layer&, const Layer&) = default;
  };

  std::vector<Layer> Layers;
};

}  // namespace Arbelt::DaRevadi
