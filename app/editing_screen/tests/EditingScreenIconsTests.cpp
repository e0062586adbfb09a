// The screen's own icons: every name the toolbars, option panels, export choices, shape picker and view buttons
// use loads a distinct 96 x 96 line drawing, whole inside its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/editing_screen/EditingScreenIcons.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"
#include "platform/ui/IconPainter.h"

namespace Tavrin {

using VornEngine::UI::IconPainter;
namespace {

using EditingScreenIconsTest = Testing::EngineTest;

// What the toolbar table, the option panels and the export panel name.
const char* const kRequired[] = {
    "s_beveledge", "s_bevelfaces", "s_centerpivot", "s_centerpivotface", "s_collapsevertices",
    "s_conformnormalfaces", "s_conformnormals", "s_connectedge", "s_connectvertices", "s_deleteedge",
    "s_deleteface", "s_deleteobject", "s_deletevertex", "s_detachface", "s_duplicate", "s_extrudeedge",
    "s_extrudeface", "s_filledgehole", "s_fillvertexhole", "s_flipfaceedge", "s_freezetransform",
    "s_insertedgeloop", "s_mergefaces", "s_mergeobjects", "s_mirror", "s_planaruv", "s_qvh_move", "s_qvh_rotate",
    "s_qvh_scale", "s_resetuv", "s_select_auto_uvs", "s_select_uv_group", "s_selectall", "s_selectedgehole",
    "s_selectedgeloop", "s_selectedgering", "s_selectfaceloop", "s_selectfacering", "s_selectgrow",
    "s_selectinvert", "s_selectnone", "s_selectshrink", "s_selectvertexhole", "s_setpivotedge",
    "s_setpivotvertex", "s_setshading", "s_smartuv", "s_splitvertices", "s_subdivide", "s_subdivideedge",
    "s_subdivideface", "s_triangulate", "s_triangulateface", "s_union", "s_uvimage", "s_uvzoomtofit",
    "s_weldvertices", "s_mirror_x", "s_mirror_y", "s_mirror_z", "s_catmull", "s_intersection", "s_subtraction",
    "s_converttoquads", "s_shadeautosmooth", "s_shadeflat", "s_shadesmooth", "s_flipnormals",
    "s_flipnormalface", "s_obj", "s_zip"};

// The required names are only looked up in the icon list; the drawing checks then run over the
// whole list, so an icon that is listed but not required must pass them too.
TEST_F(EditingScreenIconsTest, EveryNamedIconIsADistinctLineDrawing) {
  const std::vector<std::string> names = EditingScreenIcons::Names();
  for (const char* name : kRequired) {
    // A missing name does not stop the loop, so one run reports all that are absent.
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  std::set<std::vector<std::uint8_t>> pictures;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    VornEngine::Sprite* sprite = VornEngine::Resources::Load<VornEngine::Sprite>(name);
    // These checks end the test on failure, since the sprite is dereferenced next and the border
    // loop below indexes the pixels as a kSize by kSize square.
    ASSERT_NE(sprite, nullptr);
    VornEngine::Texture2D* texture = sprite->Texture();
    ASSERT_EQ(texture->Width(), IconPainter::kSize);
    ASSERT_EQ(texture->Height(), IconPainter::kSize);
    const std::vector<VornEngine::Color32> pixels = texture->GetPixels32();
    // A pixel counts as inked above half opacity. Of the 96 x 96 = 9216 pixels, between 101 and
    // 4607 must be.
    const auto inked = std::count_if(pixels.begin(), pixels.end(), [](const auto& c) { return c.a > 128; });
    EXPECT_GT(inked, 100) << "it draws something";
    EXPECT_LT(inked, static_cast<long>(pixels.size()) / 2) << "it is line art, mostly transparent";
    // Clear pixels must be white as well, so the picture's shape lies in its alpha alone.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](const auto& c) { return c.r == 255 && c.g == 255 && c.b == 255; }));
    // With the colour the same everywhere, comparing alpha is enough to tell pictures apart. The
    // set refuses a mask it already holds, which fails the later of two equal icons.
    std::vector<std::uint8_t> alpha;
    for (const VornEngine::Color32& c : pixels) alpha.push_back(c.a);
    EXPECT_TRUE(pictures.insert(alpha).second) << "no two names share a picture";
    // A stroke reaching the picture's edge is cut off there when the icon is shown.
    int onBorder = 0;
    for (int i = 0; i < IconPainter::kSize; ++i) {
      // The four indexes are the i-th pixel of the first row, last row, first column and last
      // column: for i = 5 at size 96 they are 5, 9125, 480 and 575. Corners are visited twice,
      // which does not matter as the total must be 0.
      for (const int at : {i, (IconPainter::kSize - 1) * IconPainter::kSize + i, i * IconPainter::kSize,
                           i * IconPainter::kSize + IconPainter::kSize - 1}) {
        // The comparison adds 1 or 0; alpha up to 64 is let through, so a stroke's faint fringe
        // may touch the border.
        onBorder += alpha[static_cast<std::size_t>(at)] > 64;
      }
    }
    EXPECT_EQ(onBorder, 0) << "the drawing stays inside its picture";
  }
}

TEST_F(EditingScreenIconsTest, StrokesAreAntiAliased) {
  IconPainter painter;
  // The line is sloped so that its edges cross pixels at varying places and must leave some of
  // them partly covered.
  painter.Line({0.1f, 0.13f}, {0.9f, 0.71f});
  const std::vector<float>& coverage = painter.Coverage();
  // Coverage up to 0.05 counts as empty and from 0.95 as full; only what lies between is a fading
  // edge.
  const auto partial = std::count_if(coverage.begin(), coverage.end(), [](float a) { return a > 0.05f && a < 0.95f; });
  const auto full = std::count_if(coverage.begin(), coverage.end(), [](float a) { return a >= 0.95f; });
  EXPECT_GT(full, 0);
  EXPECT_GT(partial, 0) << "edges fade over a pixel";
}

}  // namespace
}  // namespace Tavrin
