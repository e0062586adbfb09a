#pragma once
// The grid of a scene window: it keeps the cell size and scales the minor and major line materials so that a major
// line falls on a whole number of units. The grid draws nothing itself: the renderer on its first child shows it
// (material 0 the major lines, material 1 the minor ones). Its owners read ZTest; Alpha, the fade its owners drive,
// reaches the lines' colours clamped to 0..1.

#include "core/QvEComponent.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace Arbelt::QvCommon {

class SceneGrid : public QvEComponent {
 public:
  // ---- Materials (taken from the first child's renderer when unset) ----
  VornEngine::Ref<VornEngine::Material> big;
  VornEngine::Ref<VornEngine::Material> small;

  // ---- Cell size ----
  float SizeOfGrid() const { return m_gridSize; }
  // A size that is not positive, or is endless, is refused (the materials may still have been looked up).
  void SetSizeOfGrid(float value);
  // Major lines every this many cells for a cell size: 10 units apart for whole sizes, else the fewest cells that
  // span a whole number of units; 10 when nothing fits.
  static int MajorStep(float size);

  // ---- Values for the grid's owners ----
  bool ZTest() const { return m_zTest; }
  void SetZTest(bool value) { m_zTest = value; }
  // Stored as given (owners let it run past 0 and 1); the lines show it clamped.
  float Alpha() const { return m_alpha; }
  void SetAlpha(float value);

 private:
  // A line material with the colour it had when the grid first faded it: every fade scales that colour's alpha,
  // so fades never compound.
  struct FadedLines {
    VornEngine::Ref<VornEngine::Material> material;
    VornEngine::Color full;
    void Show(VornEngine::Material* lines, float fade);
  };

  float m_gridSize = 1;
  bool m_zTest = true;
  float m_alpha = 1;
  FadedLines m_bigFade;
  FadedLines m_smallFade;
};

}  // namespace Arbelt::QvCommon
