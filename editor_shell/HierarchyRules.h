#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VornEngine {
class SceneObject;
class Transform;
}

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

// The hierarchy rules that the Hierarchy window and the hierarchy view model share, so that both forms show one tree.
namespace Arbelt::DaRevadi::HierarchyRules {

// A filter of white space only (or none) shows the whole tree.
bool IsBlankFilter(std::string_view filter);
// Templates and objects hidden in the hierarchy have no row, so the editor's selection of them is not the tree's.
bool IsSelectableInTree(const VornEngine::SceneObject* object);

// The name contains the filter, both lower-cased; the filter is not trimmed, so " a" asks for a space before the a.
bool MatchesFilter(std::string_view name, std::string_view filter);

// Where a row named `name` goes in a flat list whose rows are named `rowNames` (in name order): the index of the row
// it follows, or -1 when it goes before the first row. Rows of equal name count once, as the window always placed them.
std::ptrdiff_t SortedNameAnchor(std::vector<std::string> rowNames, const std::string& name);

// The registry's roots in sibling order, each list of siblings read once (a sibling index alone searches the
// siblings, quadratic over 10,000 roots). Warns when the roots do not share one parent.
std::vector<QvCommon::ExposeToEditor*> RootsInSiblingOrder(std::vector<QvCommon::ExposeToEditor*> roots);
// The objects whose names pass a non-blank filter, in name order.
std::vector<QvCommon::ExposeToEditor*> FilteredByName(std::vector<QvCommon::ExposeToEditor*> objects,
                                                      std::string_view filter);

// The order in which a drop records where each dragged object was. Undo puts the objects back in the reverse order of
// their records, so each index must be restored after every index that would shift it: objects leaving their parent
// (or going in as last children) last to first; siblings moving among themselves those below the target from the
// nearest down, then those above it from the nearest up.
std::vector<VornEngine::Transform*> DropRecordOrder(const std::vector<QvCommon::ExposeToEditor*>& dragged,
                                                    QvCommon::ExposeToEditor* target, bool asLastChild);

enum class DropPlace { Before, After, LastChild };
// Moves the dragged objects (world poses kept) before or after the target among its siblings, or to the end of its
// children; `moved` sees each transform once it is in place, for its end record. Objects go after the target from
// the last to the first, so that they land in their dragged order.
void MoveDropped(const std::vector<QvCommon::ExposeToEditor*>& dragged, QvCommon::ExposeToEditor* target,
                 DropPlace place, const std::function<void(VornEngine::Transform*)>& moved);

}  // namespace Arbelt::DaRevadi::HierarchyRules
