#pragma once
// What the grid tool keeps on a terrain's object: the grid it was built for, each handle's offset, the offsets
// interpolated to every heightmap sample and the cut-out mask. It outlives the tool's activation, so the grid
// survives switching tools, undo and redo, and saving with the project (everything but the interpolation).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace VornEngine {
class Texture2D;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {

enum class GridInterpolation : std::int32_t { Bilinear = 0, Bicubic = 1 };

class TerrainToolState : public VornEngine::ScriptBehaviour {
 public:
  using Bytes = std::vector<std::byte>;

  // An undo snapshot: copies of the arrays, the mask as PNG bytes (RGBA8) or none without a mask.
  struct Record {
    float Height = 0;
    float ZSize = 0;
    float XSize = 0;
    float ZSpacing = 0;
    float XSpacing = 0;
    std::optional<std::vector<float>> Grid;
    std::optional<std::vector<float>> HeightMap;
    std::shared_ptr<const Bytes> CutoutTexture;
  };

  GridInterpolation Interpolation = GridInterpolation::Bicubic;
  float Height = 32;
  float ZSize = 200;
  float XSize = 200;
  float ZSpacing = 20;
  float XSpacing = 20;
  // One offset per handle (normalised heights), index x + X·z.
  std::optional<std::vector<float>> Grid;
  // res·res values, index c + res·r.
  std::optional<std::vector<float>> HeightMap;

  VornEngine::Texture2D* CutoutTexture() const { return m_cutoutTexture.Get(); }
  // Takes the mask over; the one it replaces is destroyed.
  void SetCutoutTexture(VornEngine::Texture2D* texture);

  // Snapshots taken while the mask did not change share its bytes, so a drag does not encode the mask again.
  Record Save();
  // The old mask is destroyed; a record without a height map leaves the current one.
  void Load(const Record& record);

 private:
  std::shared_ptr<const Bytes> EncodedMask();

  VornEngine::Ref<VornEngine::Texture2D> m_cutoutTexture;
  // The bytes of the mask as it was at the last snapshot.
  std::shared_ptr<const Bytes> m_encoded;
  int m_encodedId = 0;
  std::uint64_t m_encodedVersion = 0;
};

// The project store's record copiers of the state, both identifier families.
void RegisterTerrainToolStateRecordCopiers();

}  // namespace Arbelt::QvTerrain
