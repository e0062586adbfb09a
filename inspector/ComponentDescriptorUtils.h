#pragma once
// What the component descriptors share: the block's head, the rows' labels, the value the selected components
// agree on, the callback that rebuilds the block, and the converter list made per component.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ILocalization.h"
#include "inspector/ComponentEditor.h"
#include "inspector/HeaderDescriptor.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

// The value the components agree on. Mixed has no value without components; conditional rows show only when it
// is false.
template <class T>
struct CommonValue {
  T Value{};
  std::optional<bool> Mixed;

  bool ShowsConditionalRows() const { return Mixed.has_value() && !*Mixed; }
};

class ComponentDescriptorUtils {
 public:
  static constexpr std::string_view KeyPrefix = "ID_DaRevadi_CD_";

  // Title from the short type name, switches from the inspector's component-editor settings, icon from the
  // selected theme (none without one). Without a settings service the program's default settings stand in, once
  // warned about, and the head has no icon.
  static HeaderDescriptor GetHeaderDescriptor(const Reflection::TypeInfo& componentType);

  // The text of "ID_DaRevadi_CD_" + key, else the English fallback.
  static std::string Label(const QvCommon::ILocalization* localization, std::string_view key,
                           std::string_view fallback);
  // The localization service, or none.
  static QvCommon::ILocalization* Localization();

  // The components' value over the editor's non-absent components of type T; the fallback without any.
  template <class TComponent, class T>
  static CommonValue<T> GetCommonValue(const ComponentEditor* editor, const std::function<T(TComponent&)>& read,
                                       T fallback = T{}) {
    CommonValue<T> result{std::move(fallback), std::nullopt};
    if (!editor) return result;
    for (const Reflection::Value& value : editor->Components()) {
      TComponent* component = value.ReferenceAs<TComponent>();
      if (!component) continue;
      T read_value = read(*component);
      if (!result.Mixed) {
        result.Value = std::move(read_value);
        result.Mixed = false;
      } else if (!(read_value == result.Value)) {
        result.Mixed = true;
        break;
      }
    }
    return result;
  }

  // The value-changed callback of a row that changes which rows exist: the block is built again.
  static PropertyEditorCallback RebuildCallback(ComponentEditor* editor);

  // One slot per entry of the editor's components, the converter made for each present component; absent ones
  // stay empty unless alsoForAbsent.
  static Reflection::Value CreateConverters(const ComponentEditor* editor,
                                            const std::function<Reflection::Value(const Reflection::Value&)>& make,
                                            bool alsoForAbsent = false);
  // The slots of a converter array, as the targets of its rows.
  static std::vector<Reflection::Value> ConverterTargets(const Reflection::Value& converters);
};

}  // namespace Arbelt::DaRevadi
