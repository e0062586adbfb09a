/*
 * Each projection changes the package mesh first and then passes the same channel number to
 * WriteChannel, which reads the updated coordinates back from that mesh.
 */
#include "platform/plykit/ComponentUvProjections.h"

#include "platform/engine/Vector4.h"
#include "platform/plykit/UvProjections.h"

namespace Plykit {

namespace {

void WriteChannel(PolyMeshComponent& component, int channel) {
  VornEngine::Mesh* engineMesh = component.EngineMesh();
  const PolyMesh& mesh = component.Mesh();
  // Coordinates pair with engine vertices by index, so one channel can be written alone only when
  // the counts agree; 24 package vertices against 20 engine ones compile everything.
  if (!engineMesh || engineMesh->VertexCount() != mesh.VertexCount()) {
    component.ToMesh(Topology::Triangles);
    return;
  }
  if (channel == 0) {
    engineMesh->SetUVs(0, mesh.Textures());
    return;
  }
  // Channels other than 0 go through a temporary list of four-component vectors.
  std::vector<VornEngine::Vector4> uvs;
  mesh.GetUVs(channel, uvs);
  engineMesh->SetUVs(channel, uvs);
}

}  // namespace

void ProjectPlanarPerFace(PolyMeshComponent& component, const FaceList& faces, int channel) {
  // Passing the PolyMesh picks the overload that does the projecting, so this is not recursion.
  ProjectPlanarPerFace(component.Mesh(), faces, channel);
  WriteChannel(component, channel);
}

void ProjectBox(PolyMeshComponent& component, const FaceList& faces, int channel) {
  ProjectBox(component.Mesh(), faces, channel);
  WriteChannel(component, channel);
}

void ProjectSphere(PolyMeshComponent& component, const std::vector<int>& vertices, int channel) {
  ProjectSphere(component.Mesh(), vertices, channel);
  WriteChannel(component, channel);
}

}  // namespace Plykit
