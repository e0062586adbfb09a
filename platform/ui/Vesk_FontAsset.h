#pragma once
// The text package's font asset: a face of the font library by name. Its creation settings carry nothing: no
// setting survives a save and a load.

#include <memory>
#include <string>

#include "platform/engine/DataAsset.h"

namespace VornEngine::UI {

class FontFace;

struct FontAssetCreationSettings {
  bool operator==(const FontAssetCreationSettings&) const = default;
};

class Vesk_FontAsset : public DataAsset {
 public:
  // ArgumentException for a name that is not a bare face name; the face itself opens on first use.
  static Vesk_FontAsset* Create(std::string faceName);
  Vesk_FontAsset() = default;

  const std::string& FaceName() const { return m_faceName; }
  // FileNotFoundException naming the file and its package when the face is missing.
  std::shared_ptr<FontFace> Face() const;
  const FontAssetCreationSettings& CreationSettings() const { return m_creationSettings; }
  void SetCreationSettings(const FontAssetCreationSettings& settings) { m_creationSettings = settings; }

 private:
  std::string m_faceName;
  FontAssetCreationSettings m_creationSettings;
};

}  // namespace VornEngine::UI
