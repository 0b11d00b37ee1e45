// Reads atlas files (docs/atlas-format.md).
#include <exception>
#include <string>

#include "json_read.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/log.hpp"

namespace skeleton {

namespace {

// These limits also bound arithmetic further down: offsets reach at most kMaxPageSize and original
// sizes at most four times that, 65536, so sums of them stay far inside an int.
constexpr int kMaxPages = 64;
constexpr int kMaxPageSize = 16384;
constexpr std::size_t kMaxRegions = 100000;
constexpr std::size_t kMaxShapeVertices = 65536;  // indices are 16 bits

// A page file is a plain PNG name next to the atlas: nothing that could leave that folder.
bool IsPlainPngName(const std::string& file) {
  // Five characters is the shortest name that can pass: one character before ".png", as in
  // "a.png".
  if (file.size() < 5 || file.size() > 255) return false;
  // Both slashes and the colon are refused on every platform, so an atlas accepted on one system
  // is accepted on the others.
  if (file.find_first_of("/\\:") != std::string::npos) return false;
  if (file.find('\0') != std::string::npos) return false;
  if (file.front() == '.') return false;
  // The comparison is case-sensitive: "hero.PNG" is refused.
  return file.compare(file.size() - 4, 4, ".png") == 0;
}

}  // namespace

// Fills an Atlas from parsed JSON. Each step reports a problem through the reader and returns
// false or null, and the callers pass that straight up, so the first failure ends the build and
// the half-filled atlas is dropped.
class AtlasBuilder {
 public:
  explicit AtlasBuilder(detail::Reader& r) : r_(r) {}

  // Pages are read before regions because ReadRegion checks every rectangle against the size of
  // its page.
  std::shared_ptr<Atlas> Build(const detail::Json& root) {
    using Scope = detail::Reader::Scope;
    if (!r_.ExpectObject(root)) return nullptr;
    if (!r_.CheckKeys(root, {"format", "version", "pages", "regions"})) return nullptr;
    std::string format;
    if (!r_.Text(root, "format", format, true)) return nullptr;
    if (format != "princess-atlas") {
      Scope s(r_, "format");
      r_.Fail("not an atlas file (format \"" + format + "\")");
      return nullptr;
    }
    int version = 0;
    // The range 1 to 1 admits a single version; reading a newer format means widening it here.
    if (!r_.Int(root, "version", version, true, 1, 1)) return nullptr;

    auto atlas = std::make_shared<Atlas>();
    const detail::Json* pages = r_.Member(root, "pages", true);
    if (!pages) return nullptr;
    {
      // The braces around this block end the scope before the regions are read.
      Scope s(r_, "pages");
      if (!r_.ExpectArray(*pages, kMaxPages)) return nullptr;
      // ReadRegion indexes pages_ with no emptiness check of its own, so an atlas without pages
      // has to stop here.
      if (pages->empty()) {
        r_.Fail("an atlas needs at least one page");
        return nullptr;
      }
      for (std::size_t i = 0; i < pages->size(); ++i) {
        Scope si(r_, i);
        if (!ReadPage((*pages)[i], *atlas)) return nullptr;
      }
    }
    const detail::Json* regions = r_.Member(root, "regions", true);
    if (!regions) return nullptr;
    Scope s(r_, "regions");
    if (!r_.ExpectArray(*regions, kMaxRegions)) return nullptr;
    atlas->regions_.reserve(regions->size());
    for (std::size_t i = 0; i < regions->size(); ++i) {
      Scope si(r_, i);
      if (!ReadRegion((*regions)[i], *atlas)) return nullptr;
    }
    return atlas;
  }

 private:
  bool ReadPage(const detail::Json& j, Atlas& atlas) {
    if (!r_.ExpectObject(j) || !r_.CheckKeys(j, {"file", "width", "height"})) return false;
    AtlasPage page;
    if (!r_.Text(j, "file", page.file, true)) return false;
    if (!IsPlainPngName(page.file)) {
      detail::Reader::Scope s(r_, "file");
      return r_.Fail("page file must be a plain .png file name next to the atlas, not \"" +
                     page.file + "\"");
    }
    if (!r_.Int(j, "width", page.width, true, 1, kMaxPageSize)) return false;
    if (!r_.Int(j, "height", page.height, true, 1, kMaxPageSize)) return false;
    atlas.pages_.push_back(std::move(page));
    return true;
  }

  bool ReadRegion(const detail::Json& j, Atlas& atlas) {
    if (!r_.ExpectObject(j)) return false;
    if (!r_.CheckKeys(j, {"name", "page", "x", "y", "width", "height", "rotated", "offsetX",
                          "offsetY", "originalWidth", "originalHeight", "shape", "opaque"})) {
      return false;
    }
    AtlasRegion region;
    // The index is the position the region will take: it is appended at the very end of this
    // method, after every check. Atlas::FindRegion relies on that to go from name to region.
    region.index = static_cast<int>(atlas.regions_.size());
    if (!r_.Name(j, "name", region.name)) return false;
    int pageCount = static_cast<int>(atlas.pages_.size());
    if (!r_.Int(j, "page", region.page, false, 0, pageCount - 1)) return false;
    // The reference stays valid because pages_ no longer grows once regions are being read.
    const AtlasPage& page = atlas.pages_[static_cast<size_t>(region.page)];
    region.pageWidth = page.width;
    region.pageHeight = page.height;
    // The order matters: each size limit uses the position read before it. On a page 256 wide, x =
    // 200 leaves a width of 1 to 56. Width and height are those of the stored image, so for a
    // rotated region they are swapped against the upright one.
    if (!r_.Int(j, "x", region.x, true, 0, page.width - 1) ||
        !r_.Int(j, "y", region.y, true, 0, page.height - 1) ||
        !r_.Int(j, "width", region.width, true, 1, page.width - region.x) ||
        !r_.Int(j, "height", region.height, true, 1, page.height - region.y) ||
        !r_.Bool(j, "rotated", region.rotated)) {
      return false;
    }
    // offsetX counts pixels trimmed from the left, offsetY those trimmed from the bottom, not the
    // top; AtlasRegion::OriginalUV derives the top trim from what is left over.
    if (!r_.Int(j, "offsetX", region.offsetX, false, 0, kMaxPageSize) ||
        !r_.Int(j, "offsetY", region.offsetY, false, 0, kMaxPageSize)) {
      return false;
    }
    // These are the defaults, meaning nothing was trimmed on the right or top, and at the same
    // time the lower bounds for the reads below. With offsetX 3 and an upright width of 20, the
    // original width defaults to 23 and a smaller value is refused. "rotated" must already be
    // read, since the upright size depends on it.
    region.originalWidth = region.offsetX + region.UprightWidth();
    region.originalHeight = region.offsetY + region.UprightHeight();
    // The stored image and its offsets must fit inside the original.
    if (!r_.Int(j, "originalWidth", region.originalWidth, false, region.originalWidth,
                4 * kMaxPageSize) ||
        !r_.Int(j, "originalHeight", region.originalHeight, false, region.originalHeight,
                4 * kMaxPageSize)) {
      return false;
    }
    if (const detail::Json* shape = r_.Member(j, "shape", false)) {
      detail::Reader::Scope s(r_, "shape");
      if (!ReadShape(*shape, region, region.shapeVertices, region.shapeTriangles, false))
        return false;
      region.hasShape = true;
    }
    if (const detail::Json* opaque = r_.Member(j, "opaque", false)) {
      detail::Reader::Scope s(r_, "opaque");
      if (!r_.ExpectObject(*opaque)) return false;
      // The opaque rectangle is measured in the upright image with y down, so its limits come from
      // the upright size and not from the page rectangle.
      const int w = region.UprightWidth(), h = region.UprightHeight();
      if (!r_.Int(*opaque, "x", region.opaqueX, true, 0, w - 1) ||
          !r_.Int(*opaque, "y", region.opaqueY, true, 0, h - 1) ||
          !r_.Int(*opaque, "width", region.opaqueWidth, true, 1, w - region.opaqueX) ||
          !r_.Int(*opaque, "height", region.opaqueHeight, true, 1, h - region.opaqueY) ||
          !ReadShape(*opaque, region, region.opaqueRestVertices, region.opaqueRestTriangles,
                     true)) {
        return false;
      }
    }
    // emplace leaves an existing entry alone and reports false, which is how duplicates show up.
    // It has to run before the move below, which takes the name out of `region`.
    if (!atlas.byName_.emplace(region.name, region.index).second) {
      return r_.Fail("duplicate region name \"" + region.name + "\"");
    }
    atlas.regions_.push_back(std::move(region));
    return true;
  }

  // Vertices inside the stored upright image, whole triangles of existing vertices.
  bool ReadShape(const detail::Json& j, const AtlasRegion& region, std::vector<float>& outVertices,
                 std::vector<std::uint16_t>& outTriangles, bool withRectangle) {
    using Scope = detail::Reader::Scope;
    if (!r_.ExpectObject(j)) return false;
    // The opaque object carries its rectangle beside the triangles, so those four keys are listed
    // too; ReadRegion has read their values by then.
    if (withRectangle ? !r_.CheckKeys(j, {"x", "y", "width", "height", "vertices", "triangles"})
                      : !r_.CheckKeys(j, {"vertices", "triangles"}))
      return false;
    const detail::Json* vertices = r_.Member(j, "vertices", true);
    const detail::Json* triangles = vertices ? r_.Member(j, "triangles", true) : nullptr;
    if (!triangles) return false;
    {
      Scope s(r_, "vertices");
      // Two numbers per vertex. The cap keeps the highest possible index at 65535, so the cast to
      // 16 bits further down loses nothing.
      if (!r_.ExpectArray(*vertices, 2 * kMaxShapeVertices)) return false;
      if (vertices->size() % 2 != 0) return r_.Fail("vertices come in x, y pairs");
      outVertices.resize(vertices->size());
      for (std::size_t i = 0; i < vertices->size(); ++i) {
        Scope si(r_, i);
        // The limit itself is allowed because vertices are points on pixel edges, not pixels: an
        // image 20 wide takes x from 0 to 20.
        const int limit = i % 2 == 0 ? region.UprightWidth() : region.UprightHeight();
        int value = 0;
        if (!r_.IntValue((*vertices)[i], value, 0, limit)) return false;
        outVertices[i] = static_cast<float>(value);
      }
    }
    Scope s(r_, "triangles");
    if (!r_.ExpectArray(*triangles, 3 * 2 * kMaxShapeVertices)) return false;
    if (triangles->size() % 3 != 0) return r_.Fail("triangles come in threes");
    const int count = static_cast<int>(vertices->size() / 2);
    outTriangles.resize(triangles->size());
    for (std::size_t i = 0; i < triangles->size(); ++i) {
      Scope si(r_, i);
      int index = 0;
      if (!r_.IntValue((*triangles)[i], index, 0, count - 1)) return false;
      outTriangles[i] = static_cast<std::uint16_t>(index);
    }
    return true;
  }

  detail::Reader& r_;
};

// Both ways of failing, a reported error and an exception, end in a null result and one log line.
// The reader lives outside the try block so that its message is still there for that line. Only
// the text is read here; the page images are not opened.
std::shared_ptr<Atlas> LoadAtlas(std::string_view json, std::string_view sourceName) {
  detail::Reader reader;
  std::shared_ptr<Atlas> atlas;
  try {
    std::optional<detail::Json> root = reader.Parse(json);
    if (root) atlas = AtlasBuilder(reader).Build(*root);
  } catch (const std::exception& e) {
    reader.Fail(std::string("cannot read: ") + e.what());
    atlas = nullptr;
  }
  if (!atlas) {
    Log(LogLevel::kError, "atlas \"" + std::string(sourceName) + "\" refused: " +
                              (reader.failed() ? reader.error() : std::string("unknown error")));
  }
  return atlas;
}

}  // namespace skeleton
