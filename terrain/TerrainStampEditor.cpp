/*
 * Two panels steer the cursor's brush through one Height value. The stamp panel makes a stamp
 * brush and keeps a pointer to it; the set-height panel overrides the factory with a clamping
 * brush and reaches it through the projector. Height comes from the slider or from a sampled point
 * on the terrain, and SetHeight passes it on to the brush. OnFlatten goes round the brush: it
 * writes the whole heightmap and records the arrays from before and after.
 */
#include "terrain/TerrainStampEditor.h"

#include <memory>
#include <vector>

#include "core/IInput.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/reflection/Registry.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "terrain/HeightmapScale.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainProjector.h"

namespace Arbelt::QvTerrain {

// ---- Stamp ----

void TerrainStampEditor::OnCreate() {
  TerrainPaintEditor::OnCreate();
  // Called by hand once, so that the slider gets its range from the terrain the window already
  // has.
  OnTerrainChanged();
}

void TerrainStampEditor::SetHeight(float height) {
  if (m_height == height) return;
  m_height = height;
  // The projector shares this brush object, so the write reaches the cursor without setting the
  // brush again. Before the first CreateBrush there is none, and CreateBrush then takes m_height.
  if (m_stampBrush) m_stampBrush->Height = height;
}

void TerrainStampEditor::OnTerrainChanged() {
  DaRevadi::RangeEditor* editor = m_heightEditor.Get();
  const VornEngine::Terrain* terrain = Terrain();
  const VornEngine::TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
  if (!editor || !data) return;
  editor->Min = 0;
  editor->Max = data->Size().y;
  // A terrain 600 units high gives a slider from 0 to 600 and a height of 200.
  m_height = editor->Max / 3;
  const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  const Reflection::Value self(static_cast<VornEngine::Object*>(this));
  editor->Init(self, self, &Reflection::Registry::Member(&TerrainStampEditor::Height), {},
               QvCommon::ILocalizationExt::GetString(localization, "ID_QvTerrain_TerrainStampEditor_Height", "Height"));
}

void TerrainStampEditor::InitializeTerrainBrush() {
  TerrainProjectorBase* projector = Projector();
  // A hidden panel must not take the cursor away from the panel that is showing.
  if (!SceneObject()->ActiveInHierarchy() || !projector) return;
  if (std::dynamic_pointer_cast<TerrainStampBrush>(projector->TerrainBrush())) return;
  // CreateBrush is virtual, which lets the set-height panel reuse this method with its own brush.
  // The panel's settings are applied afterwards, once the projector holds the brush.
  projector->SetTerrainBrush(CreateBrush());
  ApplyBrushPanel(*projector);
}

std::shared_ptr<Brush> TerrainStampEditor::CreateBrush() {
  m_stampBrush = std::make_shared<TerrainStampBrush>();
  m_stampBrush->Height = m_height;
  return m_stampBrush;
}

// ---- Set height ----

void TerrainHeightEditor::OnCreate() {
  TerrainStampEditor::OnCreate();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (VornEngine::UI::Button* flatten = m_flattenButton.Get())
    flatten->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([this] { OnFlatten(); }));
}

void TerrainHeightEditor::OnDestroy() {
  // The listener captures this, so it goes before the rest of the panel is torn down.
  if (VornEngine::UI::Button* flatten = m_flattenButton.Get()) flatten->OnClick().RemoveAllListeners();
  TerrainStampEditor::OnDestroy();
}

void TerrainHeightEditor::SetHeight(float height) {
  if (m_height == height) return;
  m_height = height;
  // This panel's CreateBrush leaves m_stampBrush null, so the brush is fetched from the projector
  // each time.
  TerrainProjectorBase* projector = Projector();
  if (projector && projector->TerrainBrush()) projector->TerrainBrush()->Max = height;
}

std::shared_ptr<Brush> TerrainHeightEditor::CreateBrush() {
  auto brush = std::make_shared<TerrainBrush>();
  brush->SetBlend(Brush::BlendFunction::Clamp);
  brush->Max = m_height;
  brush->AllowNegativeValue = false;
  return brush;
}

// The press's own stroke carries negative values under Shift, which this panel's brush refuses: the press samples
// and the terrain stays as it was.
void TerrainHeightEditor::OnUpdate() {
  QvCommon::IQvE* editor = m_editor.Get();
  QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
  QvCommon::IInput* input = editor ? editor->Input() : nullptr;
  if (!window || !input || !window->IsPointerOver() || window->WindowType() != QvCommon::RuntimeWindowType::Scene ||
      !window->Pointer() || !input->GetPointerDown(0) || !input->GetKey(VornEngine::KeyCode::LeftShift))
    return;
  // Hits on anything but a terrain are skipped, so objects standing in the way don't spoil the
  // sample. If the ray meets several terrains, the last hit in the list decides.
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(window->Pointer()->Ray())) {
    auto* collider = dynamic_cast<VornEngine::TerrainCollider*>(hit.Collider());
    // The height is local to the terrain: with an unrotated, unscaled terrain at y 50, a hit at
    // world y 80 gives 30.
    if (collider) SetHeight(collider->Transform()->InverseTransformPoint(hit.Point()).y);
  }
}

void TerrainHeightEditor::OnFlatten() {
  VornEngine::Terrain* terrain = Terrain();
  VornEngine::TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
  if (!data) return;
  const float scale = HeightmapScale(*data).y;
  if (scale == 0) {
    VornEngine::Debug::LogWarning("The terrain is 0 high: there is no height to flatten it to");
    return;
  }
  const int side = data->HeightmapResolution();
  // Read before the write below, as this is the undo state. The arrays are shared and constant, so
  // copying a step doesn't copy the heights.
  auto before = std::make_shared<const std::vector<float>>(data->GetHeights(0, 0, side, side));
  // Samples are stored as fractions of the scale: height 150 at scale 600 becomes 0.25. The zero
  // test above keeps this division valid.
  auto after = std::make_shared<const std::vector<float>>(before->size(), m_height / scale);
  TerrainDataExt::SetHeights(*terrain, 0, 0, side, *after);
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  QvCommon::IQvE* editor = m_editor.Get();
  // Without an undo service the flattening stays, only unrecorded.
  if (!editor || !editor->Undo()) return;
  const auto step = [target = VornEngine::Ref<VornEngine::Terrain>(terrain), side](
                        std::shared_ptr<const std::vector<float>> heights) {
    return [=](QvCommon::Record&) {
      VornEngine::Terrain* live = target.Get();
      // The saved array holds side × side samples and fits no other resolution, so the step then
      // leaves the terrain alone.
      if (!live || !live->TerrainData() || live->TerrainData()->HeightmapResolution() != side) {
        VornEngine::Debug::LogWarning("The flattened terrain lost its data; its heights are left as they are");
        return true;
      }
      TerrainDataExt::SetHeights(*live, 0, 0, side, *heights);
      TerrainDataExt::TerrainColliderWithoutHoles(*live);
      return true;
    };
  };
  editor->Undo()->CreateRecord(step(after), step(before));
}

}  // namespace Arbelt::QvTerrain
