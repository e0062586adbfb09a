#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

ProjectItem::~ProjectItem() = default;

}  // namespace Arbelt::QvSL
