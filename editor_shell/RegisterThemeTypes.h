#pragma once
// The theme's records, the theme asset and the appearance service's registration, called by
// RegisterEditorShellTypes (kept apart so the colour table's field list stays beside its records).

namespace Reflection {
class ModuleBuilder;
}

namespace Arbelt::DaRevadi {

void RegisterThemeTypes(Reflection::ModuleBuilder& module);

}  // namespace Arbelt::DaRevadi
