/*
 * Holds one dish as openly writable fields; writing one announces nothing, so whoever edits a
 * listed dish must call DataModelExample::Update for its row to follow.
 */
#pragma once
// One dish of the master-details example.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace Tavrin::Samples::ProceduralUI {

class ItemExample {
 public:
  ItemExample(std::int64_t id, VornEngine::Sprite* icon, std::string name, std::string instructions)
      : ID(id), Icon(icon), Name(std::move(name)), Instructions(std::move(instructions)) {}

  std::int64_t ID = 0;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  std::string Name;
  std::string Instructions;
};

}  // namespace Tavrin::Samples::ProceduralUI
