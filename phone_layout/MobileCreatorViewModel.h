#pragma once
// The object creator's list: the known objects by menu path and the project's object templates under "/Assets/…"
// as one tree, flattened by a filter. Picking a leaf makes the object where the tap that opened the creator points
// (the surface under it, else the drag plane, else the scene pivot), selects it with undo and reports the creation.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InterfaceRef.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/ISettingsComponent.h"
#include "phone_layout/CreatorItemViewModel.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "phone_layout/MobileFilteredViewModel.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi {

class MobileCreatorViewModel : public MobileFilteredViewModel<CreatorItemViewModel::Ptr> {
 public:
  using Item = CreatorItemViewModel::Ptr;
  // A template load still running after this many real seconds is given up: input must not stay blocked.
  static constexpr float kLoadTimeout = 30.0f;

  // ---- Bindable properties ----
  bool IsObjectCreated() const { return m_isObjectCreated; }

  // ---- Bindable command ----
  // For a selected leaf only; a template is loaded first, so the creation may finish frames later.
  void OnCreateGameObject();

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return UIControls::HierarchicalDataFlags::None; }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const Item&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  Item GetParent(const Item& item) override { return item ? item->Parent() : nullptr; }
  bool HasChildren(const Item& item) override;
  std::optional<std::vector<Item>> GetChildren(const Item& item) override;

  // The tree's roots, in the order they were first reached.
  const std::vector<Item>& Roots() const { return m_cache; }
  bool IsLoading() const { return m_busy != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { BindData(); }
  void OnUpdate() override;

 private:
  void CollectMatches(const Item& node, std::vector<Item>& result) const;
  void InitCache();
  void AddTemplates(std::map<std::string, Item>& nodes, std::vector<Item>& order);
  std::string Localized(const std::string& id) const;
  VornEngine::Task<> CreateFromTemplate(std::string path);
  void Place(VornEngine::SceneObject* object);
  void SetIsObjectCreated(bool value);
  void EndLoad() { m_busy.reset(); ++m_load; }

  std::vector<Item> m_cache;
  VornEngine::Ray m_ray;
  VornEngine::Plane m_dragPlane;
  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settings;
  QvCommon::InterfaceRef<Models::IPlacementModel> m_placement;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  VornEngine::ScopedConnection m_knownGameObjectsChanged;
  bool m_isObjectCreated = false;
  // Set while a template loads; every end of a load (done, failed, timed out, creator closed) counts m_load up, so a
  // load that ends afterwards knows it was given up.
  std::unique_ptr<BusyScope> m_busy;
  float m_loadStarted = 0.0f;
  int m_load = 0;
};

}  // namespace Arbelt::DaRevadi
