/*
 * Runs the material panel from selection to preview. The first frame resolves services, subscribes
 * to their events, takes the materials from the selection and then builds the rows. Each row's
 * editor reports edits back, which marks the studio dirty and asks for a new preview; undo and
 * redo ask for one too. Saves and regenerated previews instead load the picture already held by
 * the project item. The first material chooses the descriptor and the preview, while the rows
 * address all of them.
 */
#include "inspector/descriptors/MaterialEditor.h"

#include <span>

#include "core/IOC.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/DescriptorRegistry.h"
#include "inspector/PropertyEditor.h"
#include "inspector/descriptors/MaterialDescriptor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

// ---- Registry ----

const MaterialEditor::DescriptorMap& MaterialEditor::MaterialDescriptors() {
  // Built once, on the first call; descriptor types registered later are not picked up.
  static const DescriptorMap registry = CreateMaterialDescriptors();
  return registry;
}

MaterialEditor::DescriptorMap MaterialEditor::CreateMaterialDescriptors() {
  DescriptorMap descriptors;
  // Holds the type behind each entry of descriptors, so a later duplicate can be weighed against
  // it. The two maps must change together.
  std::map<std::string, const Reflection::TypeInfo*, std::less<>> types;
  for (auto& [type, descriptor] : DescriptorRegistry::InstantiateAll<IMaterialDescriptor>()) {
    const char* shaderName = descriptor->ShaderName();
    if (!shaderName) {
      VornEngine::Debug::LogWarningFormat("ComponentType is null. ShaderName is null {0}", type->FullName());
      continue;
    }
    auto registered = types.find(shaderName);
    const Reflection::TypeInfo* kept = registered == types.end() ? nullptr : registered->second;
    switch (DescriptorRegistry::Choose(kept, *type)) {
      case DescriptorRegistry::Choice::Replace:
        // The name pointer came from this descriptor. Moving the shared pointer keeps the object
        // alive in the map, so the name can still be used on the next line.
        descriptors[shaderName] = std::move(descriptor);
        types[shaderName] = type;
        break;
      case DescriptorRegistry::Choice::Drop: break;
      case DescriptorRegistry::Choice::KeepAndWarn:
        // The kept type is dereferenced here, so this choice relies on an earlier type being filed
        // under the same name.
        VornEngine::Debug::LogWarningFormat("Duplicate component descriptor for {0} found. Type name {1}. Using {2} instead",
                                            shaderName, type->FullName(), kept->FullName());
        break;
    }
  }
  return descriptors;
}

bool MaterialEditor::IsBulitIn(const Reflection::TypeInfo& type) { return DescriptorRegistry::IsBuiltIn(type); }

MaterialEditor& MaterialEditor::operator=(const MaterialEditor& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  // A new template field must be added to this list as well, or copies will not receive it.
  RangeEditor = other.RangeEditor;
  m_image = other.m_image;
  TxtMaterialName = other.TxtMaterialName;
  TxtShaderName = other.TxtShaderName;
  EditorsPanel = other.EditorsPanel;
  Materials = other.Materials;
  return *this;
}

// ---- Edited materials ----

std::vector<VornEngine::Material*> MaterialEditor::MaterialList() const {
  std::vector<VornEngine::Material*> materials;
  materials.reserve(Materials.size());
  // Null entries stay in place, so index i matches Materials[i].
  for (const auto& material : Materials) materials.push_back(material.Get());
  return materials;
}

VornEngine::Material* MaterialEditor::Material() const { return Materials.empty() ? nullptr : Materials.front().Get(); }

void MaterialEditor::SetMaterial(VornEngine::Material* material) {
  Materials.clear();
  if (material) Materials.emplace_back(material);
}

std::string MaterialEditor::GetMaterialName(const std::vector<VornEngine::Material*>& materials) {
  // An absent first material gives an empty name even if later ones exist. Otherwise absent
  // entries are passed over: "A", null, "A" gives "A", while "A", "B" gives "-".
  if (materials.empty() || !materials.front()) return {};
  const std::string& name = materials.front()->Name();
  for (std::size_t i = 1; i < materials.size(); ++i)
    if (materials[i] && materials[i]->Name() != name) return "-";
  return name;
}

std::string MaterialEditor::GetShaderName(const std::vector<VornEngine::Material*>& materials) {
  if (materials.empty() || !materials.front()) return {};
  // Shaders are compared by identity, so two different shader objects with equal names still give
  // "-".
  const VornEngine::Shader* shader = materials.front()->Shader();
  for (std::size_t i = 1; i < materials.size(); ++i)
    if (materials[i] && materials[i]->Shader() != shader) return "-";
  return shader ? shader->Name() : "Shader missing";
}

// ---- Lifecycle ----

void MaterialEditor::OnFirstFrame() {
  // Any of the services may be missing; each use is guarded, and the panel then works without that
  // source of updates.
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  if (QvCommon::IQvStudio* editor = m_editor.Get()) {
    if (QvCommon::IRuntimeUndo* undo = editor->Undo()) {
      m_connections.emplace_back(undo->UndoCompleted().Subscribe([this] { UpdatePreview(); }));
      m_connections.emplace_back(undo->RedoCompleted().Subscribe([this] { UpdatePreview(); }));
    }
  }
  m_editorsMap = QvCommon::InterfaceRef<IEditorsMap>(QvCommon::IOC::Resolve<IEditorsMap>());
  m_inspectorModel =
      QvCommon::InterfaceRef<Models::IInspectorModel>(QvCommon::IOC::Resolve<Models::IInspectorModel>());
  if (Models::IInspectorModel* model = m_inspectorModel.Get())
    m_connections.emplace_back(
        model->PreviewsChanged().Subscribe([this](const Models::InspectorModelEventArgs&) { OnPreviewsChanged(); }));
  m_projectAsync = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  if (QvSL::IProjectAsync* project = m_projectAsync.Get())
    m_connections.emplace_back(project->Events().SaveCompleted().Subscribe(
        [this](QvSL::IProjectAsync*, const QvSL::ProjectEventArgs<std::pair<QvSL::ProjectItems, bool>>& args) {
          OnSaveCompleted(args);
        }));

  // Only the selected materials are edited; other selected objects are passed over.
  if (QvCommon::IQvStudio* editor = m_editor.Get(); editor && editor->Selection() &&
                                                    editor->Selection()->Length() > 0) {
    // A non-empty selection replaces the preset materials even when it contains no material, which
    // then ends in the error below. With nothing selected, the preset ones stay.
    Materials.clear();
    for (const auto& object : editor->Selection()->Objects())
      if (auto* material = dynamic_cast<VornEngine::Material*>(object.Get())) Materials.emplace_back(material);
  }
  if (!Material()) {
    VornEngine::Debug::LogError("Select material");
    return;
  }
  // The texture must exist before the first preview arrives, because Reload does nothing without
  // it.
  m_previewTexture = VornEngine::Texture2D::Create(1, 1, VornEngine::TextureFormat::ARGB32, true);
  const std::vector<VornEngine::Material*> materials = MaterialList();
  if (TxtMaterialName) TxtMaterialName->SetText(GetMaterialName(materials));
  if (TxtShaderName) TxtShaderName->SetText(GetShaderName(materials));
  UpdatePreview();
  BuildEditor();
}

void MaterialEditor::OnUpdate() {
  // A present first material also means the list is not empty, so the remainder below never
  // divides by zero.
  if (!Material()) return;
  // Spreads the cost of comparing names: with three materials the counter runs 1, 2, 0 and the
  // names are compared every third frame; with one material, every frame.
  m_skipUpdates = (m_skipUpdates + 1) % static_cast<int>(Materials.size());
  if (m_skipUpdates != 0 || !TxtMaterialName) return;
  const std::string name = GetMaterialName(MaterialList());
  if (TxtMaterialName->GetText() != name) TxtMaterialName->SetText(name);
}

void MaterialEditor::OnDestroy() {
  // Subscriptions go first, since their callbacks hold a plain pointer to this panel.
  m_connections.clear();
  // The texture and the sprite were created by this panel, so it must destroy them itself.
  if (VornEngine::Texture2D* texture = m_previewTexture.Get()) VornEngine::Object::Destroy(texture);
  if (VornEngine::Sprite* sprite = m_previewSprite.Get()) VornEngine::Object::Destroy(sprite);
}

// ---- Rows ----

void MaterialEditor::BuildEditor() {
  VornEngine::Transform* panel = EditorsPanel.Get();
  if (panel) {
    // Going from last to first keeps the remaining indexes valid whether or not a child leaves the
    // panel at once.
    for (int i = panel->ChildCount() - 1; i >= 0; --i) VornEngine::Object::Destroy(panel->GetChild(i)->SceneObject());
  }
  VornEngine::Material* material = Material();
  std::shared_ptr<IMaterialDescriptor> descriptor;
  if (material && material->Shader()) {
    const DescriptorMap& descriptors = MaterialDescriptors();
    if (auto found = descriptors.find(material->Shader()->Name()); found != descriptors.end()) descriptor = found->second;
  }
  // A material without a shader, or with a shader that has no descriptor, gets the generic one.
  if (!descriptor) descriptor = std::make_shared<MaterialDescriptor>();
  const Reflection::Value converter = descriptor->CreateConverter(this);
  const std::vector<MaterialPropertyDescriptor> rows = descriptor->GetProperties(this, converter);
  // The old rows are already gone, so a shader with nothing to show leaves an empty panel.
  if (rows.empty()) return;

  IEditorsMap* map = m_editorsMap.Get();
  // Row callbacks can outlive the panel, so they hold this reference and check it on every call
  // instead of capturing a plain pointer.
  const VornEngine::Ref<MaterialEditor> self(this);
  for (const MaterialPropertyDescriptor& row : rows) {
    PropertyEditor* editor = nullptr;
    // Chosen by property type, because the member type of a range is the same as that of a plain
    // float and the map could not tell them apart.
    if (row.Type == QvSL::QvShaderPropertyType::Range) {
      DaRevadi::RangeEditor* rangeTemplate = RangeEditor.Get();
      if (!rangeTemplate) continue;
      auto* clone = VornEngine::Object::Instantiate(rangeTemplate->SceneObject(), panel, false);
      auto* range = clone->GetComponent<DaRevadi::RangeEditor>();
      // The limits are set before Init binds the editor to its values.
      range->Min = row.Limits.Min;
      range->Max = row.Limits.Max;
      editor = range;
    } else {
      // Other rows take the editor enabled for the member's type; a type without one is skipped
      // and the remaining rows are still built.
      const Reflection::TypeInfo* type = row.PropertyInfo ? row.PropertyInfo->MemberType() : nullptr;
      VornEngine::SceneObject* editorTemplate =
          map && type && map->IsPropertyEditorEnabled(*type, false) ? map->GetPropertyEditor(*type, false) : nullptr;
      if (!editorTemplate) continue;
      auto* clone = VornEngine::Object::Instantiate(editorTemplate, panel, false);
      editor = clone->GetComponent<PropertyEditor>();
      if (!editor) {
        // A template without a PropertyEditor must not leave its clone behind in the panel.
        VornEngine::Object::Destroy(clone);
        continue;
      }
    }
    editor->Init(row.Targets, row.Accessors, row.PropertyInfo, row.EraseTargetCallback, row.Label, {},
                 row.ValueChangedCallback, [self] {
                   MaterialEditor* live = self.Get();
                   if (!live) return;
                   if (QvCommon::IQvStudio* studio = live->m_editor.Get()) studio->SetIsDirty(true);
                   live->UpdatePreview();
                 });
  }
}

// ---- Preview ----

void MaterialEditor::UpdatePreview() {
  // Each request takes the next number, starting at 1, and the task is left to finish on its own.
  if (!Material()) return;
  (void)RequestPreview(VornEngine::Ref<MaterialEditor>(this), ++m_previewRequests);
}

VornEngine::Task<> MaterialEditor::RequestPreview(VornEngine::Ref<MaterialEditor> self, std::uint64_t request) {
  MaterialEditor* editor = self.Get();
  QvCommon::IQvStudio* studio = editor ? editor->m_editor.Get() : nullptr;
  if (!studio) co_return;
  std::shared_ptr<QvSL::ProjectItem> item = co_await studio->UpdatePreviewAsync(editor->Material());
  // The panel may be destroyed during the wait, so the pointer is fetched again; the one from
  // before must not be used.
  editor = self.Get();
  // If request 2 finishes first, the shown number becomes 2, and request 1 is dropped when it
  // arrives because 1 is less than 2.
  if (!editor || request < editor->m_previewShown) co_return;
  editor->m_previewShown = request;
  editor->Reload(item);
}

void MaterialEditor::Reload(const std::shared_ptr<QvSL::ProjectItem>& item) {
  VornEngine::UI::Image* image = m_image.Get();
  VornEngine::Texture2D* texture = m_previewTexture.Get();
  // Checked before anything is destroyed, so a missing item leaves the current picture in place.
  if (!item || !image || !texture) return;
  if (VornEngine::Sprite* old = m_previewSprite.Get()) VornEngine::Object::Destroy(old);
  m_previewSprite = nullptr;
  const auto& preview = item->GetPreview();
  // Without preview data the texture keeps its former content, and the new sprite shows that
  // again.
  if (preview) texture->LoadImage(std::as_bytes(std::span(*preview)));
  // Made after loading, so the rectangle covers the texture at its current size; the pivot is the
  // centre.
  m_previewSprite = VornEngine::Sprite::Create(
      texture, VornEngine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      VornEngine::Vector2(0.5f, 0.5f));
  image->SetSprite(m_previewSprite.Get());
}

void MaterialEditor::OnPreviewsChanged() {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  if (!project) return;
  // Only the first material's item is looked up, as the panel shows a single preview.
  if (std::shared_ptr<QvSL::ProjectItem> item = project->Utils().ToProjectItem(Material())) Reload(item);
}

void MaterialEditor::OnSaveCompleted(const QvSL::ProjectEventArgs<std::pair<QvSL::ProjectItems, bool>>& args) {
  QvSL::IProjectAsync* project = m_projectAsync.Get();
  // A failed save changes nothing in the preview.
  if (args.HasError || !project) return;
  std::shared_ptr<QvSL::ProjectItem> item = project->Utils().ToProjectItem(Material());
  if (!item) return;
  for (const auto& saved : args.Payload.first) {
    // Items are matched by object identity, not by name, and one match is enough.
    if (saved == item) {
      Reload(item);
      return;
    }
  }
}

}  // namespace Arbelt::DaRevadi
