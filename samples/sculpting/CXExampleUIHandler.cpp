/*
 * Each frame OnUpdate copies the front end's radius and intensity into the texts and turns the
 * wheel into slider changes; OnLateUpdate then refreshes the mesh statistics and the tool buttons.
 * Moving a slider does not touch the front end from here: that is left to whoever listens to the
 * slider's value change.
 */
#include "samples/sculpting/CXExampleUIHandler.h"

#include <cstddef>
#include <mutex>

#include "core/Tapwell.h"
#include "tools/sculpting/FormatTenths.h"

namespace Carvix::Examples {

using Arbelt::QvCommon::Tapwell;
using VornEngine::KeyCode;

namespace {

void Grow(VornEngine::UI::Slider* slider, float by) {
  if (slider) slider->SetValue(slider->Value() + by);
}

}  // namespace

std::string CXExampleUIHandler::MeshInfo(const Carvix_Model& model) {
  std::size_t vertices = 0, seams = 0, triangles = 0, normals = 0, uvs = 0;
  {
    // The lock covers the reading of the sizes alone; the text is built after its release, so the
    // worker waits as briefly as possible.
    std::lock_guard lock(model.State()->mutex);
    if (const ModelData* working = model.State()->working.get()) {
      vertices = working->m_vertices.size();
      seams = working->m_seams ? working->m_seams->size() : 0;
      triangles = working->m_triangles.size();
      normals = working->m_normals.size();
      uvs = working->m_uvs.size();
    }
  }
  return "Vertices: " + std::to_string(vertices) + "\nSeams: " + std::to_string(seams) +
         "\nTriangles: " + std::to_string(triangles) + "\nNormals: " + std::to_string(normals) +
         "\nUVs: " + std::to_string(uvs);
}

void CXExampleUIHandler::OnUpdate() {
  if (!realtimeTarget) return;
  const SculptingInputData& record = *realtimeTarget->sid;
  if (radiusTxt) radiusTxt->SetText(FormatTenths(record.radius));
  if (intensityTxt) intensityTxt->SetText(FormatTenths(record.intensity));
  const float wheel = Tapwell::GetAxis("Mouse ScrollWheel");
  // Separate tests, so two held keys move two sliders. An axis value of 0.1 adds 0.05 here and 4.5
  // to the rotation.
  if (Tapwell::GetKey(KeyCode::LeftControl)) Grow(radius.Get(), wheel * 0.5f);
  if (Tapwell::GetKey(KeyCode::LeftAlt)) Grow(intensity.Get(), wheel * 0.5f);
  if (Tapwell::GetKey(KeyCode::R)) Grow(rotation.Get(), wheel * 45.0f);
}

void CXExampleUIHandler::OnLateUpdate() {
  if (!realtimeTarget) return;
  if (meshInfoTxt && realtimeTarget->lockedModelTarget) meshInfoTxt->SetText(MeshInfo(*realtimeTarget->lockedModelTarget));
  const int active = static_cast<int>(realtimeTarget->sid->addParams->brushState);
  for (std::size_t i = 0; i < tools.size(); ++i) {
    // State 2 disables the button at index 1.
    if (tools[i]) tools[i]->SetInteractable(active != static_cast<int>(i) + 1);
  }
}

}  // namespace Carvix::Examples
