#pragma once
// Draws a word for one frame with the font's glyph meshes, without creating objects: one queued draw per letter or
// digit, advancing by `linespacing` per character.

#include <string>

#include "generators/Font3D.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"

namespace Tavrin {

class GraphicsDM : public VornEngine::ScriptBehaviour {
 public:
  std::string word;
  VornEngine::Ref<Font3D> font3D;
  VornEngine::Ref<VornEngine::Material> material;
  float fontwidth = 0.0f;
  int charcterCount = 0;
  VornEngine::Vector3 LetterPos;
  float linespacing = 0.5f;
  VornEngine::Matrix4x4 matrix;  // the placement of the current glyph
  float letterScale = 1.0f;
  float letterDepth = 1.0f;
  bool newWord = false;

  // Queues the draws of `word` for the next render.
  void CreateWord();
  // Draws the character's glyph with `matrix`: only A-Z, a-z and 0-9; anything else draws nothing.
  void FontMakerx(char16_t character);
  // Draws every mesh below this object side by side, one unit apart, unrotated.
  void meshword();
};

}  // namespace Tavrin
