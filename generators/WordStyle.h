#pragma once
// The look of a word that InGameText and MousePosition build through a copied Writer, and the one build sequence
// both use.

#include <string>

#include "generators/Font3D.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace Tavrin {

class Writer;

struct WordStyle {
  VornEngine::Ref<Font3D> myFont;
  VornEngine::Ref<VornEngine::Material> material;
  bool KeepWordTogether = false;
  float spacing = 0.5f;     // 0.1 to 2
  float shear = 1.0f;       // 0.1 to 1
  float scale = 30.0f;      // 1 to 50
  float thickness = 2.0f;   // 0.1 to 20
  float rotation = 0.0f;    // -90 to 90 degrees

  // Gives the writer the word, font and material, builds and shapes it, adds the physics and removes the writer.
  void Build(Writer& writer, const std::string& word) const;
};

}  // namespace Tavrin
