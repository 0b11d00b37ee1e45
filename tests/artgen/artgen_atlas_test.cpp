// The generator's atlas packer and skeleton builder, read back with the game's loaders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../support/artgen_assets.hpp"
#include "atlas.hpp"
#include "draw.hpp"
#include "rig.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace {

namespace fs = std::filesystem;

using artgen_assets::Slurp;

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root_ = fs::temp_directory_path() /
            ("artgen_atlas_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    ctx_.assetRoot = root_;
    ctx_.sheetDir = root_ / "sheets";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
  artgen::Context ctx_;
};

// Every image gets its own flat colour, so a region showing another's pixels is caught.
artgen::Canvas Tile(int w, int h, int i) {
  artgen::Canvas c(w, h);
  cairo_set_source_rgb(c.cr(), (i * 37 % 256) / 255.0, (i * 91 % 256) / 255.0,
                       (i * 53 % 256) / 255.0);
  cairo_paint(c.cr());
  return c;
}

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
  const std::vector<Group> groups = {{700, 700, 9}, {300, 120, 12}, {33, 47, 20}, {1, 1, 1}};
  std::vector<artgen::Canvas> images;
  for (const Group& g : groups) {
    for (int k = 0; k < g.n; ++k) {
      images.push_back(Tile(g.w, g.h, static_cast<int>(images.size())));
    }
  }
  std::vector<artgen::AtlasEntry> entries;
  for (std::size_t i = 0; i < images.size(); ++i) {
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
    pages.push_back(artgen::LoadPng(root_ / "Test" / p.file));
    ASSERT_TRUE(pages.back().valid()) << p.file;
    EXPECT_EQ(pages.back().width(), p.width);
    EXPECT_EQ(pages.back().height(), p.height);
  }
  ASSERT_EQ(atlas->regions().size(), images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const skeleton::AtlasRegion* r = atlas->FindRegion("r" + std::to_string(i));
    ASSERT_NE(r, nullptr) << i;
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
      EXPECT_EQ(Pixel(page, r->x + x, r->y + y), want) << "region " << i << " at " << x << "," << y;
    }
  }
}

TEST_F(Scratch, AnImageLargerThanAPageIsRefused) {
  const artgen::Canvas big = Tile(2100, 10, 1);
  EXPECT_FALSE(artgen::WriteAtlas(ctx_, "Test/big_Atlas", {{"big", &big}}));
}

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
  EXPECT_NEAR(p.y + y, 1000 - 500, 0.6);
  EXPECT_NEAR(p.width, 20, 1.01);
  EXPECT_NEAR(p.height, 20, 1.01);
}

}  // namespace
