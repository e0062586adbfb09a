/*
 * Runs the edge editor's selection and delete commands on small meshes and checks the overlay's
 * edge list or the faces left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::Edge;
using Plykit::PolyMeshComponent;

using PKEdgeEditorCommandTest = Fixtures::EdgeEditorTest;

TEST_F(PKEdgeEditorCommandTest, SelectionStepsOnALoneQuad) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  const std::vector<Edge> all = quad->Mesh().Faces()[0]->Edges();
  Overlay().Add(*quad, std::vector<Edge>{all[0]});
  Editor().InvertSelection();
  EXPECT_EQ(*Overlay().GetEdges(*quad), (std::vector<Edge>{all[1], all[2], all[3]}));
  // Three of the four edges are selected, which is not yet all.
  EXPECT_FALSE(Editor().HasAllConnectedSelected());
  Editor().SelectAllConnected();
  EXPECT_TRUE(Editor().HasAllConnectedSelected());
  Editor().SelectNone();
  EXPECT_FALSE(Editor().HasSelection());
  // An empty selection doesn't count as complete.
  EXPECT_FALSE(Editor().HasAllConnectedSelected());
}

TEST_F(PKEdgeEditorCommandTest, SelectHolesTakesTheBorderOfAMissingFace) {
  Plykit::PolyMesh open = Plykit::ShapeGenerator::Cube();
  Plykit::DeleteFaces(open, std::vector<int>{0});
  open.Refresh();
  PolyMeshComponent* cube = Editable(std::move(open));
  // Face 0 is gone, so this index now names another face, whose first edge is the starting point.
  Overlay().Add(*cube, std::vector<Edge>{cube->Mesh().Faces()[0]->Edges()[0]});
  Editor().SelectHoles();
  EXPECT_EQ(Overlay().EdgesCount(), 4);  // the four border edges have no copies
}

TEST_F(PKEdgeEditorCommandTest, DeleteRemovesEveryFaceTouchingASelectedEdgeAndLeavesTheOverlay) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(3, 1));
  const Edge inner = row->Mesh().Faces()[0]->Edges()[2];  // (1,1)-(1,0): shared with face 1 by position only
  // Widening adds the copy on face 1. Both faces then touch a selected edge and go, leaving one of
  // three.
  Overlay().Add(*row, Overlay().GetCoincidentEdges(*row, std::vector<Edge>{inner}));
  Editor().Delete();
  EXPECT_EQ(row->Mesh().FaceCount(), 1);
  // Delete does not clear the overlay, so it still counts two edges of removed faces.
  EXPECT_EQ(Overlay().EdgesCount(), 2);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
