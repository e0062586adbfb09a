#pragma once
// The rows of the type tables, each made once so that both tables carry the same Guids. These Guids are written
// into files (item type Guids, template descriptors): never change one once files exist, and give a new row Guids
// that no other row uses. The types and families must be registered before a row is made.

#include "project_store/TypeMapRow.h"

namespace Arbelt::QvSL::TypeMapRows {

TypeMapRow Object();
TypeMapRow SceneObject();
TypeMapRow Component();
TypeMapRow Transform();
TypeMapRow RuntimePrefab();
TypeMapRow RuntimeScene();
TypeMapRow Vector3();
TypeMapRow Vector4();
TypeMapRow Color();
TypeMapRow Quaternion();
TypeMapRow Scene();
TypeMapRow VornEvent();
TypeMapRow VornEventBase();

}  // namespace Arbelt::QvSL::TypeMapRows
