// PKMesh's smart unwrap lives here, with the UV routines and the packer it drives.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "mesh/RectPacker.h"
#include "mesh/UVEditing.h"
#include "mesh/model/PKMesh.h"

namespace Arbelt::PlykitIntegration {

VornEngine::Routine PKMesh::UVSmartUnwrap(float angle, float padding,
                                          std::function<bool(std::string_view, std::string_view, float)> toast) {
  const VornEngine::Ref<Plykit::PolyMeshComponent> mesh = m_pkMesh;
  if (!mesh) co_return;
  std::optional<UVEditing::Groups> groups;
  co_yield UVEditing::GroupFaces(mesh.Get(), mesh->Mesh().Faces(), angle, toast,
                                 [&groups](UVEditing::Groups found) { groups = std::move(found); });
  if (!groups || !mesh) co_return;

  const size_t count = groups->size();
  std::vector<std::vector<int>> indexes;
  std::vector<std::shared_ptr<RectPacker::RectPackerRect>> rects;
  for (size_t i = 0; i < count; ++i) {
    auto [size, ind] = UVEditing::ProjectFaceCustom(*mesh, (*groups)[i], 0);
    indexes.push_back(std::move(ind));
    auto rect = std::make_shared<RectPacker::RectPackerRect>();
    rect->W = size.x;
    rect->H = size.y;
    rects.push_back(rect);
    const std::string detail = std::to_string(i) + "/" + std::to_string(count);
    if (!toast("Projecting UV Unwrapping Groups", detail, static_cast<float>(i) / count)) co_return;
    co_yield nullptr;
    if (!mesh) co_return;
  }

  const RectPacker packer(rects, RectPacker::SortBy::Height);
  VornEngine::Vector2 layout = VornEngine::Vector2::zero;
  for (const auto& rect : rects)
    if (rect->Node)
      layout = {std::max(layout.x, rect->Node->X + rect->Node->W), std::max(layout.y, rect->Node->Y + rect->Node->H)};
  for (size_t i = 0; i < count; ++i) {
    const std::string detail = std::to_string(i) + "/" + std::to_string(count);
    if (!toast("Fitting UV Unwrapping Groups", detail, static_cast<float>(i) / count)) co_return;
    if (!rects[i]->Node) continue;
    UVEditing::AdjustUVsToPosition(*mesh, indexes[i], {rects[i]->Node->X, rects[i]->Node->Y},
                                   {rects[i]->W, rects[i]->H}, layout, padding, 0);
  }
}

}  // namespace Arbelt::PlykitIntegration
