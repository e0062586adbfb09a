#pragma once
// One entry of the phone's component panes: a group of like components (one per selected object) with the header's
// name and icon. The name is the component descriptor's, else the localized "ID_DaRevadi_CD_" + the type's short
// name; the icon the descriptor's, else the inspector settings' component icon, else the theme's icon of the type,
// else the theme's default component icon.

#include <memory>
#include <string>
#include <vector>

#include "core/IQvE.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

class MobileComponentViewModel {
 public:
  using Ptr = std::shared_ptr<MobileComponentViewModel>;
  using Components = std::vector<VornEngine::Ref<VornEngine::Component>>;

  explicit MobileComponentViewModel(Components components);
  // No components: what a pane binds to before its entry arrives.
  static const Ptr& Empty();

  const Components& GetComponents() const { return m_components; }
  // The first component's type, or none.
  const Reflection::TypeInfo* ComponentType() const;
  const std::string& Name() const { return m_name; }
  VornEngine::Sprite* Icon() const { return m_icon.Get(); }
  // Only where no phone editor model lays the panes out.
  bool CanPin() const;

 private:
  Components m_components;
  std::string m_name;
  VornEngine::Ref<VornEngine::Sprite> m_icon;
};

// The selection as a header names it: "{0} objects" for several live objects, the one's name, or empty.
std::string SelectionName(QvCommon::IQvE* editor);

}  // namespace Arbelt::DaRevadi
