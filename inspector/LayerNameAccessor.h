#pragma once
// What a layer-name row edits: one layer's name in the open list, written in place (the list keeps its length
// while an editor is open).

#include <cstddef>
#include <string>

#include "inspector/LayersInfo.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class LayerNameAccessor {
 public:
  LayerNameAccessor() = default;
  LayerNameAccessor(LayersInfo* layers, std::size_t index) : m_layers(layers), m_index(index) {}
  std::string Name() const;
  void SetName(const std::string& name);

 private:
  VornEngine::Ref<LayersInfo> m_layers;
  std::size_t m_index = 0;
};

}  // namespace Arbelt::DaRevadi
