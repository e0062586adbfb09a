/*
 * Runs GLU's tessellator over 2D contours and collects what its callbacks report, either as
 * boundary loops or as index triples. Each public call makes its own tessellator and its own Pass,
 * registers the callbacks it needs, and hands both to Feed. GLU then calls back with point
 * handles, which are indexes into the Pass. Errors are only noted in the Pass during the
 * callbacks, and the public methods turn them into an empty result afterwards.
 */
#include "platform/graphics/PolygonTessellator.h"

#include <GL/glu.h>

#include <deque>
#include <memory>

namespace VornEngine {

namespace {

#ifndef CALLBACK
#define CALLBACK
#endif

using TessCallback = void(CALLBACK*)();

struct TessDeleter {
  void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

// The result is null when GLU cannot allocate a tessellator, so callers test it before use.
std::unique_ptr<GLUtesselator, TessDeleter> NewTess() { return std::unique_ptr<GLUtesselator, TessDeleter>(gluNewTess()); }

// The state of one pass; GLU hands it back to every callback.
struct Pass {
  std::deque<std::array<GLdouble, 3>> points;  // stable addresses for GLU
  // Grows in step with points, so one handle indexes both lists.
  std::vector<int> ids;                        // per point: its index, or -1 for one GLU made
  std::vector<PolygonTessellator::Contour> loops;
  std::vector<int> corners;
  bool failed = false;

  // Stores the point and returns its index disguised as a pointer. The first point's handle is
  // therefore index 0: never dereference a handle or treat a null one as missing.
  void* Add(const Vector2& p, int id) {
    points.push_back({p.x, p.y, 0.0});
    ids.push_back(id);
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(points.size() - 1));
  }
  GLdouble* Coordinates(void* handle) { return points[reinterpret_cast<std::intptr_t>(handle)].data(); }
};

void CALLBACK OnBoundaryBegin(GLenum, void* data) { static_cast<Pass*>(data)->loops.emplace_back(); }
void CALLBACK OnBoundaryVertex(void* vertex, void* data) {
  Pass& pass = *static_cast<Pass*>(data);
  const auto& p = pass.points[reinterpret_cast<std::intptr_t>(vertex)];
  // Coordinates are read rather than ids, so points made by OnCombine are as good as input points
  // here.
  pass.loops.back().push_back({static_cast<float>(p[0]), static_cast<float>(p[1])});
}
// GLU calls this where edges cross or points coincide and needs a handle for the merged point. The
// id -1 marks it as having no input index.
void CALLBACK OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
  Pass& pass = *static_cast<Pass*>(data);
  *out = pass.Add({static_cast<float>(coords[0]), static_cast<float>(coords[1])}, -1);
}
void CALLBACK OnTriangleVertex(void* vertex, void* data) {
  Pass& pass = *static_cast<Pass*>(data);
  const int id = pass.ids[reinterpret_cast<std::intptr_t>(vertex)];
  // A triangle on a made point cannot be expressed in input indexes, so the whole pass is given
  // up. The -1 is still pushed, but Triangles drops the corners once failed is set.
  if (id < 0) pass.failed = true;
  pass.corners.push_back(id);
}
void CALLBACK OnEdgeFlag(GLboolean, void*) {}  // present so that GLU gives plain triangles only
void CALLBACK OnError(GLenum, void* data) { static_cast<Pass*>(data)->failed = true; }

// Adds every input point before GLU starts, so input handles equal their ids and made points come
// after them. With contours of 4 and 3 points the ids are 0 to 3 and 4 to 6, and the first made
// point gets handle 7 with id -1.
void Feed(GLUtesselator* tess, Pass& pass, const std::vector<PolygonTessellator::Contour>& contours) {
  std::vector<void*> handles;
  int id = 0;
  for (const auto& contour : contours) {
    for (const Vector2& p : contour) handles.push_back(pass.Add(p, id++));
  }
  // Runs on across contours, matching the flat order in which handles was filled.
  std::size_t next = 0;
  gluTessBeginPolygon(tess, &pass);
  for (const auto& contour : contours) {
    gluTessBeginContour(tess);
    for (std::size_t i = 0; i < contour.size(); ++i, ++next) {
      gluTessVertex(tess, pass.Coordinates(handles[next]), handles[next]);
    }
    gluTessEndContour(tess);
  }
  // The callbacks have all run by the time this returns, so the caller can read the Pass straight
  // away.
  gluTessEndPolygon(tess);
}

}  // namespace

std::vector<PolygonTessellator::Contour> PolygonTessellator::Boundaries(const std::vector<Contour>& contours,
                                                                        bool evenOdd) {
  auto tess = NewTess();
  if (!tess) return {};
  // Fixes the plane's normal to +z instead of letting GLU work it out from the points, which keeps
  // the direction of the loops predictable.
  gluTessNormal(tess.get(), 0, 0, 1);
  // For two overlapping squares drawn in the same direction, the overlap has winding 2: odd cuts
  // it out, non-zero keeps it filled.
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, evenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
  gluTessProperty(tess.get(), GLU_TESS_BOUNDARY_ONLY, GL_TRUE);
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<TessCallback>(&OnBoundaryBegin));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(&OnBoundaryVertex));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&OnCombine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<TessCallback>(&OnError));
  Pass pass;
  Feed(tess.get(), pass, contours);
  // Loops gathered before an error are dropped, so a failure looks the same to the caller as an
  // empty region.
  if (pass.failed) return {};
  return pass.loops;
}

std::vector<std::array<int, 3>> PolygonTessellator::Triangles(const std::vector<Contour>& contours) {
  auto tess = NewTess();
  if (!tess) return {};
  gluTessNormal(tess.get(), 0, 0, 1);
  // With the odd rule a contour nested in another is a hole whichever way it runs, since its
  // winding is 0 or 2.
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(&OnTriangleVertex));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TessCallback>(&OnEdgeFlag));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&OnCombine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<TessCallback>(&OnError));
  Pass pass;
  Feed(tess.get(), pass, contours);
  // Corners arrive three to a triangle because of the edge flag callback; the remainder check
  // keeps the loop below from reading past the end.
  if (pass.failed || pass.corners.size() % 3 != 0) return {};
  std::vector<std::array<int, 3>> triangles;
  for (std::size_t i = 0; i < pass.corners.size(); i += 3) {
    triangles.push_back({pass.corners[i], pass.corners[i + 1], pass.corners[i + 2]});
  }
  return triangles;
}

}  // namespace VornEngine
