#pragma once
// The asset type that names a saved scene in the type map: a template the store loads as a whole scene.

#include "project_store/RuntimePrefab.h"

namespace Arbelt::QvSL {

class RuntimeScene : public RuntimePrefab {};

}  // namespace Arbelt::QvSL
