#pragma once
// The text package's font asset: a face of the font library by name. Its creation settings carry nothing: no
// setting survives a save and a load. The atlas, style and spacing values, version, atlas textures and fallbacks
// are stored only: text draws from the face.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/VeskTextOptions.h"
#include "platform/ui/Vesk_Asset.h"

namespace VornEngine::UI {

class FontFace;

struct FontAssetCreationSettings {
  bool operator==(const FontAssetCreationSettings&) const = default;
};

class Vesk_FontAsset : public Vesk_Asset {
 public:
  // ArgumentException for a name that is not a bare face name; the face itself opens on first use.
  static Vesk_FontAsset* Create(std::string faceName);
  Vesk_FontAsset() = default;

  const std::string& FaceName() const { return m_faceName; }
  // FileNotFoundException naming the file and its package when the face is missing.
  std::shared_ptr<FontFace> Face() const;
  const FontAssetCreationSettings& CreationSettings() const { return m_creationSettings; }
  void SetCreationSettings(const FontAssetCreationSettings& settings) { m_creationSettings = settings; }

  // ---- Stored only ----
  Texture2D* Atlas() const { return m_atlas.Get(); }
  void SetAtlas(Texture2D* atlas) { m_atlas = atlas; }
  float NormalStyle() const { return m_normalStyle; }
  void SetNormalStyle(float style) { m_normalStyle = style; }
  float NormalSpacingOffset() const { return m_normalSpacingOffset; }
  void SetNormalSpacingOffset(float offset) { m_normalSpacingOffset = offset; }
  float BoldStyle() const { return m_boldStyle; }
  void SetBoldStyle(float style) { m_boldStyle = style; }
  float BoldSpacing() const { return m_boldSpacing; }
  void SetBoldSpacing(float spacing) { m_boldSpacing = spacing; }
  std::uint8_t ItalicStyle() const { return m_italicStyle; }
  void SetItalicStyle(std::uint8_t style) { m_italicStyle = style; }
  std::uint8_t TabSize() const { return m_tabSize; }
  void SetTabSize(std::uint8_t size) { m_tabSize = size; }
  const std::string& Version() const { return m_version; }
  void SetVersion(std::string version) { m_version = std::move(version); }
  UI::AtlasPopulationMode AtlasPopulationMode() const { return m_atlasPopulationMode; }
  void SetAtlasPopulationMode(UI::AtlasPopulationMode mode) { m_atlasPopulationMode = mode; }
  std::vector<Texture2D*> AtlasTextures() const;
  void SetAtlasTextures(const std::vector<Texture2D*>& textures);
  bool IsMultiAtlasTexturesEnabled() const { return m_isMultiAtlasTexturesEnabled; }
  void SetIsMultiAtlasTexturesEnabled(bool enabled) { m_isMultiAtlasTexturesEnabled = enabled; }
  std::vector<Vesk_FontAsset*> FallbackFontAssetTable() const;
  void SetFallbackFontAssetTable(const std::vector<Vesk_FontAsset*>& fallbacks);

 private:
  std::string m_faceName;
  FontAssetCreationSettings m_creationSettings;
  Ref<Texture2D> m_atlas;
  float m_normalStyle = 0;
  float m_normalSpacingOffset = 0;
  float m_boldStyle = 0.75f;
  float m_boldSpacing = 7;
  std::uint8_t m_italicStyle = 35;
  std::uint8_t m_tabSize = 10;
  std::string m_version = "1.1.0";
  UI::AtlasPopulationMode m_atlasPopulationMode = UI::AtlasPopulationMode::Dynamic;
  std::vector<Ref<Texture2D>> m_atlasTextures;
  bool m_isMultiAtlasTexturesEnabled = false;
  std::vector<Ref<Vesk_FontAsset>> m_fallbackFontAssetTable;
};

}  // namespace VornEngine::UI
