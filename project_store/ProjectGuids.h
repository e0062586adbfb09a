#pragma once
// The callback-form project component over Guid identifiers: items, parts, thumbnails and dependencies carry
// ItemGUID, PartGUID, ParentGUID and DependenciesGuids; new identifiers come from the IGuidGenerator registered when
// it wakes, else from fresh random Guids.

#include <optional>
#include <vector>

#include "project_store/IGuidGenerator.h"
#include "project_store/Project.h"

namespace Arbelt::QvSL {

class ProjectGuids : public Project<Formats::Guid> {
 public:
  // Fresh random Guids, answered at once.
  class DefaultGuidGenerator final : public IGuidGenerator {
   public:
    void Generate(int count, std::function<void(const Error&, std::vector<Formats::Guid>)> callback) override;
  };

  using Project<Formats::Guid>::GetDependencies;
  bool IsEqual(const Formats::Guid& a, const Formats::Guid& b) override { return a == b; }
  Formats::Guid GetID(const ProjectItem& item) override { return item.ItemGUID(); }
  void SetID(ProjectItem& item, const Formats::Guid& id) override { item.SetItemGUID(id); }
  Formats::Guid GetID(const PrefabPart& part) override { return part.PartGUID; }
  void SetID(PrefabPart& part, const Formats::Guid& id) override { part.PartGUID = id; }
  void SetParentID(PrefabPart& part, const Formats::Guid& id) override { part.ParentGUID = id; }
  Formats::Guid GetID(const Preview<>& preview) override { return preview.ItemGUID; }
  void SetID(Preview<>& preview, const Formats::Guid& id) override { preview.ItemGUID = id; }
  std::optional<std::vector<Formats::Guid>> GetDependencies(const AssetItem<>& item) override {
    return item.DependenciesGuids();
  }
  void SetDependencies(AssetItem<>& item, std::optional<std::vector<Formats::Guid>> ids) override {
    item.SetDependenciesGuids(ids);
  }
  void GenerateIdentifiers(int count, std::function<void(const Error&, std::vector<Formats::Guid>)> callback) override;

 protected:
  void Awake_Internal() override;

 private:
  DefaultGuidGenerator m_defaultGenerator;
  IGuidGenerator* m_generator = &m_defaultGenerator;
};

}  // namespace Arbelt::QvSL
