#pragma once
// Shared set-up of the physics tests: a fresh engine with the physics settings at their defaults, and small meshes
// and objects to aim rays at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/physics/Physics.h"
#include "testing/EngineTest.h"

namespace PhysicsTesting {

using namespace VornEngine;

class PhysicsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Physics::ResetForTests();
  }
  void TearDown() override {
    Physics::ResetForTests();
    EngineTest::TearDown();
  }
};

// A closed cube from -half to +half whose triangles face outward; triangle 2k and 2k + 1 make face k.
inline Mesh* MakeCubeMesh(float half = 1.0f) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 n, u, v;
      n[axis] = sign;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      int base = static_cast<int>(vertices.size());
      for (auto [i, j] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        vertices.push_back((n + u * static_cast<float>(i) + v * static_cast<float>(j)) * half);
      }
      std::vector<int> quad{base, base + 1, base + 2, base, base + 2, base + 3};
      Vector3 front = Vector3::Cross(vertices[base + 1] - vertices[base], vertices[base + 2] - vertices[base]);
      if (Vector3::Dot(front, n) < 0) quad = {base, base + 2, base + 1, base, base + 3, base + 2};
      triangles.insert(triangles.end(), quad.begin(), quad.end());
    }
  }
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

// A square from (-1, -1) to (1, 1) in the plane z = z whose two triangles face -z.
inline Mesh* MakeQuadMesh(float z = 0.0f) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

template <class T>
T* AddCollider(const std::string& name, Transform* parent = nullptr) {
  SceneObject* object = SceneObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  return object->AddComponent<T>();
}

}  // namespace PhysicsTesting
