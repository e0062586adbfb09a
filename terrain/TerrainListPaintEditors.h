#pragma once
// The paint panels that follow a list editor: textures (the layer list), details and trees. Each paints with the
// index of the item selected in its list, and only while one is: with nothing selected the brush cursor is off.
// The texture panel remembers the last layer painted with for every texture panel shown later; the trees panel adds
// the trees' size range. Main thread only.

#include <memory>
#include <string>

#include "inspector/BoolEditor.h"
#include "inspector/FloatEditor.h"
#include "terrain/TerrainDetailEditor.h"
#include "terrain/TerrainLayerEditor.h"
#include "terrain/TerrainPaintEditor.h"
#include "terrain/TerrainTreeEditor.h"
#include "terrain/TerrainTreesBrush.h"

namespace Arbelt::QvTerrain {

class TerrainListPaintEditor : public TerrainPaintEditor {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTerrainChanged() override;
  // Switches the cursor on exactly for an index of 0 or more.
  std::shared_ptr<Brush> CreateBrush() override;

  // The selected item's position in the window's terrain's array, -1 without one.
  virtual int SelectedIndex() const = 0;
  virtual std::shared_ptr<Brush> CreateBrush(int index) = 0;
  // The list editor's selection event, none without a list editor.
  virtual TerrainEvent<>* ListSelectionChanged() const = 0;
  virtual void SetListTerrain(VornEngine::Terrain* terrain) = 0;
  virtual void BeforeFollowing() {}
  virtual void AfterSelectionChanged(int /*index*/) {}

 private:
  void OnListSelectionChanged();
  void SetCursorOn(int index) const;

  VornEngine::Connection m_listSelectionChanged;
};

class TerrainPaintTextureEditor : public TerrainListPaintEditor {
 public:
  VornEngine::Ref<TerrainLayerEditor> m_terrainLayerEditor;

  // The last layer painted with, for every texture panel.
  static int DefaultLayerIndex() { return s_defaultLayerIndex; }

 protected:
  int SelectedIndex() const override;
  std::shared_ptr<Brush> CreateBrush(int index) override;
  TerrainEvent<>* ListSelectionChanged() const override;
  void SetListTerrain(VornEngine::Terrain* terrain) override;
  void BeforeFollowing() override;
  void AfterSelectionChanged(int index) override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainPaintTextureEditor"; }

 private:
  static inline int s_defaultLayerIndex = 0;
};

class TerrainPaintDetailsEditor : public TerrainListPaintEditor {
 public:
  VornEngine::Ref<TerrainDetailEditor> m_terrainDetailEditor;

 protected:
  int SelectedIndex() const override;
  std::shared_ptr<Brush> CreateBrush(int index) override;
  TerrainEvent<>* ListSelectionChanged() const override;
  void SetListTerrain(VornEngine::Terrain* terrain) override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainPaintDetailsEditor"; }
};

class TerrainPaintTreesEditor : public TerrainListPaintEditor {
 public:
  VornEngine::Ref<TerrainTreeEditor> m_terrainTreeEditor;
  VornEngine::Ref<DaRevadi::BoolEditor> m_lockWidthToHeightEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_minHeightEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_maxHeightEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_minWidthEditor;
  VornEngine::Ref<DaRevadi::FloatEditor> m_maxWidthEditor;

  // Each setter also reaches the cursor's trees brush.
  bool LockWidthToHeight() const { return m_lockWidthToHeight; }
  void SetLockWidthToHeight(bool value);
  float MinHeight() const { return m_minHeight; }
  void SetMinHeight(float value);
  float MaxHeight() const { return m_maxHeight; }
  void SetMaxHeight(float value);
  float MinWidth() const { return m_minWidth; }
  void SetMinWidth(float value);
  float MaxWidth() const { return m_maxWidth; }
  void SetMaxWidth(float value);

 protected:
  void OnCreate() override;
  int SelectedIndex() const override;
  std::shared_ptr<Brush> CreateBrush(int index) override;
  TerrainEvent<>* ListSelectionChanged() const override;
  void SetListTerrain(VornEngine::Terrain* terrain) override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainPaintTreesEditor"; }

 private:
  // The cursor's brush when it is a trees brush.
  TerrainTreesBrush* CursorBrush() const;

  float m_minHeight = 1;
  float m_maxHeight = 1;
  float m_minWidth = 1;
  float m_maxWidth = 1;
  bool m_lockWidthToHeight = true;
};

}  // namespace Arbelt::QvTerrain
