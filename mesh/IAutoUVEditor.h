#pragma once
// Automatic UVs on an element selection: read and apply the nine values, test and convert the UV kind, reset, group
// and ungroup faces into texture groups, and select a face's texture group. Every operation works on the selection
// converted to faces; an absent selection changes nothing.

#include <memory>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh_editors/base/MeshSelection.h"

namespace Arbelt::PlykitIntegration {

class IAutoUVEditor {
 public:
  virtual ~IAutoUVEditor() = default;

  virtual void ApplySettings(const PKAutoUnwrapSettings& settings, const std::shared_ptr<MeshSelection>& selection) = 0;
  // The first selected face's record of the last mesh with selected faces; the defaults without any.
  virtual std::shared_ptr<PKAutoUnwrapSettings> GetSettings(const std::shared_ptr<MeshSelection>& selection) = 0;
  virtual bool HasAutoUV(const std::shared_ptr<MeshSelection>& selection, bool automatic) = 0;
  virtual void SetAutoUV(const std::shared_ptr<MeshSelection>& selection, bool automatic) = 0;
  virtual void ResetUV(const std::shared_ptr<MeshSelection>& selection) = 0;
  // One new group per mesh: its largest texture group plus 2.
  virtual void GroupFaces(const std::shared_ptr<MeshSelection>& selection) = 0;
  virtual void UngroupFaces(const std::shared_ptr<MeshSelection>& selection) = 0;
  // The whole texture group of the last selected face; the face selection itself when that face is ungrouped.
  virtual std::shared_ptr<MeshSelection> SelectFaceGroup(const std::shared_ptr<MeshSelection>& currentSelection) = 0;
};

}  // namespace Arbelt::PlykitIntegration
