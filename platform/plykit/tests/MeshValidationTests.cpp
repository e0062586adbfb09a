/*
 * Feeds broken positions and faces to the mesh validator and checks the kind, place and wording of
 * what it reports. Sound shapes have to give an empty list, and each broken case is built to give
 * exactly one problem. The errors-only check then runs on the same index lists as the full one,
 * whose warnings are filtered out before the two results are compared entry by entry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/plykit/MeshDataValidation.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

TEST(MeshValidationTests, CleanMeshesHaveNoProblems) {
  // Empty rules out warnings too. Each cube quad has its own four vertices, so none is shared
  // between faces.
  EXPECT_TRUE(Validate(Testing::Cube()).empty());
  EXPECT_TRUE(Validate(ShapeGenerator::Torus()).empty());
}

TEST(MeshValidationTests, BadDataIsReportedWithFaceAndIndex) {
  auto face = [](std::vector<int> indexes, int submesh = 0) {
    auto f = Face::CreateDefault(std::move(indexes));
    f->SetSubmeshIndex(submesh);
    return f;
  };
  std::vector<Vector3> square = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  // `face` is -1 where the problem belongs to no face, as with UV counts and positions. What
  // `index` holds depends on the kind: the bad index 17, the index count 4, the submesh -2 or the
  // position 2.
  struct BadCase {
    const char* name;
    std::vector<Vector3> positions;
    FaceList faces;
    int uvCount, slotCount;
    MeshProblemKind kind;
    int face, index;
    const char* message;
  };
  // Each case has to trip one rule alone. In the negative index case both faces use vertex 2, yet
  // no shared-vertex warning may come along with the index error.
  std::vector<BadCase> cases = {
      {"index", square, {face({0, 1, 17})}, 4, -1, MeshProblemKind::IndexOutOfRange, 0, 17,
       "face 0: index 17 is outside the 4 positions"},
      {"negative index", square, {face({0, 1, 2}), face({-1, 2, 3})}, 4, -1, MeshProblemKind::IndexOutOfRange, 1, -1,
       "index -1"},
      {"count", square, {face({0, 1, 2, 3})}, 4, -1, MeshProblemKind::IndexCountNotMultipleOfThree, 0, 4,
       "not a multiple of 3"},
      {"uvs", square, {face({0, 1, 2})}, 3, -1, MeshProblemKind::UVCountMismatch, -1, 3, "3 UVs for 4 positions"},
      {"negative submesh", square, {face({0, 1, 2}, -2)}, 4, -1, MeshProblemKind::NegativeSubmesh, 0, -2, "negative"},
      {"submesh", square, {face({0, 1, 2}, 2)}, 4, 2, MeshProblemKind::SubmeshOutOfRange, 0, 2, "2 material slots"},
      {"null", square, {nullptr}, 4, -1, MeshProblemKind::NullFace, 0, -1, "face 0"},
      {"nan", {{0, 0, 0}, {0, 1, 0}, {std::nanf(""), 1, 0}}, {face({0, 1, 2})}, 3, -1,
       MeshProblemKind::NonFinitePosition, -1, 2, "position 2"},
      {"shared", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}}, {face({0, 1, 2}), face({2, 4, 3})}, 5, -1,
       MeshProblemKind::SharedVertex, 1, 2, "vertex 2 is also used by face 0"},
      {"degenerate", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {face({0, 1, 2})}, 3, -1,
       MeshProblemKind::DegenerateTriangle, 0, 0, "degenerate"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<MeshProblem> problems = ValidateMeshData(c.positions, c.faces, c.uvCount, c.slotCount);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, c.kind);
    EXPECT_EQ(problems[0].face, c.face);
    EXPECT_EQ(problems[0].index, c.index);
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
    // These three kinds are warnings. As each list holds a single problem, HasErrors has to be
    // false for them and true for the other kinds.
    bool warning = c.kind == MeshProblemKind::NonFinitePosition || c.kind == MeshProblemKind::SharedVertex ||
                   c.kind == MeshProblemKind::DegenerateTriangle;
    EXPECT_EQ(HasErrors(problems), !warning);
  }
}

// The errors-only check finds exactly the errors the full one does, in its order, for faces in submesh 0.
TEST(MeshValidationTests, IndexErrorsMatchTheFullCheck) {
  struct ErrorCase {
    const char* name;
    std::vector<std::vector<int>> faces;
    int uvCount;
  };
  const std::vector<Vector3> square = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  // The second case mixes indexes 17, -1 and 9, two lists of 4 indexes, and 3 UVs for 4 positions.
  // In the third, vertex 2 is used by both faces and twice in one triangle, which gives warnings
  // only, so both results have to be empty.
  const std::vector<ErrorCase> cases = {
      {"clean", {{0, 1, 2}, {0, 2, 3}}, 4},
      {"several", {{0, 1, 17}, {0, 1, 2, 3}, {-1, 9, 2, 3}}, 3},
      {"shared and degenerate only", {{0, 1, 2}, {2, 2, 3}}, -1},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    FaceList faces;
    // The spans only view the index lists held in `cases`, so the loop below has to take each list
    // by reference; a span over a copy would dangle.
    std::vector<std::span<const int>> lists;
    for (const std::vector<int>& indexes : c.faces) {
      faces.push_back(Face::CreateDefault(indexes));
      lists.emplace_back(indexes);
    }
    std::vector<MeshProblem> expected;
    // Filtering keeps the errors in the order they were reported, which the comparison by position
    // relies on.
    for (const MeshProblem& problem : ValidateMeshData(square, faces, c.uvCount))
      if (problem.IsError()) expected.push_back(problem);
    const std::vector<MeshProblem> found = FindIndexErrors(static_cast<int>(square.size()), lists, c.uvCount);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].kind, expected[i].kind);
      EXPECT_EQ(found[i].face, expected[i].face);
      EXPECT_EQ(found[i].index, expected[i].index);
      EXPECT_EQ(found[i].message, expected[i].message);
    }
  }
}

}  // namespace
}  // namespace Plykit
