/*
 * Creates the glyphs first, since spacing, scale, rotation and rigidbodies act on existing
 * children, and calls complete last because it destroys the writer component.
 */
#include "generators/WordStyle.h"

#include "generators/Writer.h"

namespace Tavrin {

void WordStyle::Build(Writer& writer, const std::string& word) const {
  writer.Textbox = word;
  writer.material = material;
  writer.font3D = myFont;
  writer.CreateWord();
  writer.width(spacing);
  writer.Scale(shear, scale, thickness);
  writer.Rotation(rotation);
  if (KeepWordTogether) {
    writer.addRigidbodyToWord();
  } else {
    writer.addRigidbodyToLetters();
  }
  writer.complete();
}

}  // namespace Tavrin
