// The running app with a large imported mesh: a sphere of 100,000 faces, seen whole as the document opens, keeps its
// shading once a face is tapped in face mode (its wire drawn) and shows the faces selected, and keeps it once a vertex
// or an edge is tapped in those modes (their dots or wire drawn).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/documents/MyNativeFileHandler.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/tests/WindowAcceptance.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace Tavrin {
namespace {

using namespace Acceptance;
using Arbelt::PlykitIntegration::PKMesh;

constexpr int kAround = 400, kBands = 250;  // 400 x 250 faces: quads, and triangles at the poles

// A unit sphere of kAround x kBands faces as an OBJ text, wound outwards.
std::string SphereObj() {
  std::string text = "o Sphere\nv 0 1 0\n";
  char line[96];
  for (int band = 1; band < kBands; ++band) {
    const double polar = std::numbers::pi * band / kBands;
    for (int k = 0; k < kAround; ++k) {
      const double around = 2 * std::numbers::pi * k / kAround;
      std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", std::sin(polar) * std::cos(around), std::cos(polar),
                    std::sin(polar) * std::sin(around));
      text += line;
    }
  }
  text += "v 0 -1 0\n";
  const auto at = [](int band, int k) { return 2 + (band - 1) * kAround + k % kAround; };
  const int south = 2 + (kBands - 1) * kAround;
  for (int k = 0; k < kAround; ++k) {
    std::snprintf(line, sizeof line, "f 1 %d %d\n", at(1, k + 1), at(1, k));
    text += line;
    std::snprintf(line, sizeof line, "f %d %d %d\n", south, at(kBands - 1, k), at(kBands - 1, k + 1));
    text += line;
  }
  for (int band = 1; band < kBands - 1; ++band) {
    for (int k = 0; k < kAround; ++k) {
      std::snprintf(line, sizeof line, "f %d %d %d %d\n", at(band, k), at(band, k + 1), at(band + 1, k + 1),
                    at(band + 1, k));
      text += line;
    }
  }
  return text;
}

std::vector<PKMesh*> EditableMeshes() {
  std::vector<PKMesh*> meshes;
  for (PKMesh* mesh : VornEngine::FindAll<PKMesh>()) {
    if (mesh->PlykitMesh() && mesh->PlykitMesh()->Mesh().FaceCount() > 0) meshes.push_back(mesh);
  }
  return meshes;
}

PKMesh* TheSphere() {
  for (PKMesh* mesh : EditableMeshes()) {
    if (mesh->PlykitMesh()->Mesh().FaceCount() >= kAround * kBands) return mesh;
  }
  return nullptr;
}

// What the pixels of the sphere's middle show.
struct DiscReading {
  double darkShare = 1;  // of pixels with no channel above 48
  int shadeSpread = 0;   // between the 10th and 90th percentile of brightness
  int yellowTint = 0;    // the median of min(red, green) - blue
};

class LargeMeshFaceModeTest : public AcceptanceTest {
 protected:
  // The fixture's document with the sphere handed over into it in place of the two cubes.
  void SetUp() override {
    AcceptanceTest::SetUp();
    const std::string sphere = SphereObj();
    MyNativeFileHandler::OnFilesOpened({{"sphere.obj", std::vector<std::uint8_t>(sphere.begin(), sphere.end())}});
    ASSERT_TRUE(TickUntil([] { return TheSphere() != nullptr; }, 120, 1.0f / 30));
    for (PKMesh* mesh : EditableMeshes()) {
      if (mesh != TheSphere()) VornEngine::Object::Destroy(mesh->SceneObject());
    }
    Tick(3, 1.0f / 30);
    ASSERT_EQ(EditableMeshes().size(), 1u);
    StateSaver::SaveState(true, false, false);
    VornEngine::SettingsStore::Save();
  }

  // The sphere's centre and radius in picture pixels, as this process's camera sees it.
  static std::optional<std::pair<std::pair<int, int>, int>> Disc(int height) {
    PKMesh* sphere = TheSphere();
    VornEngine::Camera* camera = VornEngine::Camera::Main();
    if (sphere == nullptr || camera == nullptr) return std::nullopt;
    const auto* renderer = sphere->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
    const VornEngine::Bounds bounds = renderer->Bounds();
    const VornEngine::Vector3 centre = camera->WorldToScreenPoint(bounds.center);
    const VornEngine::Vector3 side =
        camera->WorldToScreenPoint(bounds.center + camera->Transform()->Right() * bounds.extents.x);
    const int radius = static_cast<int>(std::abs(side.x - centre.x));
    return std::make_pair(std::make_pair(static_cast<int>(centre.x), height - static_cast<int>(centre.y)), radius);
  }

  // Grabs until a picture shows what the app was asked for, then once more after the next frames (a large mesh's
  // overlays come a frame or two after the handle); none when a minute passes without it.
  template <typename Shows>
  static std::optional<Picture> GrabOnce(Display* x, Shows shows) {
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until) {
      if (std::optional<Picture> picture = Grab(x); picture && shows(*picture)) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return Grab(x);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return std::nullopt;
  }

  // The move handle near the sphere's middle: its arrows are the only strong colours there (red, green, blue or, along
  // the face, yellow) over the grey sphere and grid.
  static bool HandleShows(const Picture& picture, std::pair<int, int> centre, int radius) {
    int coloured = 0;
    for (int y = std::max(0, centre.second - radius); y < std::min(picture.height, centre.second + radius); ++y) {
      for (int x = std::max(0, centre.first - radius); x < std::min(picture.width, centre.first + radius); ++x) {
        const Rgb c = picture.At(x, y);
        coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 120;
      }
    }
    return coloured > 20;
  }

  // Starts the app on the device with the sphere seen whole and its notice closed: the sphere's disc in picture
  // pixels, large enough to read.
  void StartWithTheSphere(const DeviceCase& device, Display*& x, std::pair<int, int>& centre, int& radius) {
    x = StartApp(device);
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(TickUntil([] { return TheSphere() != nullptr; }, 120, 1.0f / 30));
    Tick(10, 1.0f / 30);
    // So large a document may say on opening that it is not saved automatically; its notice is closed in both.
    ClickTarget(x, "text:OK", device.width, device.height);
    const auto disc = Disc(device.height);
    ASSERT_TRUE(disc.has_value());
    std::tie(centre, radius) = *disc;
    ASSERT_GT(radius, 40) << "the sphere is seen whole and large enough to read";
  }

  // In the mode, a tap on the sphere's middle selects the element under it: the picture once its move handle has
  // come, and with it the mode's overlay of the sphere (its wire, or its dots); none, the last picture kept, when it
  // does not.
  std::optional<Picture> TapInMode(Display* x, const DeviceCase& device, const char* mode,
                                   std::pair<int, int> centre, int radius) {
    if (!ClickTarget(x, mode, device.width, device.height)) return std::nullopt;
    ClickBoth(x, centre, device.height);
    std::optional<Picture> tapped = GrabOnce(x, [&](const Picture& p) { return HandleShows(p, centre, radius); });
    if (!tapped) {
      if (const std::optional<Picture> last = Grab(x)) Keep(*last, device.name, std::string("LargeMeshTapped") + mode);
    }
    return tapped;
  }

  // Inside seven tenths of the radius, above a band across the lower part that a toolbar may cover.
  static DiscReading Read(const Picture& picture, std::pair<int, int> centre, int radius) {
    std::vector<int> brightness, tint;
    int dark = 0;
    const int inner = radius * 7 / 10;
    for (int y = centre.second - inner; y <= centre.second + inner; ++y) {
      for (int x = centre.first - inner; x <= centre.first + inner; ++x) {
        const int dx = x - centre.first, dy = y - centre.second;
        if (dx * dx + dy * dy > inner * inner || dy > radius * 3 / 10) continue;
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        const Rgb c = picture.At(x, y);
        dark += std::max({c.r, c.g, c.b}) <= 48;
        brightness.push_back(c.r + c.g + c.b);
        tint.push_back(std::min(c.r, c.g) - c.b);
      }
    }
    DiscReading reading;
    if (brightness.empty()) return reading;
    std::sort(brightness.begin(), brightness.end());
    std::sort(tint.begin(), tint.end());
    const std::size_t n = brightness.size();
    reading.darkShare = static_cast<double>(dark) / static_cast<double>(n);
    reading.shadeSpread = (brightness[n * 9 / 10] - brightness[n / 10]) / 3;
    reading.yellowTint = tint[n / 2];
    return reading;
  }
};

TEST_P(LargeMeshFaceModeTest, AHundredThousandFaceSphereInFaceModeStaysShadedWithItsSelectionShown) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  Display* x = nullptr;
  std::pair<int, int> centre;
  int radius = 0;
  ASSERT_NO_FATAL_FAILURE(StartWithTheSphere(device, x, centre, radius));
  const std::optional<Picture> tapped = TapInMode(x, device, "Face", centre, radius);
  ASSERT_TRUE(tapped.has_value()) << "the tapped face's handle does not show";
  const DiscReading one = Read(*tapped, centre, radius);
  EXPECT_LT(one.darkShare, 0.25) << "not a black disc";
  EXPECT_GT(one.shadeSpread, 8) << "its shading shows";

  ASSERT_TRUE(ClickTarget(x, "SelectButton", device.width, device.height));
  ASSERT_TRUE(ClickTarget(x, "text:Select All", device.width, device.height));
  const std::optional<Picture> all = GrabOnce(
      x, [&](const Picture& p) { return Read(p, centre, radius).yellowTint > one.yellowTint + 40; });
  EXPECT_TRUE(all.has_value()) << "the selected faces show highlighted";
  if (all) {
    const DiscReading every = Read(*all, centre, radius);
    EXPECT_LT(every.darkShare, 0.25) << "not a black disc";
    EXPECT_GT(every.shadeSpread, 8) << "its shading shows through the highlight";
  }
  if (HasFailure()) {
    if (const std::optional<Picture> last = Grab(x)) Keep(*last, device.name, "LargeMeshInFaceMode");
  }
  StopApp(x);
}

// Vertex and edge modes draw every vertex as a dot and every edge as a strip: on a sphere this dense, dots and strips
// crowded closer on screen than they are wide fade, so the sphere keeps its shading instead of turning a flat disc.
// Each mode in an app of its own: a tap after another mode's selection may land on the handle it left.
TEST_P(LargeMeshFaceModeTest, AHundredThousandFaceSphereInVertexAndEdgeModesStaysShaded) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  for (const char* mode : {"Vertex", "Edge"}) {
    SCOPED_TRACE(mode);
    Display* x = nullptr;
    std::pair<int, int> centre;
    int radius = 0;
    ASSERT_NO_FATAL_FAILURE(StartWithTheSphere(device, x, centre, radius));
    const std::optional<Picture> tapped = TapInMode(x, device, mode, centre, radius);
    ASSERT_TRUE(tapped.has_value()) << "the tapped element's handle does not show";
    const DiscReading reading = Read(*tapped, centre, radius);
    EXPECT_LT(reading.darkShare, 0.25) << "not a black disc";
    EXPECT_GT(reading.shadeSpread, 8) << "its shading shows, not a flat disc";
    if (HasFailure()) Keep(*tapped, device.name, std::string("LargeMeshIn") + mode + "Mode");
    StopApp(x);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, LargeMeshFaceModeTest,
                         ::testing::Values(DeviceCase{"Desktop", 1280, 720, 96},
                                           DeviceCase{"PhonePortrait", 720, 1280, 400}),
                         DeviceName);

}  // namespace
}  // namespace Tavrin
