#pragma once
// What the editing screen asks of the Texture Painting workspace's settings panel, which lives above it
// (app/documents). Resolved through IOC while a panel exists.

namespace Tavrin {

class IPaintSettings {
 public:
  virtual ~IPaintSettings() = default;

  // Makes every editable object that uses the selected palette material paintable.
  virtual void MakePaintable() = 0;
  // Ends painting: with copyReadable the painted pixels become their materials' main textures first.
  virtual void RemovePaintable(bool copyReadable) = 0;
};

}  // namespace Tavrin
