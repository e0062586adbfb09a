/*
 * Turns the grid tool's state into undo snapshots and back, and owns the mask texture. Save
 * attaches PNG bytes cached per mask; Load decodes them into a new texture and fills that cache.
 */
#include "terrain/TerrainToolState.h"

#include <span>
#include <utility>

#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvTerrain {

void TerrainToolState::SetCutoutTexture(VornEngine::Texture2D* texture) {
  VornEngine::Texture2D* old = m_cutoutTexture.Get();
  // Setting the held mask again must end here, or it would be destroyed and then kept.
  if (old == texture) return;
  if (old) VornEngine::Object::Destroy(old);
  m_cutoutTexture = texture;
}

std::shared_ptr<const TerrainToolState::Bytes> TerrainToolState::EncodedMask() {
  const VornEngine::Texture2D* mask = m_cutoutTexture.Get();
  if (!mask) return nullptr;
  // The id tells another texture apart, the version an edit of the same one.
  if (!m_encoded || m_encodedId != mask->InstanceId() || m_encodedVersion != mask->Version()) {
    m_encoded = std::make_shared<const Bytes>(mask->EncodeToPNG());
    m_encodedId = mask->InstanceId();
    m_encodedVersion = mask->Version();
  }
  return m_encoded;
}

TerrainToolState::Record TerrainToolState::Save() {
  return {Height, ZSize, XSize, ZSpacing, XSpacing, Grid, HeightMap, EncodedMask()};
}

void TerrainToolState::Load(const Record& record) {
  Height = record.Height;
  ZSize = record.ZSize;
  XSize = record.XSize;
  ZSpacing = record.ZSpacing;
  XSpacing = record.XSpacing;
  Grid = record.Grid;
  if (record.HeightMap) HeightMap = record.HeightMap;
  SetCutoutTexture(nullptr);
  if (!record.CutoutTexture) return;
  VornEngine::Texture2D* mask = VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, true);
  mask->LoadImage(std::span<const std::byte>(*record.CutoutTexture));
  SetCutoutTexture(mask);
  // The decoded mask is the snapshot's picture: a snapshot of it shares the bytes instead of encoding them again.
  m_encoded = record.CutoutTexture;
  // Read after LoadImage, so that the version is the decoded picture's and the next EncodedMask
  // finds a match.
  m_encodedId = mask->InstanceId();
  m_encodedVersion = mask->Version();
}

}  // namespace Arbelt::QvTerrain
