/*
 * Draws icons from lines, arcs and filled shapes on a unit square whose y axis points up. Small
 * motif functions hold the shapes that several icons share, and one table pairs each icon name
 * with the function that draws it. Register gives Resources a maker for each entry; when it runs,
 * it draws on a fresh painter and turns the result into a sprite. Names reads the same table, so
 * the registered icons and the reported names cannot drift apart. The table is the only shared
 * state, is built on first use and is not changed afterwards.
 */
#include "editor_shell/EditorShellIcons.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/IconPainter.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::UI::IconPainter;
using P = IconPainter::Point;
using Draw = std::function<void(IconPainter&)>;

// For main outlines; finer details use the plain stroke, so they stay lighter than the shape they
// belong to.
constexpr float kBold = IconPainter::kStroke * 1.6f;

// ---- Motifs ----

void Rect(IconPainter& p, P lo, P hi, float width = kBold) {
  // Expects opposite corners, lower left and upper right, and goes round through the two corners
  // derived from them.
  p.Polyline({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, true, width);
}

// A cube seen from the front and above.
void Cube(IconPainter& p, float x = 0.16f, float y = 0.16f, float size = 0.5f, float depth = 0.2f) {
  // The front face's corners, counter-clockwise from the lower left; the back face is the same
  // square shifted by depth both ways. The drawing reaches x + size + depth, with the defaults
  // 0.16 + 0.5 + 0.2 = 0.86, and that sum has to stay below 1 to fit the square.
  const P a{x, y}, b{x + size, y}, c{x + size, y + size}, d{x, y + size};
  const P o{depth, depth};
  p.Polyline({a, b, c, d}, true, kBold);
  // The back corner behind the front face, a + o, is left out with its three edges, so nine of the
  // cube's twelve edges are drawn and it reads as solid.
  p.Polyline({d + o, c + o, b + o}, false, kBold);
  p.Line(d, d + o, kBold);
  p.Line(c, c + o, kBold);
  p.Line(b, b + o, kBold);
}

// A page with its top right corner folded.
void Page(IconPainter& p) {
  p.Polyline({{0.22f, 0.1f}, {0.78f, 0.1f}, {0.78f, 0.68f}, {0.58f, 0.9f}, {0.22f, 0.9f}}, true, kBold);
  // The fold starts and ends on the outline's two cut points, (0.58, 0.9) and (0.78, 0.68), so a
  // change to one polyline has to be made in the other.
  p.Polyline({{0.58f, 0.9f}, {0.58f, 0.68f}, {0.78f, 0.68f}}, false);
}

void Folder(IconPainter& p, bool open = false) {
  p.Polyline({{0.1f, 0.18f}, {0.1f, 0.78f}, {0.36f, 0.78f}, {0.44f, 0.68f}, {0.9f, 0.68f}, {0.9f, 0.18f}}, true, kBold);
  // The flap shares the outline's two bottom corners and leans right, to 0.98 at its top edge.
  if (open) p.Fill({{0.1f, 0.18f}, {0.26f, 0.52f}, {0.98f, 0.52f}, {0.9f, 0.18f}}, 0.6f);
}

// A floppy disk: the body, its label and its shutter.
void Disk(IconPainter& p) {
  p.Polyline({{0.14f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.74f}, {0.74f, 0.86f}, {0.14f, 0.86f}}, true, kBold);
  Rect(p, {0.3f, 0.6f}, {0.66f, 0.86f}, IconPainter::kStroke);
  p.Fill({{0.28f, 0.14f}, {0.72f, 0.14f}, {0.72f, 0.42f}, {0.28f, 0.42f}}, 0.8f);
}

// The size is half an arm's full length: 0.36 at the centre spans 0.14 to 0.86.
void Plus(IconPainter& p, P at, float size) {
  p.Line({at.x - size, at.y}, {at.x + size, at.y}, kBold);
  p.Line({at.x, at.y - size}, {at.x, at.y + size}, kBold);
}

// A pencil lying from lower left to upper right, its tip at `tip`.
void Pencil(IconPainter& p, P tip) {
  // The shaft starts a little way up the diagonal so that its thick end does not blunt the point.
  // The filled triangle covers the gap: its base crosses the diagonal at 0.075 from the tip, next
  // to the shaft's start at 0.08.
  p.Line(tip + P{0.08f, 0.08f}, tip + P{0.34f, 0.34f}, IconPainter::kStroke * 2.6f);
  p.Fill({tip, tip + P{0.12f, 0.03f}, tip + P{0.03f, 0.12f}});
}

// An arrow pointing down into a tray.
void IntoTray(IconPainter& p, float top = 0.9f) {
  // The arrow ends at 0.3, below the tray's rims at 0.36 and above its floor at 0.12, so its head
  // sits inside the tray.
  p.Arrow({0.5f, top}, {0.5f, 0.3f}, kBold);
  p.Polyline({{0.14f, 0.36f}, {0.14f, 0.12f}, {0.86f, 0.12f}, {0.86f, 0.36f}}, false, kBold);
}

void Gear(IconPainter& p) {
  p.Circle({0.5f, 0.5f}, 0.24f, kBold);
  p.Circle({0.5f, 0.5f}, 0.08f);
  for (int i = 0; i < 8; ++i) {
    // An eighth of a turn in radians, so the eight teeth are evenly spaced. Each runs from 0.28 to
    // 0.4 out from the centre, starting just beyond the ring's radius of 0.24.
    const float a = static_cast<float>(i) * 0.785398f;
    const P dir{std::cos(a), std::sin(a)};
    p.Line(P{0.5f, 0.5f} + dir * 0.28f, P{0.5f, 0.5f} + dir * 0.4f, IconPainter::kStroke * 2.4f);
  }
}

// Two keyframes on a time line: an animation clip.
void Keyframes(IconPainter& p) {
  p.Line({0.08f, 0.3f}, {0.92f, 0.3f});
  // Each diamond reaches 0.14 either side of its centre at height 0.62, so its lowest point is
  // 0.48, where the stems drawn below end.
  for (float x : {0.3f, 0.7f}) p.Fill({{x, 0.48f}, {x + 0.14f, 0.62f}, {x, 0.76f}, {x - 0.14f, 0.62f}});
  p.Line({0.3f, 0.3f}, {0.3f, 0.48f});
  p.Line({0.7f, 0.3f}, {0.7f, 0.48f});
}

// Four arrows out of the centre.
void Move(IconPainter& p) {
  const P c{0.5f, 0.5f};
  for (const P to : {P{0.5f, 0.92f}, P{0.5f, 0.08f}, P{0.08f, 0.5f}, P{0.92f, 0.5f}}) p.Arrow(c, to, kBold);
}

// The strokes of a letter, centred at `at`.
void Letter(IconPainter& p, char which, P at) {
  // Only the two characters used by the message icons have strokes; any other draws nothing.
  switch (which) {
    case 'i':
      p.Disc({at.x, at.y + 0.2f}, 0.06f);
      p.Line({at.x, at.y - 0.22f}, {at.x, at.y + 0.06f}, kBold * 1.2f);
      break;
    case '!':
      // The reverse of the 'i': stem above, dot below. Centred at 0.4, as in the warning sign, the
      // stem runs from 0.38 to 0.68 and the dot sits at 0.24.
      p.Line({at.x, at.y - 0.02f}, {at.x, at.y + 0.28f}, kBold * 1.2f);
      p.Disc({at.x, at.y - 0.16f}, 0.055f);
      break;
  }
}

void WarningSign(IconPainter& p) {
  p.Polyline({{0.08f, 0.12f}, {0.92f, 0.12f}, {0.5f, 0.9f}}, true, kBold);
  // Placed below the square's middle because the triangle is widest near its base; its centre of
  // mass is at height 0.38.
  Letter(p, '!', {0.5f, 0.4f});
}

// A function-local static, built on the first call and kept until the program ends, so the
// returned reference stays valid. The order here is the order Names reports. Names must be unique,
// as sprites are registered by them; one drawing may serve several names, as the folder does.
const std::vector<std::pair<std::string, Draw>>& Icons() {
  static const std::vector<std::pair<std::string, Draw>> icons = {
      // ---- Assets ----
      {"FolderLarge", [](IconPainter& p) { Folder(p); }},
      {"QvEAsset_FolderLarge", [](IconPainter& p) { Folder(p); }},
      {"QvEAsset_FolderSmall", [](IconPainter& p) { Folder(p); }},
      {"FileLarge", [](IconPainter& p) { Page(p); }},
      {"None", [](IconPainter& p) { Page(p); }},
      {"QvE_Object", [](IconPainter& p) { Cube(p); }},
      {"QvEAsset_Object", [](IconPainter& p) { Cube(p); }},
      {"QvEAsset_SceneLarge",
       [](IconPainter& p) {
         // Smaller and higher than the default cube, which leaves room for the ground line at
         // 0.12.
         Cube(p, 0.2f, 0.24f, 0.42f, 0.16f);
         p.Line({0.08f, 0.12f}, {0.92f, 0.12f}, kBold);
       }},
      {"QvE_Mesh",
       [](IconPainter& p) {
         p.Polyline({{0.1f, 0.14f}, {0.9f, 0.14f}, {0.5f, 0.86f}}, true, kBold);
         // The inner triangle joins the midpoints of the outer one's sides, for example (0.3, 0.5)
         // halfway between (0.1, 0.14) and (0.5, 0.86), splitting it into four faces.
         p.Polyline({{0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.14f}}, true);
       }},
      {"QvE_AnimationClip", [](IconPainter& p) { Keyframes(p); }},
      // ---- Commands ----
      {"QvE_NewScene",
       [](IconPainter& p) {
         Page(p);
         // Its top is at 0.58, clear of the page's fold, which begins at 0.68.
         Plus(p, {0.5f, 0.42f}, 0.16f);
       }},
      {"QvE_Save", [](IconPainter& p) { Disk(p); }},
      {"QvE_Dialog_SaveAs",
       [](IconPainter& p) {
         Disk(p);
         Pencil(p, {0.5f, 0.5f});
       }},
      {"QvE_Dialog_Import", [](IconPainter& p) { IntoTray(p); }},
      {"QvE_Dialog_ImportFile",
       [](IconPainter& p) {
         Page(p);
         p.Arrow({0.5f, 0.72f}, {0.5f, 0.26f}, kBold);
       }},
      {"QvE_Dialog_OpenProject", [](IconPainter& p) { Folder(p, true); }},
      {"QvE_Settings", [](IconPainter& p) { Gear(p); }},
      // ---- Windows ----
      {"QvE_View_Scene",
       [](IconPainter& p) {
         Cube(p, 0.22f, 0.3f, 0.4f, 0.16f);
         p.Line({0.06f, 0.14f}, {0.94f, 0.14f});
         p.Line({0.24f, 0.06f}, {0.5f, 0.22f});
         p.Line({0.76f, 0.06f}, {0.5f, 0.22f});
       }},
      {"QvE_View_GameView",
       [](IconPainter& p) {
         Rect(p, {0.08f, 0.18f}, {0.92f, 0.82f});
         p.Fill({{0.4f, 0.34f}, {0.4f, 0.66f}, {0.66f, 0.5f}});
       }},
      {"QvE_View_Inspector",
       [](IconPainter& p) {
         for (float y : {0.76f, 0.5f, 0.24f}) {
           p.Disc({0.18f, y}, 0.06f);
           p.Line({0.34f, y}, {0.88f, y}, kBold);
         }
       }},
      {"QvE_View_Hierarchy",
       [](IconPainter& p) {
         p.Line({0.22f, 0.76f}, {0.22f, 0.24f});
         // The branches stop at 0.46, just short of the child boxes, whose left edges are at 0.62
         // - 0.12 = 0.5.
         for (float y : {0.5f, 0.24f}) p.Line({0.22f, y}, {0.46f, y});
         for (const P at : {P{0.22f, 0.8f}, P{0.62f, 0.5f}, P{0.62f, 0.24f}}) {
           p.Fill({at + P{-0.12f, -0.08f}, at + P{0.12f, -0.08f}, at + P{0.12f, 0.08f}, at + P{-0.12f, 0.08f}});
         }
       }},
      {"QvE_View_Project", [](IconPainter& p) { Folder(p); }},
      {"QvE_View_Console",
       [](IconPainter& p) {
         Rect(p, {0.08f, 0.14f}, {0.92f, 0.86f});
         p.Polyline({{0.22f, 0.66f}, {0.38f, 0.52f}, {0.22f, 0.38f}}, false, kBold);
         p.Line({0.46f, 0.34f}, {0.72f, 0.34f}, kBold);
       }},
      {"QvE_View_Animation", [](IconPainter& p) { Keyframes(p); }},
      // ---- Console messages ----
      {"ConsoleInfoIcon",
       [](IconPainter& p) {
         p.Circle({0.5f, 0.5f}, 0.4f, kBold);
         Letter(p, 'i', {0.5f, 0.48f});
       }},
      {"ConsoleWarningIcon", [](IconPainter& p) { WarningSign(p); }},
      {"ConsoleErrorIcon",
       [](IconPainter& p) {
         p.Circle({0.5f, 0.5f}, 0.4f, kBold);
         p.Line({0.34f, 0.34f}, {0.66f, 0.66f}, kBold);
         p.Line({0.34f, 0.66f}, {0.66f, 0.34f}, kBold);
       }},
      // ---- Import rows' statuses ----
      {"QvE_ImportStatus_New", [](IconPainter& p) { Plus(p, {0.5f, 0.5f}, 0.36f); }},
      {"QvE_ImportStatus_Warning", [](IconPainter& p) { WarningSign(p); }},
      {"QvE_ImportStatus_Overwrite",
       [](IconPainter& p) {
         // Round arrows: the project's asset is replaced by the library's.
         p.Arc({0.5f, 0.5f}, 0.32f, 20, 160, kBold);
         // Angles are in degrees, counter-clockwise from the right. The upper arc ends at 160
         // degrees, about (0.2, 0.61), where this head points down. The lower arc and its head are
         // the same pair turned half a circle about the centre.
         p.Fill({{0.1f, 0.56f}, {0.3f, 0.56f}, {0.2f, 0.38f}});
         p.Arc({0.5f, 0.5f}, 0.32f, 200, 340, kBold);
         p.Fill({{0.9f, 0.44f}, {0.7f, 0.44f}, {0.8f, 0.62f}});
       }},
      // ---- Tool strip ----
      {"QvE_Tool_View",
       [](IconPainter& p) {
         // An open hand: the view is dragged.
         p.Polyline({{0.3f, 0.1f}, {0.22f, 0.46f}, {0.3f, 0.62f}, {0.3f, 0.82f}, {0.4f, 0.82f}, {0.42f, 0.54f},
                     {0.46f, 0.9f}, {0.56f, 0.9f}, {0.58f, 0.56f}, {0.64f, 0.84f}, {0.74f, 0.82f}, {0.72f, 0.5f},
                     {0.8f, 0.66f}, {0.88f, 0.6f}, {0.72f, 0.1f}},
                    true);
       }},
      {"QvE_Tool_Move", [](IconPainter& p) { Move(p); }},
      {"QvE_Tool_Rotate",
       [](IconPainter& p) {
         // The end goes past 360 so that the sweep continues across the zero angle: 290 degrees
         // are drawn and 70 stay open. The head sits at the 110 degree end, near (0.38, 0.82), and
         // points into the opening.
         p.Arc({0.5f, 0.5f}, 0.34f, 110, 400, kBold);
         p.Fill({{0.26f, 0.92f}, {0.46f, 0.8f}, {0.26f, 0.66f}});
       }},
      {"QvE_Tool_Scale",
       [](IconPainter& p) {
         Rect(p, {0.1f, 0.1f}, {0.48f, 0.48f});
         p.Arrow({0.4f, 0.6f}, {0.9f, 0.9f}, kBold);
       }},
      {"QvE_Tool_Rect",
       [](IconPainter& p) {
         Rect(p, {0.18f, 0.26f}, {0.82f, 0.74f});
         // The handles repeat the rectangle's corner coordinates, so both have to change together.
         for (const P at : {P{0.18f, 0.26f}, P{0.82f, 0.26f}, P{0.82f, 0.74f}, P{0.18f, 0.74f}}) p.Disc(at, 0.08f);
       }},
      {"QvE_Tool_PivotRotation",
       [](IconPainter& p) {
         // Local axes: a tilted frame.
         p.Arrow({0.3f, 0.2f}, {0.78f, 0.4f}, kBold);
         // Nearly square to the first arrow and about as long, so the pair reads as one frame that
         // has been turned.
         p.Arrow({0.3f, 0.2f}, {0.12f, 0.7f}, kBold);
         p.Disc({0.3f, 0.2f}, 0.07f);
       }},
      {"QvE_Tool_PivotMode",
       [](IconPainter& p) {
         p.Circle({0.5f, 0.5f}, 0.16f, kBold);
         p.Line({0.5f, 0.06f}, {0.5f, 0.94f});
         p.Line({0.06f, 0.5f}, {0.94f, 0.5f});
       }},
      {"QvE_Tool_Wireframe",
       [](IconPainter& p) {
         Cube(p);
         // These diagonals are worked out from Cube's default arguments: the first crosses the
         // front face, the second runs between the back corners (0.36, 0.86) and (0.86, 0.36).
         // Other defaults would leave them off the cube.
         p.Line({0.16f, 0.16f}, {0.66f, 0.66f});
         p.Line({0.36f, 0.86f}, {0.86f, 0.36f});
       }},
      {"QvE_Tool_AutoFocus",
       [](IconPainter& p) {
         for (const P c : {P{0.1f, 0.1f}, P{0.9f, 0.1f}, P{0.9f, 0.9f}, P{0.1f, 0.9f}}) {
           // The signs turn each bracket's arms inwards. For the corner (0.9, 0.1) they are -1 and
           // 1, giving (0.9, 0.32), (0.9, 0.1), (0.68, 0.1).
           const float sx = c.x < 0.5f ? 1.0f : -1.0f, sy = c.y < 0.5f ? 1.0f : -1.0f;
           p.Polyline({c + P{0.0f, 0.22f * sy}, c, c + P{0.22f * sx, 0.0f}}, false, kBold);
         }
         p.Disc({0.5f, 0.5f}, 0.12f);
       }},
      {"QvE_Tool_VertexSnapping",
       [](IconPainter& p) {
         // A magnet over a vertex.
         p.Arc({0.5f, 0.62f}, 0.26f, 180, 360, IconPainter::kStroke * 3.0f);
         // The legs continue the arc from its ends, at 0.5 - 0.26 and 0.5 + 0.26, with the same
         // thickness, so the joins don't show.
         p.Line({0.24f, 0.62f}, {0.24f, 0.88f}, IconPainter::kStroke * 3.0f);
         p.Line({0.76f, 0.62f}, {0.76f, 0.88f}, IconPainter::kStroke * 3.0f);
         p.Disc({0.5f, 0.14f}, 0.09f);
       }},
      {"QvE_Tool_UnitSnapping",
       [](IconPainter& p) {
         for (int i = 0; i < 3; ++i) {
           // Gives 0.14, 0.5 and 0.86; the middle lines cross at the centre, under the disc.
           const float t = 0.14f + 0.36f * static_cast<float>(i);
           p.Line({t, 0.08f}, {t, 0.92f});
           p.Line({0.08f, t}, {0.92f, t});
         }
         p.Disc({0.5f, 0.5f}, 0.1f);
       }},
      {"QvE_Tool_Play", [](IconPainter& p) { p.Fill({{0.26f, 0.14f}, {0.26f, 0.86f}, {0.84f, 0.5f}}); }},
      {"QvE_Tool_Undo",
       [](IconPainter& p) {
         // A negative start lets the sweep pass through zero. The arc ends straight above its
         // centre at height 0.72, level with the head's tip.
         p.Arc({0.52f, 0.42f}, 0.3f, -60, 90, kBold);
         p.Fill({{0.18f, 0.72f}, {0.44f, 0.9f}, {0.44f, 0.54f}});
       }},
      {"QvE_Tool_Redo",
       [](IconPainter& p) {
         // Undo mirrored about x = 0.5. An angle a becomes 180 - a, so -60 to 90 turns into 90 to
         // 240.
         p.Arc({0.48f, 0.42f}, 0.3f, 90, 240, kBold);
         p.Fill({{0.82f, 0.72f}, {0.56f, 0.9f}, {0.56f, 0.54f}});
       }},
  };
  return icons;
}

}  // namespace

void EditorShellIcons::Register() {
  for (const auto& [name, draw] : Icons()) {
    // The maker keeps its own copies of the name and the drawing function, so it doesn't depend on
    // the loop's references when it runs later. The painter is created inside it, so no icon
    // starts with another's strokes.
    VornEngine::Resources::Register<VornEngine::Sprite>(name, [name, draw] {
      IconPainter painter;
      draw(painter);
      return painter.ToSprite(name);
    });
  }
}

std::vector<std::string> EditorShellIcons::Names() {
  std::vector<std::string> names;
  for (const auto& icon : Icons()) names.push_back(icon.first);
  return names;
}

}  // namespace Arbelt::DaRevadi
