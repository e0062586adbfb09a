/*
 * Paints the editing screen's icons from lines, arcs and fills instead of loading pictures, and
 * offers each as a sprite under a fixed name. Small motif functions draw the shapes that several
 * icons have in common, and the catalogue pairs each name with a function that combines motifs and
 * strokes. Register hands the resource system one factory per entry, which paints on a new painter
 * and turns the result into a sprite. Coordinates are fractions of the icon's side, with x to the
 * right and y upwards, so 0.5, 0.5 is the centre.
 */
#include "app/editing_screen/EditingScreenIcons.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/IconPainter.h"

namespace Tavrin {

using VornEngine::UI::IconPainter;

namespace {

using P = IconPainter::Point;
using Draw = std::function<void(IconPainter&)>;

// ---- Motifs the icons share ----

// A cube seen from the front and above: front square, back square up and right, joined at the corners.
void Box(IconPainter& p, float x = 0.18f, float y = 0.18f, float size = 0.46f, float depth = 0.18f) {
  // Front corners run from bottom left, counter-clockwise. With the defaults the front square
  // covers 0.18 to 0.64 and the back one ends at 0.82, which centres the whole cube in the icon. A
  // caller has to keep x + size + depth, and the same for y, below 1 for the cube to stay inside.
  const P a{x, y}, b{x + size, y}, c{x + size, y + size}, d{x, y + size};
  const P o{depth, depth};
  p.Polyline({a, b, c, d}, true);
  // The back square's fourth corner, a + o, would be hidden behind the front, so only its three
  // visible corners are joined. Several icons lay lines over the default cube by number: the loop
  // in s_insertedgeloop goes through 0.41, the middle of the front square, and on to 0.59, 0.82,
  // which is 0.41, 0.64 moved by the depth. New defaults here would need new numbers there.
  p.Polyline({d + o, c + o, b + o}, false);
  p.Line(d, d + o);
  p.Line(c, c + o);
  p.Line(b, b + o);
}

// A face in perspective, filled faintly and outlined.
void Face(IconPainter& p, float lift = 0.0f, float opacity = 0.45f) {
  // The far side is the near side moved by 0.26 both right and up, which gives the slant.
  // Unlifted, the middle is at 0.5, 0.35, where s_centerpivotface sets its pivot, and the diagonal
  // in s_triangulateface runs through the corners 0.12, 0.22 and 0.88, 0.48. The lift moves the
  // face straight up: s_flipnormalface uses 0.25 to make room for an arrow pointing down below it.
  const std::vector<P> quad{{0.12f, 0.22f + lift}, {0.62f, 0.22f + lift}, {0.88f, 0.48f + lift}, {0.38f, 0.48f + lift}};
  p.Fill(quad, opacity);
  p.Polyline(quad, true);
}

// The stroke is 1.8 times kStroke, so the edge an icon is about stands out from the plain outlines
// around it.
void Edge(IconPainter& p, P a = {0.2f, 0.3f}, P b = {0.8f, 0.7f}) { p.Line(a, b, IconPainter::kStroke * 1.8f); }

void Vertex(IconPainter& p, P at = {0.5f, 0.5f}) { p.Disc(at, 0.08f); }

// A small cross to delete with.
void Cross(IconPainter& p, P at = {0.78f, 0.78f}, float size = 0.12f) {
  // The size is half the width, so the default cross covers 0.66 to 0.90 both ways, in the top
  // right corner. The four delete icons take these defaults, which keeps their crosses in the same
  // place; changing them here moves all four.
  p.Line({at.x - size, at.y - size}, {at.x + size, at.y + size});
  p.Line({at.x - size, at.y + size}, {at.x + size, at.y - size});
}

// Here too the size is half the length of a bar: the default reaches from 0.22 to 0.78. In
// s_duplicate a plus of size 0.1 at 0.62 covers 0.52 to 0.72 and so fits inside the front copy,
// which starts at 0.35 and ends at 0.9.
void Plus(IconPainter& p, P at = {0.5f, 0.5f}, float size = 0.28f) {
  p.Line({at.x - size, at.y}, {at.x + size, at.y}, IconPainter::kStroke * 1.4f);
  p.Line({at.x, at.y - size}, {at.x, at.y + size}, IconPainter::kStroke * 1.4f);
}

// A pivot: a ring with a cross through it.
void Pivot(IconPainter& p, P at = {0.5f, 0.5f}) {
  // The arms are 0.18 long against a ring of 0.1, so 0.08 of each shows outside it. The size is
  // fixed, and other strokes are placed to match: in s_setpivotedge the pivot is at height 0.58
  // and the dashed line begins at 0.4, just where the lower arm ends.
  p.Circle(at, 0.1f);
  p.Line({at.x - 0.18f, at.y}, {at.x + 0.18f, at.y});
  p.Line({at.x, at.y - 0.18f}, {at.x, at.y + 0.18f});
}

// A selection frame.
void Marquee(IconPainter& p, float inset = 0.1f) {
  // The inset is the gap on each side: 0.3 gives a square from 0.3 to 0.7, whose corners are where
  // the arrows in s_selectgrow start. It has to stay below 0.5, where the frame would shrink to a
  // point.
  const float lo = inset, hi = 1 - inset;
  // Each side is a dashed line of its own, taken in order around the square, so that one ends at
  // the corner where the next begins.
  p.Dashed({lo, lo}, {hi, lo});
  p.Dashed({hi, lo}, {hi, hi});
  p.Dashed({hi, hi}, {lo, hi});
  p.Dashed({lo, hi}, {lo, lo});
}

// An open eye: looking, or shown.
void Eye(IconPainter& p) {
  // Six points, closed into a lens 0.84 wide and 0.44 high. The shown and hidden icons both start
  // from this outline, so a button that swaps one for the other keeps the same eye and changes
  // only the mark on it.
  p.Polyline({{0.08f, 0.5f}, {0.3f, 0.72f}, {0.7f, 0.72f}, {0.92f, 0.5f}, {0.7f, 0.28f}, {0.3f, 0.28f}}, true);
  // The pupil's radius of 0.13 leaves room for the ring of 0.2 that s_visible adds, which in turn
  // stays within the lids, 0.22 above and below the centre.
  p.Disc({0.5f, 0.5f}, 0.13f);
}

// A UV grid of 3 x 3 cells.
void Grid(IconPainter& p, float lo = 0.15f, float hi = 0.85f) {
  // Three cells need four lines each way, hence the loop up to and including 3; stopping at 2
  // would leave the top and right sides open.
  for (int i = 0; i <= 3; ++i) {
    // The product is a float before it is divided, so the thirds are kept: from 0.15 to 0.85 the
    // lines fall at 0.15, 0.383, 0.617 and 0.85. The fill in s_select_uv_group ends at 0.62 and
    // 0.38 to cover two cells of the bottom row, and depends on these values.
    const float t = lo + (hi - lo) * i / 3;
    // A thin stroke, 0.6 of kStroke, keeps the eight lines apart when the grid is drawn small, as
    // in s_512, where a cell is only 0.1 wide.
    p.Line({t, lo}, {t, hi}, IconPainter::kStroke * 0.6f);
    p.Line({lo, t}, {hi, t}, IconPainter::kStroke * 0.6f);
  }
}

// A ring of vertices around an opening.
void HoleRing(IconPainter& p, bool dots) {
  // The corners are worked out once and then shown in one of two ways: as dots for the icons about
  // vertices, or as dashed sides for those about edges, so both kinds of hole have the same shape.
  std::vector<P> ring;
  for (int i = 0; i < 6; ++i) {
    const float a = 3.14159265f * 2 * i / 6;
    // A regular hexagon of radius 0.3 with its first corner on the right: step 0 gives 0.8, 0.5
    // and step 1, at 60 degrees, gives about 0.65, 0.76. Its sides pass about 0.26 from the
    // centre, which leaves a gap around the disc of 0.22 in s_filledgehole.
    ring.push_back({0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)});
  }
  if (dots) {
    for (const P& at : ring) p.Disc(at, 0.05f);
  } else {
    // The remainder joins the last corner to the first: at i = 5 the other end is corner 6 % 6 =
    // 0. Without it the index would run past the end of the ring.
    for (std::size_t i = 0; i < ring.size(); ++i) p.Dashed(ring[i], ring[(i + 1) % ring.size()], 0.04f);
  }
}

// A circular arrow, counter-clockwise when ccw.
void TurnArrow(IconPainter& p, bool ccw, P at = {0.5f, 0.5f}, float radius = 0.3f) {
  // The same three-quarter arc serves both directions, with its opening between 300 and 30 degrees
  // on the lower right. Only the end that carries the arrowhead tells the two apart.
  p.Arc(at, radius, 30, 300);
  // Angles grow counter-clockwise, so a counter-clockwise arrow has its head where the arc ends,
  // at 300 degrees, and a clockwise one where it starts, at 30.
  const float end = ccw ? 300.0f : 30.0f;
  const float rad = end * 3.14159265f / 180;
  // The tip sits exactly on the arc. For the default circle, counter-clockwise, that is 0.5 + 0.3
  // * 0.5 = 0.65 across and 0.5 - 0.3 * 0.866 = 0.24 up.
  const P tip{at.x + radius * std::cos(rad), at.y + radius * std::sin(rad)};
  // The distance from tip to tail along the circle, with its sign giving the side: negative puts
  // the tail clockwise of the tip, so the arrow points counter-clockwise, and positive does the
  // reverse.
  const float back = ccw ? -0.12f : 0.12f;
  // The vector -sin, cos is the circle's counter-clockwise tangent at the tip, so the tail lies on
  // the tangent and the head follows the curve. In the default counter-clockwise case the tail
  // comes to about 0.55, 0.18 and the arrow points right and up to 0.65, 0.24.
  p.Arrow({tip.x - back * std::sin(rad), tip.y + back * std::cos(rad)}, tip);
}

// A document page with a folded corner.
void Page(IconPainter& p) {
  // The outline already leaves out the top right corner, with a slanted side from 0.75, 0.7 to
  // 0.6, 0.9. What the export icons draw on the page has to fit between 0.25 and 0.75: the cube in
  // s_obj spans 0.33 to 0.65.
  p.Polyline({{0.25f, 0.1f}, {0.75f, 0.1f}, {0.75f, 0.7f}, {0.6f, 0.9f}, {0.25f, 0.9f}}, true);
  // The fold starts and ends on the two ends of that slanted side, which closes the turned-down
  // corner into a triangle.
  p.Polyline({{0.6f, 0.9f}, {0.6f, 0.7f}, {0.75f, 0.7f}}, false);
}

// Two triangles mirrored about an axis through the centre at the given angle.
void MirrorAbout(IconPainter& p, float degrees) {
  // The callers give degrees, while std::cos and std::sin take radians.
  const float r = degrees * 3.14159265f / 180;
  // The normal is the axis turned a quarter counter-clockwise. Both have length 1, so distances
  // along and across come out at the same scale for every angle.
  const P axis{std::cos(r), std::sin(r)}, normal{-axis.y, axis.x};
  // Turns a place given relative to the axis into icon coordinates, with the centre as its zero.
  // At 90 degrees the axis is 0, 1 and the normal -1, 0, so 0.25 along and 0.08 across becomes
  // 0.42, 0.75. The shapes below are therefore written once and turn with the axis.
  const auto at = [&](float along, float across) {
    return P{0.5f + axis.x * along + normal.x * across, 0.5f + axis.y * along + normal.y * across};
  };
  p.Dashed(at(-0.45f, 0), at(0.45f, 0));
  // The filled triangle lies on the normal's side of the axis: on the left for 90 degrees and
  // above for 0.
  p.Fill({at(-0.25f, 0.08f), at(0.25f, 0.08f), at(-0.25f, 0.38f)});
  // The same three corners with the sign of the across value changed, which is what makes it the
  // mirror image. It is only outlined, so the original and its reflection can be told apart, and
  // the 0.08 on either side keeps both off the dashed axis.
  p.Polyline({at(-0.25f, -0.08f), at(0.25f, -0.08f), at(-0.25f, -0.38f)}, true);
}

// The one list behind both public methods. It is built on the first call and lives until the
// program ends, so the returned reference stays valid and callers can walk it without a copy. A
// vector keeps the entries in written order, and nothing in it checks for a repeated name, so a
// new entry needs a name not yet taken.
const std::vector<std::pair<std::string, Draw>>& Catalogue() {
  // Some entries are pairs that have to be changed together. Undo and redo are mirrored about x =
  // 0.5, so 0.55 in one is 0.45 in the other, and 0.15 is 0.85. Import and export share a tray and
  // swap the ends of the arrow. An arc may run past 360 degrees: s_orbit goes from 200 to 500, a
  // sweep of 300 that crosses zero without being split in two.
  static const std::vector<std::pair<std::string, Draw>> icons{
      // ---- Toolbar commands ----
      {"s_beveledge", [](IconPainter& p) { p.Polyline({{0.15f, 0.2f}, {0.6f, 0.2f}, {0.8f, 0.4f}, {0.8f, 0.85f}}, false); p.Dashed({0.6f, 0.2f}, {0.8f, 0.2f}); p.Dashed({0.8f, 0.2f}, {0.8f, 0.4f}); }},
      {"s_bevelfaces", [](IconPainter& p) { Face(p); p.Polyline({{0.3f, 0.3f}, {0.58f, 0.3f}, {0.7f, 0.4f}, {0.42f, 0.4f}}, true); p.Arrow({0.5f, 0.45f}, {0.5f, 0.85f}); }},
      {"s_centerpivot", [](IconPainter& p) { Box(p); Pivot(p, {0.5f, 0.5f}); }},
      {"s_centerpivotface", [](IconPainter& p) { Face(p); Pivot(p, {0.5f, 0.35f}); }},
      {"s_collapsevertices", [](IconPainter& p) { Vertex(p); for (P at : {P{0.15f, 0.2f}, P{0.85f, 0.2f}, P{0.5f, 0.88f}}) { p.Disc(at, 0.05f); p.Arrow(at, at + (P{0.5f, 0.5f} - at) * 0.6f); } }},
      {"s_conformnormalfaces", [](IconPainter& p) { Face(p); p.Arrow({0.35f, 0.35f}, {0.35f, 0.85f}); p.Arrow({0.65f, 0.35f}, {0.65f, 0.85f}); }},
      {"s_conformnormals", [](IconPainter& p) { Box(p, 0.25f, 0.15f, 0.38f, 0.14f); p.Arrow({0.44f, 0.7f}, {0.44f, 0.95f}); p.Arrow({0.7f, 0.35f}, {0.95f, 0.35f}); p.Arrow({0.2f, 0.35f}, {0.05f, 0.35f}); }},
      {"s_connectedge", [](IconPainter& p) { p.Polyline({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}}, true); p.Line({0.15f, 0.5f}, {0.85f, 0.5f}, IconPainter::kStroke * 1.6f); p.Disc({0.15f, 0.5f}, 0.05f); p.Disc({0.85f, 0.5f}, 0.05f); }},
      {"s_connectvertices", [](IconPainter& p) { p.Polyline({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}}, true); p.Line({0.15f, 0.15f}, {0.85f, 0.85f}, IconPainter::kStroke * 1.6f); Vertex(p, {0.15f, 0.15f}); Vertex(p, {0.85f, 0.85f}); }},
      {"s_deleteedge", [](IconPainter& p) { Edge(p, {0.1f, 0.2f}, {0.6f, 0.6f}); Cross(p); }},
      {"s_deleteface", [](IconPainter& p) { Face(p); Cross(p); }},
      {"s_deleteobject", [](IconPainter& p) { Box(p, 0.1f, 0.1f, 0.42f, 0.16f); Cross(p); }},
      {"s_deletevertex", [](IconPainter& p) { Vertex(p, {0.35f, 0.4f}); Cross(p); }},
      {"s_detachface", [](IconPainter& p) { Box(p, 0.1f, 0.1f, 0.42f, 0.14f); p.Fill({{0.55f, 0.6f}, {0.85f, 0.6f}, {0.85f, 0.9f}, {0.55f, 0.9f}}, 0.6f); p.Arrow({0.45f, 0.5f}, {0.62f, 0.66f}); }},
      {"s_duplicate", [](IconPainter& p) { p.Polyline({{0.1f, 0.1f}, {0.6f, 0.1f}, {0.6f, 0.6f}, {0.1f, 0.6f}}, true); p.Polyline({{0.35f, 0.35f}, {0.9f, 0.35f}, {0.9f, 0.9f}, {0.35f, 0.9f}}, true); Plus(p, {0.62f, 0.62f}, 0.1f); }},
      {"s_extrudeedge", [](IconPainter& p) { Edge(p, {0.15f, 0.25f}, {0.85f, 0.25f}); p.Dashed({0.15f, 0.75f}, {0.85f, 0.75f}); p.Arrow({0.5f, 0.3f}, {0.5f, 0.72f}); }},
      {"s_extrudeface", [](IconPainter& p) { Face(p); p.Polyline({{0.12f, 0.62f}, {0.62f, 0.62f}, {0.88f, 0.88f}, {0.38f, 0.88f}}, true, IconPainter::kStroke * 0.7f); p.Arrow({0.5f, 0.35f}, {0.5f, 0.72f}); }},
      {"s_filledgehole", [](IconPainter& p) { HoleRing(p, false); p.Disc({0.5f, 0.5f}, 0.22f); }},
      {"s_fillvertexhole", [](IconPainter& p) { HoleRing(p, true); p.Circle({0.5f, 0.5f}, 0.18f); p.Disc({0.5f, 0.5f}, 0.1f); }},
      {"s_flipfaceedge", [](IconPainter& p) { p.Polyline({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}}, true); p.Line({0.15f, 0.85f}, {0.85f, 0.15f}); p.Arc({0.5f, 0.5f}, 0.22f, 20, 160); p.Arrow({0.32f, 0.58f}, {0.29f, 0.56f}); }},
      {"s_freezetransform", [](IconPainter& p) { Box(p, 0.1f, 0.1f, 0.42f, 0.14f); for (float a : {0.0f, 60.0f, 120.0f}) { const float r = a * 3.14159265f / 180; p.Line({0.72f - 0.18f * std::cos(r), 0.72f - 0.18f * std::sin(r)}, {0.72f + 0.18f * std::cos(r), 0.72f + 0.18f * std::sin(r)}); } }},
      {"s_insertedgeloop", [](IconPainter& p) { Box(p); p.Polyline({{0.41f, 0.18f}, {0.41f, 0.64f}, {0.59f, 0.82f}}, false, IconPainter::kStroke * 1.6f); }},
      {"s_mergefaces", [](IconPainter& p) { p.Fill({{0.1f, 0.25f}, {0.9f, 0.25f}, {0.9f, 0.75f}, {0.1f, 0.75f}}, 0.45f); p.Polyline({{0.1f, 0.25f}, {0.9f, 0.25f}, {0.9f, 0.75f}, {0.1f, 0.75f}}, true); p.Dashed({0.5f, 0.25f}, {0.5f, 0.75f}); }},
      {"s_mergeobjects", [](IconPainter& p) { Box(p, 0.05f, 0.3f, 0.3f, 0.1f); Box(p, 0.55f, 0.3f, 0.3f, 0.1f); p.Arrow({0.3f, 0.15f}, {0.45f, 0.15f}); p.Arrow({0.75f, 0.15f}, {0.55f, 0.15f}); }},
      {"s_mirror", [](IconPainter& p) { MirrorAbout(p, 90); }},
      {"s_planaruv", [](IconPainter& p) { Grid(p, 0.15f, 0.6f); p.Arrow({0.75f, 0.9f}, {0.75f, 0.4f}); }},
      {"s_qvh_move", [](IconPainter& p) { p.Arrow({0.5f, 0.5f}, {0.5f, 0.92f}); p.Arrow({0.5f, 0.5f}, {0.5f, 0.08f}); p.Arrow({0.5f, 0.5f}, {0.92f, 0.5f}); p.Arrow({0.5f, 0.5f}, {0.08f, 0.5f}); }},
      {"s_qvh_rotate", [](IconPainter& p) { TurnArrow(p, true); p.Disc({0.5f, 0.5f}, 0.05f); }},
      {"s_qvh_scale", [](IconPainter& p) { p.Polyline({{0.1f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.5f}, {0.1f, 0.5f}}, true); p.Arrow({0.5f, 0.5f}, {0.9f, 0.9f}); p.Dashed({0.1f, 0.9f}, {0.9f, 0.9f}); p.Dashed({0.9f, 0.9f}, {0.9f, 0.1f}); }},
      {"s_resetuv", [](IconPainter& p) { Grid(p, 0.1f, 0.55f); TurnArrow(p, false, {0.68f, 0.68f}, 0.2f); }},
      {"s_select_auto_uvs", [](IconPainter& p) { Grid(p); p.Fill({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}}, 0.4f); }},
      {"s_select_uv_group", [](IconPainter& p) { Grid(p); p.Fill({{0.15f, 0.15f}, {0.62f, 0.15f}, {0.62f, 0.38f}, {0.15f, 0.38f}}, 0.6f); }},
      {"s_selectall", [](IconPainter& p) { Marquee(p); for (P at : {P{0.3f, 0.3f}, P{0.7f, 0.3f}, P{0.3f, 0.7f}, P{0.7f, 0.7f}}) p.Disc(at, 0.07f); }},
      {"s_selectedgehole", [](IconPainter& p) { HoleRing(p, false); Marquee(p, 0.05f); }},
      {"s_selectedgeloop", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.34f, IconPainter::kStroke * 1.8f); p.Circle({0.5f, 0.5f}, 0.16f, IconPainter::kStroke * 0.6f); }},
      {"s_selectedgering", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.4f, IconPainter::kStroke * 0.6f); p.Circle({0.5f, 0.5f}, 0.2f, IconPainter::kStroke * 0.6f); for (int i = 0; i < 8; ++i) { const float a = 3.14159265f * i / 4; p.Line({0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a)}, {0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a)}, IconPainter::kStroke * 1.6f); } }},
      {"s_selectfaceloop", [](IconPainter& p) { for (int i = 0; i < 4; ++i) { const float x = 0.08f + 0.22f * i; p.Fill({{x, 0.38f}, {x + 0.18f, 0.38f}, {x + 0.18f, 0.62f}, {x, 0.62f}}, 0.8f); } }},
      {"s_selectfacering", [](IconPainter& p) { for (int i = 0; i < 4; ++i) { const float y = 0.08f + 0.22f * i; p.Fill({{0.38f, y}, {0.62f, y}, {0.62f, y + 0.18f}, {0.38f, y + 0.18f}}, 0.8f); } p.Line({0.2f, 0.1f}, {0.2f, 0.9f}, IconPainter::kStroke * 0.5f); p.Line({0.8f, 0.1f}, {0.8f, 0.9f}, IconPainter::kStroke * 0.5f); }},
      {"s_selectgrow", [](IconPainter& p) { Marquee(p, 0.3f); p.Arrow({0.3f, 0.3f}, {0.08f, 0.08f}); p.Arrow({0.7f, 0.7f}, {0.92f, 0.92f}); p.Arrow({0.7f, 0.3f}, {0.92f, 0.08f}); p.Arrow({0.3f, 0.7f}, {0.08f, 0.92f}); }},
      {"s_selectinvert", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.36f); p.Fill({{0.5f, 0.14f}, {0.86f, 0.5f}, {0.5f, 0.86f}}, 1.0f); }},
      {"s_selectnone", [](IconPainter& p) { Marquee(p); p.Line({0.22f, 0.22f}, {0.78f, 0.78f}); }},
      {"s_selectshrink", [](IconPainter& p) { Marquee(p, 0.05f); p.Arrow({0.1f, 0.1f}, {0.35f, 0.35f}); p.Arrow({0.9f, 0.9f}, {0.65f, 0.65f}); p.Arrow({0.9f, 0.1f}, {0.65f, 0.35f}); p.Arrow({0.1f, 0.9f}, {0.35f, 0.65f}); }},
      {"s_selectvertexhole", [](IconPainter& p) { HoleRing(p, true); Marquee(p, 0.05f); }},
      {"s_setpivotedge", [](IconPainter& p) { Edge(p, {0.1f, 0.2f}, {0.9f, 0.2f}); Pivot(p, {0.5f, 0.58f}); p.Dashed({0.5f, 0.4f}, {0.5f, 0.24f}); }},
      {"s_setpivotvertex", [](IconPainter& p) { Vertex(p, {0.25f, 0.25f}); Pivot(p, {0.62f, 0.62f}); }},
      {"s_setshading", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.36f); p.Arc({0.5f, 0.5f}, 0.24f, 200, 340); p.Arc({0.5f, 0.5f}, 0.12f, 220, 320); }},
      {"s_smartuv", [](IconPainter& p) { Grid(p, 0.1f, 0.6f); p.Polyline({{0.72f, 0.95f}, {0.62f, 0.75f}, {0.78f, 0.72f}, {0.66f, 0.5f}}, false); }},
      {"s_splitvertices", [](IconPainter& p) { Vertex(p, {0.25f, 0.5f}); Vertex(p, {0.75f, 0.5f}); p.Arrow({0.45f, 0.5f}, {0.38f, 0.5f}); p.Arrow({0.55f, 0.5f}, {0.62f, 0.5f}); p.Dashed({0.5f, 0.2f}, {0.5f, 0.8f}); }},
      {"s_subdivide", [](IconPainter& p) { Box(p); p.Line({0.41f, 0.18f}, {0.41f, 0.64f}); p.Line({0.18f, 0.41f}, {0.64f, 0.41f}); }},
      {"s_subdivideedge", [](IconPainter& p) { Edge(p, {0.1f, 0.5f}, {0.9f, 0.5f}); p.Disc({0.1f, 0.5f}, 0.05f); p.Disc({0.9f, 0.5f}, 0.05f); Vertex(p, {0.5f, 0.5f}); }},
      {"s_subdivideface", [](IconPainter& p) { Face(p); p.Line({0.37f, 0.22f}, {0.63f, 0.48f}); p.Line({0.25f, 0.35f}, {0.75f, 0.35f}); }},
      {"s_triangulate", [](IconPainter& p) { Box(p); p.Line({0.18f, 0.18f}, {0.64f, 0.64f}); }},
      {"s_triangulateface", [](IconPainter& p) { Face(p); p.Line({0.12f, 0.22f}, {0.88f, 0.48f}); }},
      {"s_union", [](IconPainter& p) { p.Fill({{0.1f, 0.3f}, {0.6f, 0.3f}, {0.6f, 0.8f}, {0.1f, 0.8f}}, 0.35f); p.Fill({{0.4f, 0.15f}, {0.9f, 0.15f}, {0.9f, 0.65f}, {0.4f, 0.65f}}, 0.35f); p.Polyline({{0.1f, 0.3f}, {0.4f, 0.3f}, {0.4f, 0.15f}, {0.9f, 0.15f}, {0.9f, 0.65f}, {0.6f, 0.65f}, {0.6f, 0.8f}, {0.1f, 0.8f}}, true); }},
      {"s_uvimage", [](IconPainter& p) { p.Polyline({{0.1f, 0.15f}, {0.9f, 0.15f}, {0.9f, 0.85f}, {0.1f, 0.85f}}, true); p.Polyline({{0.15f, 0.2f}, {0.4f, 0.55f}, {0.55f, 0.4f}, {0.7f, 0.6f}, {0.85f, 0.2f}}, false); p.Disc({0.7f, 0.72f}, 0.06f); }},
      {"s_uvzoomtofit", [](IconPainter& p) { for (P c : {P{0.1f, 0.1f}, P{0.9f, 0.1f}, P{0.9f, 0.9f}, P{0.1f, 0.9f}}) { const float sx = c.x < 0.5f ? 1.0f : -1.0f, sy = c.y < 0.5f ? 1.0f : -1.0f; p.Line(c, {c.x + 0.2f * sx, c.y}); p.Line(c, {c.x, c.y + 0.2f * sy}); } p.Circle({0.46f, 0.54f}, 0.15f); p.Line({0.57f, 0.43f}, {0.7f, 0.3f}, IconPainter::kStroke * 1.5f); }},
      {"s_weldvertices", [](IconPainter& p) { Vertex(p, {0.2f, 0.5f}); Vertex(p, {0.8f, 0.5f}); p.Arrow({0.3f, 0.5f}, {0.45f, 0.5f}); p.Arrow({0.7f, 0.5f}, {0.55f, 0.5f}); p.Arc({0.5f, 0.5f}, 0.3f, 30, 150); }},
      // ---- Option panel choices ----
      {"s_mirror_x", [](IconPainter& p) { MirrorAbout(p, 90); p.Line({0.8f, 0.1f}, {0.95f, 0.25f}); p.Line({0.8f, 0.25f}, {0.95f, 0.1f}); }},
      {"s_mirror_y", [](IconPainter& p) { MirrorAbout(p, 0); p.Line({0.8f, 0.25f}, {0.875f, 0.175f}); p.Line({0.95f, 0.25f}, {0.875f, 0.175f}); p.Line({0.875f, 0.175f}, {0.875f, 0.08f}); }},
      {"s_mirror_z", [](IconPainter& p) { MirrorAbout(p, 45); p.Polyline({{0.05f, 0.95f}, {0.2f, 0.95f}, {0.05f, 0.8f}, {0.2f, 0.8f}}, false); }},
      {"s_catmull", [](IconPainter& p) { p.Polyline({{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}}, true, IconPainter::kStroke * 0.6f); p.Circle({0.5f, 0.5f}, 0.3f); }},
      {"s_intersection", [](IconPainter& p) { p.Circle({0.38f, 0.5f}, 0.26f); p.Circle({0.62f, 0.5f}, 0.26f); p.Fill({{0.5f, 0.3f}, {0.6f, 0.5f}, {0.5f, 0.7f}, {0.4f, 0.5f}}); }},
      {"s_subtraction", [](IconPainter& p) { p.Fill({{0.1f, 0.2f}, {0.55f, 0.2f}, {0.55f, 0.8f}, {0.1f, 0.8f}}, 0.7f); p.Dashed({0.55f, 0.2f}, {0.9f, 0.2f}); p.Dashed({0.9f, 0.2f}, {0.9f, 0.8f}); p.Dashed({0.9f, 0.8f}, {0.55f, 0.8f}); }},
      {"s_converttoquads", [](IconPainter& p) { p.Polyline({{0.05f, 0.3f}, {0.4f, 0.3f}, {0.4f, 0.7f}, {0.05f, 0.7f}}, true); p.Line({0.05f, 0.3f}, {0.4f, 0.7f}); p.Arrow({0.45f, 0.5f}, {0.58f, 0.5f}); p.Polyline({{0.62f, 0.3f}, {0.95f, 0.3f}, {0.95f, 0.7f}, {0.62f, 0.7f}}, true); }},
      {"s_shadeautosmooth", [](IconPainter& p) { p.Arc({0.5f, 0.5f}, 0.36f, 90, 270); p.Polyline({{0.5f, 0.86f}, {0.75f, 0.75f}, {0.86f, 0.5f}, {0.75f, 0.25f}, {0.5f, 0.14f}}, false); p.Line({0.5f, 0.14f}, {0.5f, 0.86f}, IconPainter::kStroke * 0.5f); }},
      {"s_shadeflat", [](IconPainter& p) { std::vector<P> ring; for (int i = 0; i < 8; ++i) { const float a = 3.14159265f * i / 4; ring.push_back({0.5f + 0.38f * std::cos(a), 0.5f + 0.38f * std::sin(a)}); } p.Polyline(ring, true); p.Fill({ring[0], ring[1], ring[2], {0.5f, 0.5f}}, 0.5f); }},
      {"s_shadesmooth", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.38f); p.Arc({0.5f, 0.5f}, 0.26f, 100, 170); }},
      {"s_flipnormals", [](IconPainter& p) { Box(p, 0.25f, 0.15f, 0.38f, 0.14f); p.Arrow({0.44f, 0.62f}, {0.44f, 0.95f}); p.Arrow({0.44f, 0.5f}, {0.44f, 0.25f}); }},
      {"s_flipnormalface", [](IconPainter& p) { Face(p, 0.25f); p.Arrow({0.5f, 0.6f}, {0.5f, 0.08f}); }},
      // ---- Export formats ----
      {"s_obj", [](IconPainter& p) { Page(p); Box(p, 0.33f, 0.22f, 0.22f, 0.1f); }},
      {"s_zip", [](IconPainter& p) { Page(p); for (int i = 0; i < 5; ++i) { const float y = 0.2f + 0.1f * i; p.Line({0.45f, y}, {0.55f, y + 0.05f}); } }},
      // ---- Shapes ----
      {"s_cube", [](IconPainter& p) { Box(p, 0.15f, 0.15f, 0.5f, 0.2f); }},
      {"s_stair", [](IconPainter& p) { p.Polyline({{0.1f, 0.1f}, {0.1f, 0.3f}, {0.35f, 0.3f}, {0.35f, 0.55f}, {0.6f, 0.55f}, {0.6f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.1f}}, true); }},
      {"s_curvedstair", [](IconPainter& p) { p.Arc({0.1f, 0.1f}, 0.8f, 0, 90); p.Arc({0.1f, 0.1f}, 0.4f, 0, 90); for (float a : {22.5f, 45.0f, 67.5f}) { const float r = a * 3.14159265f / 180; p.Line({0.1f + 0.4f * std::cos(r), 0.1f + 0.4f * std::sin(r)}, {0.1f + 0.8f * std::cos(r), 0.1f + 0.8f * std::sin(r)}); } }},
      {"s_prism", [](IconPainter& p) { p.Polyline({{0.1f, 0.15f}, {0.6f, 0.15f}, {0.35f, 0.65f}}, true); p.Polyline({{0.35f, 0.65f}, {0.65f, 0.85f}, {0.9f, 0.35f}, {0.6f, 0.15f}}, false); }},
      {"s_cylinder", [](IconPainter& p) { p.EllipticArc({0.5f, 0.78f}, {0.3f, 0.12f}, 0, 360); p.EllipticArc({0.5f, 0.22f}, {0.3f, 0.12f}, 180, 360); p.Line({0.2f, 0.22f}, {0.2f, 0.78f}); p.Line({0.8f, 0.22f}, {0.8f, 0.78f}); }},
      {"s_plane", [](IconPainter& p) { p.Polyline({{0.05f, 0.3f}, {0.65f, 0.3f}, {0.95f, 0.7f}, {0.35f, 0.7f}}, true); }},
      {"s_door", [](IconPainter& p) { p.Polyline({{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}, {0.65f, 0.1f}, {0.65f, 0.6f}, {0.35f, 0.6f}, {0.35f, 0.1f}}, true); }},
      {"s_pipe", [](IconPainter& p) { p.EllipticArc({0.5f, 0.78f}, {0.3f, 0.12f}, 0, 360); p.EllipticArc({0.5f, 0.78f}, {0.15f, 0.06f}, 0, 360); p.Line({0.2f, 0.78f}, {0.2f, 0.22f}); p.Line({0.8f, 0.78f}, {0.8f, 0.22f}); p.EllipticArc({0.5f, 0.22f}, {0.3f, 0.12f}, 180, 360); }},
      {"s_cone", [](IconPainter& p) { p.Polyline({{0.2f, 0.22f}, {0.5f, 0.9f}, {0.8f, 0.22f}}, false); p.EllipticArc({0.5f, 0.22f}, {0.3f, 0.12f}, 180, 360); p.Dashed({0.2f, 0.22f}, {0.8f, 0.22f}); }},
      {"s_sprite", [](IconPainter& p) { p.Polyline({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}}, true); p.Disc({0.38f, 0.62f}, 0.1f); p.Fill({{0.2f, 0.2f}, {0.55f, 0.5f}, {0.8f, 0.2f}}, 0.7f); }},
      {"s_arch", [](IconPainter& p) { p.Arc({0.5f, 0.45f}, 0.4f, 0, 180); p.Arc({0.5f, 0.45f}, 0.2f, 0, 180); p.Line({0.1f, 0.45f}, {0.1f, 0.1f}); p.Line({0.9f, 0.45f}, {0.9f, 0.1f}); p.Line({0.3f, 0.45f}, {0.3f, 0.1f}); p.Line({0.7f, 0.45f}, {0.7f, 0.1f}); }},
      {"s_sphere", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.4f); p.Arc({0.5f, 0.5f}, 0.4f, 180, 360, IconPainter::kStroke * 0.5f); p.Line({0.1f, 0.5f}, {0.9f, 0.5f}, IconPainter::kStroke * 0.5f); }},
      {"s_torus", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.4f); p.Arc({0.5f, 0.55f}, 0.18f, 200, 340); p.Arc({0.5f, 0.4f}, 0.14f, 30, 150); }},
      {"s_text", [](IconPainter& p) { p.Line({0.15f, 0.85f}, {0.85f, 0.85f}, IconPainter::kStroke * 2); p.Line({0.5f, 0.85f}, {0.5f, 0.12f}, IconPainter::kStroke * 2); }},
      // ---- View buttons ----
      {"s_create", [](IconPainter& p) { Plus(p); }},
      {"s_edit", [](IconPainter& p) { p.Polyline({{0.2f, 0.15f}, {0.85f, 0.8f}, {0.75f, 0.9f}, {0.1f, 0.25f}}, true); p.Line({0.1f, 0.25f}, {0.08f, 0.08f}); p.Line({0.08f, 0.08f}, {0.2f, 0.15f}); }},
      {"s_uv", [](IconPainter& p) { Grid(p); }},
      {"s_select", [](IconPainter& p) { p.Fill({{0.25f, 0.9f}, {0.25f, 0.2f}, {0.42f, 0.38f}, {0.55f, 0.1f}, {0.65f, 0.15f}, {0.52f, 0.42f}, {0.75f, 0.42f}}); }},
      {"s_selectionsize", [](IconPainter& p) { p.Polyline({{0.05f, 0.35f}, {0.95f, 0.35f}, {0.95f, 0.65f}, {0.05f, 0.65f}}, true); for (int i = 1; i < 8; ++i) { const float x = 0.05f + 0.1125f * i; p.Line({x, 0.65f}, {x, i % 2 ? 0.55f : 0.48f}); } }},
      {"s_uveditor", [](IconPainter& p) { Grid(p, 0.25f, 0.75f); p.Polyline({{0.08f, 0.08f}, {0.92f, 0.08f}, {0.92f, 0.92f}, {0.08f, 0.92f}}, true); }},
      {"s_save", [](IconPainter& p) { p.Polyline({{0.12f, 0.1f}, {0.88f, 0.1f}, {0.88f, 0.75f}, {0.75f, 0.9f}, {0.12f, 0.9f}}, true); p.Polyline({{0.28f, 0.9f}, {0.28f, 0.65f}, {0.68f, 0.65f}, {0.68f, 0.9f}}, false); p.Polyline({{0.25f, 0.1f}, {0.25f, 0.45f}, {0.75f, 0.45f}, {0.75f, 0.1f}}, false); }},
      {"s_import", [](IconPainter& p) { p.Polyline({{0.1f, 0.45f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.45f}}, false); p.Arrow({0.5f, 0.95f}, {0.5f, 0.25f}); }},
      {"s_export", [](IconPainter& p) { p.Polyline({{0.1f, 0.45f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.45f}}, false); p.Arrow({0.5f, 0.25f}, {0.5f, 0.95f}); }},
      {"s_home", [](IconPainter& p) { p.Polyline({{0.05f, 0.5f}, {0.5f, 0.9f}, {0.95f, 0.5f}}, false); p.Polyline({{0.2f, 0.55f}, {0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.55f}}, false); p.Polyline({{0.4f, 0.1f}, {0.4f, 0.38f}, {0.6f, 0.38f}, {0.6f, 0.1f}}, false); }},
      {"s_objects", [](IconPainter& p) { for (float y : {0.25f, 0.5f, 0.75f}) { p.Disc({0.15f, y}, 0.05f); p.Line({0.3f, y}, {0.9f, y}); } }},
      {"s_settings", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.2f); for (int i = 0; i < 8; ++i) { const float a = 3.14159265f * i / 4; p.Line({0.5f + 0.26f * std::cos(a), 0.5f + 0.26f * std::sin(a)}, {0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a)}, IconPainter::kStroke * 1.8f); } }},
      {"s_camera", [](IconPainter& p) { p.Polyline({{0.08f, 0.2f}, {0.92f, 0.2f}, {0.92f, 0.75f}, {0.08f, 0.75f}}, true); p.Polyline({{0.3f, 0.75f}, {0.38f, 0.88f}, {0.62f, 0.88f}, {0.7f, 0.75f}}, false); p.Circle({0.5f, 0.47f}, 0.17f); }},
      {"s_render", [](IconPainter& p) { p.Disc({0.5f, 0.5f}, 0.16f); for (int i = 0; i < 8; ++i) { const float a = 3.14159265f * i / 4 + 0.39f; p.Line({0.5f + 0.26f * std::cos(a), 0.5f + 0.26f * std::sin(a)}, {0.5f + 0.42f * std::cos(a), 0.5f + 0.42f * std::sin(a)}); } }},
      {"s_undo", [](IconPainter& p) { p.Arc({0.55f, 0.45f}, 0.3f, 90, -90); p.Line({0.55f, 0.15f}, {0.3f, 0.15f}); p.Arrow({0.6f, 0.75f}, {0.15f, 0.75f}); }},
      {"s_redo", [](IconPainter& p) { p.Arc({0.45f, 0.45f}, 0.3f, 90, 270); p.Line({0.45f, 0.15f}, {0.7f, 0.15f}); p.Arrow({0.4f, 0.75f}, {0.85f, 0.75f}); }},
      {"s_menu", [](IconPainter& p) { for (float y : {0.25f, 0.5f, 0.75f}) p.Line({0.12f, y}, {0.88f, y}, IconPainter::kStroke * 1.5f); }},
      {"s_posteffects", [](IconPainter& p) { p.Fill({{0.5f, 0.95f}, {0.6f, 0.6f}, {0.95f, 0.5f}, {0.6f, 0.4f}, {0.5f, 0.05f}, {0.4f, 0.4f}, {0.05f, 0.5f}, {0.4f, 0.6f}}); }},
      // The scene bar's buttons.
      {"s_orbit", [](IconPainter& p) { p.Disc({0.5f, 0.5f}, 0.1f); p.Arc({0.5f, 0.5f}, 0.35f, 200, 500); p.Arrow({0.2f, 0.38f}, {0.17f, 0.52f}); }},
      {"s_freelook", [](IconPainter& p) { Eye(p); }},
      {"s_pan", [](IconPainter& p) { p.Arrow({0.5f, 0.5f}, {0.5f, 0.95f}); p.Arrow({0.5f, 0.5f}, {0.5f, 0.05f}); p.Arrow({0.5f, 0.5f}, {0.05f, 0.5f}); p.Arrow({0.5f, 0.5f}, {0.95f, 0.5f}); }},
      {"s_boxselect", [](IconPainter& p) { p.Dashed({0.1f, 0.2f}, {0.9f, 0.2f}); p.Dashed({0.9f, 0.2f}, {0.9f, 0.8f}); p.Dashed({0.9f, 0.8f}, {0.1f, 0.8f}); p.Dashed({0.1f, 0.8f}, {0.1f, 0.2f}); }},
      {"s_cancel", [](IconPainter& p) { p.Line({0.2f, 0.2f}, {0.8f, 0.8f}, IconPainter::kStroke * 1.5f); p.Line({0.2f, 0.8f}, {0.8f, 0.2f}, IconPainter::kStroke * 1.5f); }},
      {"s_focus", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.18f); for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) { const float r = a * 3.14159265f / 180; p.Line({0.5f + 0.25f * std::cos(r), 0.5f + 0.25f * std::sin(r)}, {0.5f + 0.42f * std::cos(r), 0.5f + 0.42f * std::sin(r)}); } }},
      // The model boxed in front of the view, an arrow over it swinging the view back: apart from Orbit's ring.
      {"s_resetview", [](IconPainter& p) { Box(p, 0.3f, 0.1f, 0.32f, 0.12f); p.Arc({0.5f, 0.45f}, 0.38f, 20, 150); p.Arrow({0.19f, 0.70f}, {0.14f, 0.57f}); }},
      // The tool toggles without a handle icon of their own.
      {"s_tool_view", [](IconPainter& p) { p.Polyline({{0.08f, 0.5f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {0.92f, 0.5f}, {0.7f, 0.3f}, {0.3f, 0.3f}}, true); p.Circle({0.5f, 0.5f}, 0.12f); }},
      {"s_tool_rect", [](IconPainter& p) { p.Polyline({{0.15f, 0.2f}, {0.85f, 0.2f}, {0.85f, 0.8f}, {0.15f, 0.8f}}, true); p.Disc({0.15f, 0.2f}, 0.07f); p.Disc({0.85f, 0.2f}, 0.07f); p.Disc({0.85f, 0.8f}, 0.07f); p.Disc({0.15f, 0.8f}, 0.07f); }},
      // The mode bar: object, vertex, edge and face modes, pivot at the centre, global rotation.
      {"s_mode_object", [](IconPainter& p) { p.Polyline({{0.2f, 0.25f}, {0.65f, 0.25f}, {0.65f, 0.7f}, {0.2f, 0.7f}}, true); p.Polyline({{0.2f, 0.7f}, {0.38f, 0.85f}, {0.83f, 0.85f}, {0.65f, 0.7f}}, false); p.Line({0.83f, 0.85f}, {0.83f, 0.4f}); p.Line({0.83f, 0.4f}, {0.65f, 0.25f}); }},
      {"s_mode_vertex", [](IconPainter& p) { p.Dashed({0.2f, 0.25f}, {0.8f, 0.25f}); p.Dashed({0.8f, 0.25f}, {0.5f, 0.8f}); p.Dashed({0.5f, 0.8f}, {0.2f, 0.25f}); p.Disc({0.2f, 0.25f}, 0.09f); p.Disc({0.8f, 0.25f}, 0.09f); p.Disc({0.5f, 0.8f}, 0.09f); }},
      {"s_mode_edge", [](IconPainter& p) { p.Dashed({0.2f, 0.25f}, {0.8f, 0.25f}); p.Dashed({0.5f, 0.8f}, {0.2f, 0.25f}); p.Line({0.8f, 0.25f}, {0.5f, 0.8f}, IconPainter::kStroke * 2); }},
      {"s_mode_face", [](IconPainter& p) { p.Fill({{0.2f, 0.25f}, {0.8f, 0.25f}, {0.5f, 0.8f}}, 0.7f); p.Polyline({{0.2f, 0.25f}, {0.8f, 0.25f}, {0.5f, 0.8f}}, true); }},
      {"s_pivot_center", [](IconPainter& p) { p.Polyline({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}}, true); p.Disc({0.5f, 0.5f}, 0.1f); }},
      {"s_pivot_global", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.38f); p.Line({0.12f, 0.5f}, {0.88f, 0.5f}); p.Arc({0.5f, 0.5f}, 0.38f, 90, 270); p.Line({0.5f, 0.12f}, {0.5f, 0.88f}); }},
      // Shown and hidden: an open eye, and the same eye struck through.
      {"s_visible", [](IconPainter& p) { Eye(p); p.Circle({0.5f, 0.5f}, 0.2f); }},
      {"s_hidden", [](IconPainter& p) { Eye(p); p.Line({0.15f, 0.15f}, {0.85f, 0.85f}, IconPainter::kStroke * 1.5f); }},
      // A drop-down's arrow: a chevron pointing down to the list it opens.
      {"s_dropdown", [](IconPainter& p) { p.Polyline({{0.15f, 0.68f}, {0.5f, 0.3f}, {0.85f, 0.68f}}, false, IconPainter::kStroke * 1.5f); }},
      // A list's mark at the chosen row.
      {"s_check", [](IconPainter& p) { p.Polyline({{0.15f, 0.5f}, {0.4f, 0.22f}, {0.88f, 0.8f}}, false, IconPainter::kStroke * 1.5f); }},
      // The touch library's hold button: a finger held down.
      {"s_hold", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.4f); p.Disc({0.5f, 0.5f}, 0.22f); }},
      // The materials panel's blank texture sizes: a grid growing with the size (its picture option uses s_sprite).
      {"s_512", [](IconPainter& p) { Grid(p, 0.35f, 0.65f); }},
      {"s_1024", [](IconPainter& p) { Grid(p, 0.25f, 0.75f); }},
      {"s_2048", [](IconPainter& p) { Grid(p, 0.1f, 0.9f); }},
  };
  return icons;
}

}  // namespace

// Makes the icons available to whatever loads a sprite by name, so it has to run before the
// screen's parts ask for theirs.
void EditingScreenIcons::Register() {
  for (const auto& [name, draw] : Catalogue()) {
    // A structured binding cannot be captured by its bare name before C++20, so the lambda
    // declares members of its own from them. These are copies, and the factory depends on no
    // variable of this loop after it has moved on to the next entry.
    VornEngine::Resources::Register<VornEngine::Sprite>(name, [name = name, draw = draw] {
      // A new painter for each run, so that no stroke of one icon can end up in another.
      IconPainter painter;
      draw(painter);
      // The sprite is given the same name it is registered under, which lets a loaded sprite be
      // traced back to its catalogue entry.
      return painter.ToSprite(name);
    });
  }
  // The UV editor shows its state on its show/hide button through these two names, plain tints where it is built
  // alone; on this screen the button shows the eye icons the others do.
  VornEngine::Resources::Register<VornEngine::Sprite>(
      "visible", [] { return VornEngine::Resources::Load<VornEngine::Sprite>("s_visible"); });
  // Both aliases look up another sprite by its name instead of painting one, so s_visible and
  // s_hidden must keep their spelling in the catalogue. They come after the loop, when those two
  // names already have their factories.
  VornEngine::Resources::Register<VornEngine::Sprite>(
      "invisible", [] { return VornEngine::Resources::Load<VornEngine::Sprite>("s_hidden"); });
}

// Returns the names in catalogue order, as copies the caller may keep or change. The aliases
// visible and invisible are not among them, since they are registered apart from the catalogue.
std::vector<std::string> EditingScreenIcons::Names() {
  std::vector<std::string> names;
  // Taken by reference, since a copy of the entry would also copy its drawing function, which is
  // not needed here.
  for (const auto& entry : Catalogue()) names.push_back(entry.first);
  return names;
}

}  // namespace Tavrin
