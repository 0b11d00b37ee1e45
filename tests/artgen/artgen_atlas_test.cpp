// The generator's atlas packer and skeleton builder, read back with the game's loaders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../support/artgen_assets.hpp"
#include "atlas.hpp"
#include "atlas_opaque.hpp"
#include "draw.hpp"
#include "rig.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace {

namespace fs = std::filesystem;

using artgen_assets::Slurp;

// Packs drawn images into atlases and a skeleton, then reads the written files back and checks
// sizes, page limits, pixels and placement. The fixture gives each test its own temporary asset
// root: WriteAtlas and the skeleton builder write below it, and the loaders read from the same
// place. The shape tests write no files; they draw a surface, ask for its ink shape or opaque
// interior, and probe the returned triangles with one sample point per pixel. The drawings have
// known colours and outlines, so a wrong offset shows up as a mismatched pixel.
class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The process id and a random number together keep test processes that run at the same time
    // out of each other's directories.
    root_ = fs::temp_directory_path() /
            ("artgen_atlas_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    ctx_.assetRoot = root_;
    ctx_.sheetDir = root_ / "sheets";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw, and a root that was never created, as when a test
    // writes nothing, is no error.
    fs::remove_all(root_, ec);
  }
  fs::path root_;
  artgen::Context ctx_;
};

// Every image gets its own flat colour, so a region showing another's pixels is caught.
artgen::Canvas Tile(int w, int h, int i) {
  artgen::Canvas c(w, h);
  // The multipliers are odd, so each channel runs through 256 different values before it repeats;
  // image 3 gets (111, 17, 159) out of 255.
  cairo_set_source_rgb(c.cr(), (i * 37 % 256) / 255.0, (i * 91 % 256) / 255.0,
                       (i * 53 % 256) / 255.0);
  cairo_paint(c.cr());
  return c;
}

// Returns the pixel as one 32-bit word with alpha in the top eight bits. The flush must come
// before the read, because cairo may still hold pending drawing. The stride is in bytes, hence the
// x * 4, and the caller must keep x and y inside the surface.
std::uint32_t Pixel(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  return *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s) +
                                                 x * 4);
}

TEST_F(Scratch, ImagesTooManyForOnePageSpreadOverPagesAndKeepTheirPixels) {
  // Sizes: (width, height, count).
  struct Group {
    int w, h, n;
  };
  // At most two 700-pixel tiles fit along a 2048 side, so four to a page, and nine of them force
  // new pages. The smaller sizes have to be packed along with them, down to a single pixel.
  const std::vector<Group> groups = {{700, 700, 9}, {300, 120, 12}, {33, 47, 20}, {1, 1, 1}};
  std::vector<artgen::Canvas> images;
  for (const Group& g : groups) {
    for (int k = 0; k < g.n; ++k) {
      images.push_back(Tile(g.w, g.h, static_cast<int>(images.size())));
    }
  }
  std::vector<artgen::AtlasEntry> entries;
  for (std::size_t i = 0; i < images.size(); ++i) {
    // The entry holds a pointer into images, so that vector must be complete by now; growing it
    // later could move the canvases.
    entries.push_back({"r" + std::to_string(i), &images[i]});
  }
  ASSERT_TRUE(artgen::WriteAtlas(ctx_, "Test/packed_Atlas", entries));

  const auto atlas = skeleton::LoadAtlas(Slurp(root_ / "Test/packed_Atlas.json"), "packed");
  ASSERT_NE(atlas, nullptr);
  EXPECT_GE(atlas->pages().size(), 2u) << "nine 700 x 700 tiles cannot share one 2048 page";
  std::vector<artgen::Canvas> pages;
  for (const skeleton::AtlasPage& p : atlas->pages()) {
    EXPECT_LE(p.width, 2048);
    EXPECT_LE(p.height, 2048);
    // Kept in the atlas's page order, because a region's page number indexes this vector below.
    pages.push_back(artgen::LoadPng(root_ / "Test" / p.file));
    ASSERT_TRUE(pages.back().valid()) << p.file;
    EXPECT_EQ(pages.back().width(), p.width);
    EXPECT_EQ(pages.back().height(), p.height);
  }
  ASSERT_EQ(atlas->regions().size(), images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const skeleton::AtlasRegion* r = atlas->FindRegion("r" + std::to_string(i));
    ASSERT_NE(r, nullptr) << i;
    // Tiles are painted right to their edges, so nothing can be trimmed and the region has the
    // image's full size.
    EXPECT_EQ(r->width, images[i].width());
    EXPECT_EQ(r->height, images[i].height());
    const std::uint32_t want = Pixel(images[i].surface(), 0, 0);
    cairo_surface_t* page = pages[static_cast<std::size_t>(r->page)].surface();
    // Corners and middle of the region show this image's colour.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {r->width - 1, 0},
                               {0, r->height - 1},
                               {r->width - 1, r->height - 1},
                               {r->width / 2, r->height / 2}}) {
      // For the 1 x 1 image all five points fall on the same pixel, since 1 - 1 and 1 / 2 are both
      // 0.
      EXPECT_EQ(Pixel(page, r->x + x, r->y + y), want) << "region " << i << " at " << x << "," << y;
    }
  }
}

TEST_F(Scratch, AnImageLargerThanAPageIsRefused) {
  // Only the width is over the limit: one side too long is enough for a refusal.
  const artgen::Canvas big = Tile(2100, 10, 1);
  EXPECT_FALSE(artgen::WriteAtlas(ctx_, "Test/big_Atlas", {{"big", &big}}));
}

// Follows one square through cropping, placing, writing and loading. The loaded placement is
// relative to the chest bone, so the bone's own position has to be added back before comparing
// with the canvas.
TEST_F(Scratch, PlacedImagesLandWhereTheyWereDrawn) {
  // A square drawn around canvas point (300, 500) and placed on the chest bone.
  artgen::Cropped square = artgen::DrawCropped(
      [](cairo_t* cr) {
        cairo_rectangle(cr, 290, 490, 20, 20);
        cairo_fill(cr);
      },
      0);
  ASSERT_TRUE(artgen::WriteAtlas(ctx_, "Test/rig_Atlas", {{"square", &square.image}}));
  artgen::rig::SkeletonBuilder b("Test/rig_Atlas");
  b.AddSlot("s", "chest", "square");
  b.Add("default", "s", artgen::rig::Place("square", "square", square, "chest"));
  ASSERT_TRUE(b.Write(ctx_, "Test/rig_SkeletonData"));

  const auto atlas = skeleton::LoadAtlas(Slurp(root_ / "Test/rig_Atlas.json"), "rig atlas");
  ASSERT_NE(atlas, nullptr);
  const auto data =
      skeleton::LoadSkeletonData(Slurp(root_ / "Test/rig_SkeletonData.json"), atlas, 1.f, "rig");
  ASSERT_NE(data, nullptr);
  // The chest's setup position, summed up the bone chain, is the rig's.
  const artgen::Pt chest = artgen::rig::BoneWorld("chest");
  float x = 0, y = 0;
  // Walks from the chest to the root, whose parent index is negative. Adding the local offsets
  // gives the world position only while no bone above the chest is rotated or scaled in the setup
  // pose.
  for (int i = data->FindBoneIndex("chest"); i >= 0;
       i = data->bones()[static_cast<std::size_t>(i)].parent) {
    x += data->bones()[static_cast<std::size_t>(i)].x;
    y += data->bones()[static_cast<std::size_t>(i)].y;
  }
  EXPECT_NEAR(x, chest.x, 0.01);
  EXPECT_NEAR(y, chest.y, 0.01);
  const skeleton::Attachment* a = data->defaultSkin().Find(data->FindSlotIndex("s"), "square");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->type(), skeleton::AttachmentType::kRegion);
  const auto& p = static_cast<const skeleton::RegionAttachment*>(a)->placement();
  // Canvas (300, 500) is skeleton (300 - 376, 1000 - 500); local to the chest bone.
  EXPECT_NEAR(p.x + x, 300 - 376, 0.6);
  // Canvas y grows downwards and skeleton y upwards, so the vertical axis is subtracted from 1000
  // while x is only shifted.
  EXPECT_NEAR(p.y + y, 1000 - 500, 0.6);
  EXPECT_NEAR(p.width, 20, 1.01);
  EXPECT_NEAR(p.height, 20, 1.01);
}

// A thin ring and a far-off dot on a wide transparent image: what the packer keeps of it.
artgen::Canvas RingAndDot() {
  artgen::Canvas c(300, 220);
  cairo_set_source_rgba(c.cr(), 0.8, 0.2, 0.5, 1);
  cairo_set_line_width(c.cr(), 5);
  cairo_arc(c.cr(), 170, 120, 70, 0, 6.2832);
  cairo_stroke(c.cr());
  // cairo_stroke has cleared the path, so no line joins the dot to the ring.
  cairo_arc(c.cr(), 40, 30, 4, 0, 6.2832);
  cairo_fill(c.cr());
  return c;
}

// True if the pixel or one of its eight neighbours has any alpha, because a filtered draw of a
// bare pixel next to ink still picks up some of that ink. Neighbours outside the surface are
// skipped, so edge pixels may be passed.
bool Inked(cairo_surface_t* s, int x, int y) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < w && py < h && (Pixel(s, px, py) >> 24) != 0) return true;
    }
  }
  return false;
}

TEST(InkShape, CoversEveryInkedPixelOnceWithTrianglesThatMeetEdgeToEdge) {
  const artgen::Canvas image = RingAndDot();
  const artgen::InkShape shape = artgen::ShapeOfInk(image.surface());
  ASSERT_FALSE(shape.empty);
  const std::vector<int>& v = shape.vertices;
  const std::vector<int>& t = shape.triangles;
  ASSERT_EQ(t.size() % 3, 0u);
  // The box holds the ink and one pixel more all round.
  int x0 = image.width(), y0 = image.height(), x1 = 0, y1 = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((Pixel(image.surface(), x, y) >> 24) == 0) continue;
      // The box is half-open with a margin of one: a lone inked pixel at x = 10 gives 9 to 12, a
      // width of 3. No clamping is needed, as the ink lies away from the image's edges.
      x0 = std::min(x0, x - 1);
      y0 = std::min(y0, y - 1);
      x1 = std::max(x1, x + 2);
      y1 = std::max(y1, y + 2);
    }
  }
  EXPECT_EQ(shape.x, x0);
  EXPECT_EQ(shape.y, y0);
  EXPECT_EQ(shape.x + shape.width, x1);
  EXPECT_EQ(shape.y + shape.height, y1);
  // Twice the signed area of the triangle a, b, p: the sign tells on which side of the edge p
  // lies, and zero means on its line.
  auto cross = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  long covered = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A point near the pixel's centre that no edge runs through.
      const double px = x + 0.5137 - shape.x, py = y + 0.5071 - shape.y;
      int hits = 0;
      for (std::size_t k = 0; k < t.size(); k += 3) {
        const int a = 2 * t[k], b = 2 * t[k + 1], c = 2 * t[k + 2];
        const double d1 = cross(v[a], v[a + 1], v[b], v[b + 1], px, py);
        const double d2 = cross(v[b], v[b + 1], v[c], v[c + 1], px, py);
        const double d3 = cross(v[c], v[c + 1], v[a], v[a + 1], px, py);
        // Accepts either winding. The strict signs would count a point on a shared edge in neither
        // triangle, which is why the sample sits off the pixel's exact centre.
        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) ++hits;
      }
      ASSERT_LE(hits, 1) << "pixel " << x << "," << y << " drawn twice";
      if (Inked(image.surface(), x, y)) {
        ASSERT_EQ(hits, 1) << "pixel " << x << "," << y << " left out";
      }
      covered += hits;
    }
  }
  EXPECT_LT(covered, static_cast<long>(shape.width) * shape.height / 2)
      << "a ring's shape should leave out most of its box";
  // No vertex in the middle of another triangle's edge: rounding could open a pinhole there.
  for (std::size_t k = 0; k < t.size(); ++k) {
    // Pairs each corner with the next one of its own triangle, wrapping at the third: index 5 goes
    // with 3, not 6.
    const int a = 2 * t[k], b = 2 * t[k % 3 == 2 ? k - 2 : k + 1];
    for (std::size_t p = 0; p < v.size(); p += 2) {
      // Comparing with exactly zero is sound here, since the vertices are integers and doubles
      // hold these products without rounding.
      if (cross(v[a], v[a + 1], v[b], v[b + 1], v[p], v[p + 1]) != 0) continue;
      const bool insideX = v[p] > std::min(v[a], v[b]) && v[p] < std::max(v[a], v[b]);
      const bool insideY =
          v[p + 1] > std::min(v[a + 1], v[b + 1]) && v[p + 1] < std::max(v[a + 1], v[b + 1]);
      EXPECT_FALSE(insideX || insideY) << "vertex " << p / 2 << " splits an edge";
    }
  }
}

// Whether the point lies strictly inside one of the triangles (x, y pairs, indices in threes).
bool InTriangles(const std::vector<int>& v, const std::vector<int>& t, double px, double py) {
  auto cross = [](double ax, double ay, double bx, double by, double x, double y) {
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
  };
  for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
    const int a = 2 * t[k], b = 2 * t[k + 1], c = 2 * t[k + 2];
    const double d1 = cross(v[a], v[a + 1], v[b], v[b + 1], px, py);
    const double d2 = cross(v[b], v[b + 1], v[c], v[c + 1], px, py);
    const double d3 = cross(v[c], v[c + 1], v[a], v[a + 1], px, py);
    if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) return true;
  }
  return false;
}

// Runs the same checks on a disc with a hard edge and one that fades out, then on a ring too thin
// to have an interior. The interior's rectangle and the rest's vertices are both relative to the
// ink shape's box, so cut.x and cut.y are added to reach image pixels.
TEST(OpaqueInterior, TheMiddleIsOpaqueAsFarAsFilteringReachesAndWithTheRestCoversTheInk) {
  struct Case {
    const char* what;
    bool soft;  // a feathered edge: the middle must keep clear of it
  } cases[] = {{"hard disc", false}, {"feathered disc", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    artgen::Canvas image(340, 320);
    if (c.soft) {
      // Full alpha up to radius 125, then a fade to nothing at 150.
      cairo_pattern_t* p = cairo_pattern_create_radial(170, 160, 125, 170, 160, 150);
      cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.3, 0.4, 1);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.3, 0.4, 0);
      cairo_set_source(image.cr(), p);
      // The context holds its own reference to the pattern, so this one can be dropped before the
      // fill.
      cairo_pattern_destroy(p);
    } else {
      cairo_set_source_rgba(image.cr(), 0.2, 0.6, 0.3, 1);
    }
    cairo_arc(image.cr(), 170, 160, 150, 0, 6.2832);
    cairo_fill(image.cr());
    const artgen::InkShape cut = artgen::ShapeOfInk(image.surface());
    const artgen::OpaqueInterior in = artgen::OpaqueInteriorOf(image.surface(), cut);
    ASSERT_FALSE(in.empty());
    // A square in a disc of radius 150 has sides up to 212; in its opaque core of 125, 176.
    EXPECT_GT(in.width * in.height, c.soft ? 160 * 160 : 190 * 190);
    // Goes one pixel beyond the rectangle on every side, since filtering at its border reads those
    // neighbours too.
    for (int y = in.y - 1; y <= in.y + in.height; ++y) {
      for (int x = in.x - 1; x <= in.x + in.width; ++x) {
        ASSERT_EQ(Pixel(image.surface(), cut.x + x, cut.y + y) >> 24, 255u) << x << "," << y;
      }
    }
    const std::vector<int>& v = in.rest.vertices;
    const std::vector<int>& t = in.rest.triangles;
    long restInside = 0;
    for (int y = 0; y < cut.height; ++y) {
      for (int x = 0; x < cut.width; ++x) {
        const double px = x + 0.5137, py = y + 0.5071;
        const bool middle = x >= in.x && x < in.x + in.width && y >= in.y && y < in.y + in.height;
        const bool rest = InTriangles(v, t, px, py);
        if (Inked(image.surface(), cut.x + x, cut.y + y)) {
          ASSERT_TRUE(middle || rest) << "pixel " << x << "," << y << " left out";
        }
        if (middle && rest) ++restInside;
        // The rest reaches into the middle by two pixels at the sides and by at most a band
        // of rows (eight) at the top and bottom, never further.
        const bool deep =
            x >= in.x + 3 && x < in.x + in.width - 3 && y >= in.y + 10 && y < in.y + in.height - 10;
        ASSERT_FALSE(deep && rest) << "pixel " << x << "," << y << " drawn blended twice";
      }
    }
    EXPECT_GT(restInside, 0) << "the two parts overlap, so no seam can open between them";
  }

  // A thin ring has no middle worth a draw of its own.
  const artgen::Canvas ring = RingAndDot();
  EXPECT_TRUE(artgen::OpaqueInteriorOf(ring.surface(), artgen::ShapeOfInk(ring.surface())).empty());
}

TEST_F(Scratch, TrimmedRegionsKeepTheirPlaceAndPixels) {
  const artgen::Canvas ring = RingAndDot();
  const artgen::Canvas empty(40, 30);
  const artgen::Canvas full = Tile(20, 10, 3);
  ASSERT_TRUE(artgen::WriteAtlas(ctx_, "Test/trim_Atlas",
                                 {{"ring", &ring}, {"empty", &empty}, {"full", &full}}));
  const auto atlas = skeleton::LoadAtlas(Slurp(root_ / "Test/trim_Atlas.json"), "trim");
  ASSERT_NE(atlas, nullptr);
  const artgen::Canvas page = artgen::LoadPng(root_ / "Test" / atlas->pages()[0].file);
  ASSERT_TRUE(page.valid());

  const skeleton::AtlasRegion* r = atlas->FindRegion("ring");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->originalWidth, 300);
  EXPECT_EQ(r->originalHeight, 220);
  EXPECT_LT(r->width, 300);
  EXPECT_TRUE(r->hasShape);
  // Every stored pixel is the image's own, at the place the offsets give.
  const int top = r->originalHeight - r->offsetY - r->height;
  for (int y = 0; y < r->height; ++y) {
    for (int x = 0; x < r->width; ++x) {
      // offsetY counts from the image's bottom, so top is the number of rows cut off above: a part
      // 169 rows high with offsetY 26 in a 220-row image starts at row 25.
      ASSERT_EQ(Pixel(page.surface(), r->x + x, r->y + y),
                Pixel(ring.surface(), r->offsetX + x, top + y))
          << x << "," << y;
    }
  }
  // Nothing inked: kept as one pixel that draws nothing. Inked to the edges: kept whole.
  const skeleton::AtlasRegion* e = atlas->FindRegion("empty");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->originalWidth, 40);
  EXPECT_TRUE(e->hasShape);
  // A shape without triangles means nothing to draw; the full image below has no shape at all, and
  // its whole rectangle is drawn.
  EXPECT_TRUE(e->shapeTriangles.empty());
  const skeleton::AtlasRegion* f = atlas->FindRegion("full");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->width, 20);
  EXPECT_EQ(f->offsetX, 0);
  EXPECT_FALSE(f->hasShape);
}

}  // namespace
