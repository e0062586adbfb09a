#pragma once
// The stamp panel (a stamp of Height world units a stroke) and the set-height panel (heights clamped towards Height;
// Flatten sets the whole terrain to it as one undo step, and a press with left Shift over a scene window samples the
// height under the pointer instead of painting). Height's slider spans 0 to the terrain's height, a third of it
// whenever the window's terrain changes. Main thread only.

#include <memory>
#include <string>

#include "core/InterfaceRef.h"
#include "inspector/RangeEditor.h"
#include "platform/ui/Button.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainPaintEditor.h"

namespace Arbelt::QvCommon {
class IQvE;
}

namespace Arbelt::QvTerrain {

class TerrainStampEditor : public TerrainPaintEditor {
 public:
  VornEngine::Ref<DaRevadi::RangeEditor> m_heightEditor;

  float Height() const { return m_height; }
  virtual void SetHeight(float height);

 protected:
  void OnCreate() override;
  void OnTerrainChanged() override;
  // Nothing while the cursor holds a stamp brush already.
  void InitializeTerrainBrush() override;
  std::shared_ptr<Brush> CreateBrush() override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainStampEditor"; }

  float m_height = 0;

 private:
  std::shared_ptr<TerrainStampBrush> m_stampBrush;
};

class TerrainHeightEditor : public TerrainStampEditor {
 public:
  VornEngine::Ref<VornEngine::UI::Button> m_flattenButton;

  // Also the cursor's brush's Max.
  void SetHeight(float height) override;
  // Every height of the window's terrain to Height, one undo step; nothing (with a warning) on a terrain 0 high.
  void OnFlatten();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  std::shared_ptr<Brush> CreateBrush() override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainHeightEditor"; }

 private:
  void OnUpdate() override;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::QvTerrain
