#pragma once
// The root of a docking layout: the docked tree of regions, the layers for floating regions, the drag preview and
// modal regions, the templates regions copy, and the class-wide region events re-raised for this panel's regions
// (Enabled, Disabled and Maximized for every region). It keeps one selected region.

#include "core/CursorHelper.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/CancelArgs.h"
#include "ui_controls/Region.h"
#include "ui_controls/RegionSplitType.h"
#include "ui_controls/Tab.h"

#include <vector>

namespace Arbelt::UIControls {

class Resizer;

class DockPanel : public VornEngine::UI::UIBehaviour {
 public:
  using RegionEvent = VornEngine::Event<Region*>;
  using ContentEvent = VornEngine::Event<Region*, VornEngine::Transform*>;
  using CancelEvent = VornEngine::Event<Region*, CancelArgs&>;

  // What a template wires.
  struct Parts {
    VornEngine::Ref<Tab> tabPrefab;
    VornEngine::Ref<Region> regionPrefab;
    VornEngine::Ref<VornEngine::UI::RectTransform> docked;
    VornEngine::Ref<VornEngine::UI::RectTransform> free;
    VornEngine::Ref<VornEngine::UI::RectTransform> preview;
    VornEngine::Ref<VornEngine::UI::RectTransform> modal;
    VornEngine::Ref<VornEngine::UI::RectMask2D> mask;
  };

  // ---- Events ----
  ContentEvent TabActivated;
  ContentEvent TabDeactivated;
  ContentEvent TabClosed;
  RegionEvent TabBeginDrag;
  RegionEvent TabEndDrag;
  RegionEvent RegionSelected;
  RegionEvent RegionUnselected;
  RegionEvent RegionCreated;
  CancelEvent RegionBeforeDepthChanged;
  VornEngine::Event<Region*, int> RegionDepthChanged;
  RegionEvent RegionDestroyed;
  RegionEvent RegionEnabled;
  RegionEvent RegionDisabled;
  VornEngine::Event<Region*, bool> RegionMaximized;
  CancelEvent RegionBeforeBeginDrag;
  RegionEvent RegionBeginDrag;
  RegionEvent RegionDrag;
  RegionEvent RegionEndDrag;
  RegionEvent RegionTranformChanged;
  VornEngine::Event<Resizer*, Region*> RegionBeginResize;
  VornEngine::Event<Resizer*, Region*> RegionResize;
  VornEngine::Event<Resizer*, Region*> RegionEndResize;

  DockPanel& operator=(const DockPanel& other);

  // ---- Parts ----
  void SetParts(const Parts& parts) { m_parts = parts; }
  Tab* TabPrefab() const { return m_parts.tabPrefab.Get(); }
  Region* RegionPrefab() const { return m_parts.regionPrefab.Get(); }
  // The template the regions made from now on copy.
  void SetRegionPrefab(Region* region) { m_parts.regionPrefab = region; }
  VornEngine::UI::GraphicRaycaster* Raycaster() const { return m_raycaster.Get(); }
  VornEngine::UI::RectTransform* Docked() const { return m_parts.docked.Get(); }
  VornEngine::UI::RectTransform* Free() const { return m_parts.free.Get(); }
  VornEngine::UI::RectTransform* Preview() const { return m_parts.preview.Get(); }
  VornEngine::UI::RectTransform* Modal() const { return m_parts.modal.Get(); }
  Region* RootRegion() const { return m_rootRegion.Get(); }
  Region* SelectedRegion() const { return m_selectedRegion.Get(); }
  // The number the next region is named with; taking it counts on.
  int RegionId() const { return m_regionId; }
  int TakeRegionId() { return m_regionId++; }

  // ---- Settings ----
  bool AllowDragOutside() const { return m_allowDragOutside; }
  void SetAllowDragOutside(bool value) { m_allowDragOutside = value; }
  float MinWidth() const { return m_minWidth; }
  void SetMinWidth(float value) { m_minWidth = value; }
  float MinHeight() const { return m_minHeight; }
  void SetMinHeight(float value) { m_minHeight = value; }
  // The editor's cursor owner while the panel was given one and that editor lives, else the panel's own.
  QvCommon::CursorHelper& CursorHelper();
  // Shares the editor's cursor owner with the panel; null goes back to the panel's own.
  void UseEditorCursorHelper(QvCommon::IQvE* editor) { m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(editor); }

  // ---- Windows ----
  void AddRegion(Tab* tab, VornEngine::Transform* content, bool isFree = false,
                 RegionSplitType splitType = RegionSplitType::None, float flexibleSize = 0.3f);
  // Closes the tab of the content; nothing when it has none.
  void RemoveRegion(VornEngine::Transform* content);
  // Rebuilds every layout group below the panel at once.
  void ForceUpdateLayout();

  // ---- Popup and drop-down regions ----
  // A free region that closes on a press outside it.
  Region* AddPopupRegion(Tab* tab, VornEngine::Transform* content);
  // The same with the rect (in the free layer, from its pivot), pivot (0, 1) and no resizing.
  Region* AddPopupRegion(Tab* tab, VornEngine::Transform* content, VornEngine::Rect rect);
  Region* AddPopupRegion(Tab* tab, VornEngine::Transform* content, VornEngine::Rect rect, VornEngine::Vector2 pivot,
                         bool canResize);
  // A popup below the anchor, or above it when it does not fit below.
  Region* AddDropdownRegion(Tab* tab, VornEngine::Transform* content, VornEngine::UI::RectTransform* anchor,
                            VornEngine::Vector2 size, bool canResize);
  void RefreshDropdownRegion(VornEngine::Transform* content, VornEngine::UI::RectTransform* anchor);

  // ---- Modal regions ----
  // Minimum size = the modal layer's size x ratio, centred, margin 50.
  Region* AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float ratio = 0.3f,
                         bool canResize = false);
  Region* AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float minWidth,
                         float minHeight, bool canResize, float margin);
  Region* AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float minWidth,
                         float minHeight, VornEngine::Rect rect, bool center, bool canResize, float margin);
  // The rect's position is measured from the layer's top-left corner, y upwards (negative downwards).
  Region* AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float minWidth,
                         float minHeight, VornEngine::Rect rect, VornEngine::Vector2 pivot, bool center,
                         bool canResize, float margin);

  // ---- Placing floating regions ----
  void CopyTransform(Region& target, Region& source);
  // Sets the rectangle and raises RegionTranformChanged.
  void SetTransform(Region& region, VornEngine::Vector2 anchoredPosition, VornEngine::Vector2 anchorMin,
                    VornEngine::Vector2 anchorMax, VornEngine::Vector2 sizeDelta);

 protected:
  void OnCreate() final;
  void OnFirstFrame() final;
  void OnDestroy() final;
  void OnRectTransformDimensionsChange() final;

 private:
  void SubscribeToRegions();
  bool IsOwn(const Region* region) const;
  void OnRegionSelected(Region* region);
  void OnRegionUnselected(Region* region);
  void OnTabClosed(Region* region, VornEngine::Transform* content);
  void OnRegionDestroyed(Region* region);
  VornEngine::Routine DeactivateEmptyModalLayer();

  Parts m_parts;
  VornEngine::Ref<VornEngine::UI::GraphicRaycaster> m_raycaster;
  VornEngine::Ref<Region> m_selectedRegion;
  VornEngine::Ref<Region> m_rootRegion;
  QvCommon::CursorHelper m_cursorHelper;
  // Held through the editor's object: it reads null once the editor is destroyed, and its cursor owner went with it.
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  int m_regionId = 0;
  bool m_allowDragOutside = false;
  float m_minWidth = 0.0f;
  float m_minHeight = 0.0f;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::UIControls
