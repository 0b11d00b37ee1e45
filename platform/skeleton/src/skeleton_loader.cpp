// Reads skeleton files (docs/skeleton-format.md). Every value is checked before use; the
// first problem refuses the file with a message naming where it is.
#include "skeleton/skeleton_loader.hpp"

#include <cmath>
#include <exception>
#include <set>
#include <string>

#include "json_read.hpp"
#include "skeleton/log.hpp"

namespace skeleton {

namespace {

using detail::Json;
using Scope = detail::Reader::Scope;

constexpr std::size_t kMaxItems = 10000;  // bones, slots, skins, animations
// Total for one skin over all its slots, as well as the limit for a single list.
constexpr std::size_t kMaxSkinAttachments = 100000;
// Keeps the highest vertex index at 65534, which fits the 16-bit triangle indices.
constexpr int kMaxVertices = 65535;
// Groups per vertex; at four numbers a group, a vertex's list holds at most 32 numbers.
constexpr std::size_t kMaxWeightGroups = 8;
constexpr std::size_t kMaxKeys = 100000;
constexpr std::size_t kMaxTimelines = 100000;

}  // namespace

// Turns a parsed tree into SkeletonData in two calls: ReadHeader first, which yields the atlas
// path, then Build with the atlas found for it. The readers return false as soon as something is
// wrong, leaving the message in the shared Reader, and Build then returns null. Sections are read
// in dependency order, since slots name bones, skins name slots, and animations name bones, slots
// and attachments.
class SkeletonDataBuilder {
 public:
  SkeletonDataBuilder(detail::Reader& r, float scale) : r_(r), loadScale_(scale) {}

  // Reads the top level up to the atlas path, so the caller can find the atlas.
  bool ReadHeader(const Json& root, std::string& atlasPath) {
    if (!r_.ExpectObject(root)) return false;
    // Lists the members that Build reads later as well, because a key missing from this list
    // refuses the file.
    if (!r_.CheckKeys(root, {"format", "version", "atlas", "scale", "bones", "slots", "skins",
                             "animations"})) {
      return false;
    }
    std::string format;
    if (!r_.Text(root, "format", format, true)) return false;
    if (format != "princess-skeleton") {
      Scope s(r_, "format");
      return r_.Fail("not a skeleton file (format \"" + format + "\")");
    }
    int version = 0;
    // The range 1 to 1 accepts version 1 alone.
    if (!r_.Int(root, "version", version, true, 1, 1)) return false;
    return r_.Name(root, "atlas", atlasPath);
  }

  // The atlas must not be null, as attachments look up their regions in it. A failure at any step
  // returns null and the half-filled data is freed with the local pointer.
  std::shared_ptr<SkeletonData> Build(const Json& root, std::string atlasPath,
                                      std::shared_ptr<const Atlas> atlas) {
    auto data = std::make_shared<SkeletonData>();
    data_ = data.get();
    atlas_ = std::move(atlas);
    data_->atlas_ = atlas_;
    data_->atlasPath_ = std::move(atlasPath);
    float fileScale = 1;
    if (!r_.Number(root, "scale", fileScale, false)) return nullptr;
    // The negated comparison also catches NaN, which a plain test for fileScale <= 0 would let
    // through.
    if (!(fileScale > 0)) {
      Scope s(r_, "scale");
      r_.Fail("scale must be above 0");
      return nullptr;
    }
    // Both scales multiply: 0.5 in the file and 2 from the caller give 1. This must be set before
    // any list is read, because the readers apply it to lengths as they go.
    scale_ = fileScale * loadScale_;
    data_->scale_ = scale_;
    if (!ReadList(root, "bones", true, kMaxItems, &SkeletonDataBuilder::ReadBone)) return nullptr;
    if (data_->bones_.empty()) {
      r_.Fail("a skeleton needs at least one bone");
      return nullptr;
    }
    if (!ReadList(root, "slots", true, kMaxItems, &SkeletonDataBuilder::ReadSlot)) return nullptr;
    if (!ReadList(root, "skins", true, kMaxItems, &SkeletonDataBuilder::ReadSkin)) return nullptr;
    // The plain pointer stays good because each skin is a separate heap object owned by the data.
    data_->defaultSkin_ = data_->FindSkin("default");
    if (!data_->defaultSkin_) {
      Scope s(r_, "skins");
      r_.Fail("no skin named \"default\"");
      return nullptr;
    }
    // Slots are read before skins, so their setup attachment names can only be checked once the
    // skins are in.
    if (!CheckSetupAttachments()) return nullptr;
    if (!ReadList(root, "animations", false, kMaxItems, &SkeletonDataBuilder::ReadAnimation)) {
      return nullptr;
    }
    return data;
  }

 private:
  using ItemReader = bool (SkeletonDataBuilder::*)(const Json&);

  // Runs one item reader over a list and keeps the key and index in the path for messages. Items
  // are confirmed to be objects before the reader is called, so ReadBone, ReadSlot and the like do
  // not test that again. An absent optional list counts as success.
  bool ReadList(const Json& object, std::string_view key, bool required, std::size_t max,
                ItemReader read) {
    const Json* list = r_.Member(object, key, required);
    if (!list) return !required;
    Scope s(r_, key);
    if (!r_.ExpectArray(*list, max)) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
      Scope si(r_, i);
      if (!r_.ExpectObject((*list)[i]) || !(this->*read)((*list)[i])) return false;
    }
    return true;
  }

  // Checks and registers in one step, since emplace leaves an existing entry alone. Callers pass
  // the current list size as index and append the item afterwards, so the map's number matches its
  // position.
  bool Unique(std::map<std::string, int, std::less<>>& map, const std::string& name, int index,
              const char* what) {
    if (!map.emplace(name, index).second) {
      return r_.Fail(std::string("duplicate ") + what + " name \"" + name + "\"");
    }
    return true;
  }

  bool ColorMember(const Json& object, std::string_view key, Color& out) {
    const Json* j = r_.Member(object, key, false);
    // An absent colour is no error: out keeps the value the caller gave it.
    if (!j) return true;
    Scope s(r_, key);
    if (!j->is_string()) return r_.Fail("expected a colour text \"RRGGBBAA\"");
    std::optional<Color> c = ParseColor(j->get_ref<const std::string&>());
    if (!c) return r_.Fail("expected a colour text \"RRGGBBAA\"");
    out = *c;
    return true;
  }

  bool ReadBone(const Json& j) {
    if (!r_.CheckKeys(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"})) {
      return false;
    }
    BoneData bone;
    bone.index = static_cast<int>(data_->bones_.size());
    if (!r_.Name(j, "name", bone.name)) return false;
    std::string parent;
    if (!r_.Text(j, "parent", parent, false)) return false;
    // Tells an absent parent, which makes a root, from one that is present but unknown. An empty
    // parent text is present and so refused, as no bone has an empty name.
    if (r_.Member(j, "parent", false)) {
      // Parents must come first, which also rules out cycles.
      bone.parent = data_->FindBoneIndex(parent);
      if (bone.parent < 0) {
        Scope s(r_, "parent");
        return r_.Fail("parent \"" + parent + "\" is not an earlier bone");
      }
    }
    if (!r_.Number(j, "x", bone.x, false) || !r_.Number(j, "y", bone.y, false) ||
        !r_.Number(j, "rotation", bone.rotation, false) ||
        !r_.Number(j, "scaleX", bone.scaleX, false) ||
        !r_.Number(j, "scaleY", bone.scaleY, false)) {
      return false;
    }
    // Only the offset is a length; rotation and the scale factors stay as written.
    bone.x *= scale_;
    bone.y *= scale_;
    // Registered after the parent lookup, so a bone that names itself as parent is refused.
    if (!Unique(data_->boneByName_, bone.name, bone.index, "bone")) return false;
    data_->bones_.push_back(std::move(bone));
    return true;
  }

  bool ReadSlot(const Json& j) {
    if (!r_.CheckKeys(j, {"name", "bone", "color", "attachment", "blend"})) return false;
    SlotData slot;
    slot.index = static_cast<int>(data_->slots_.size());
    // Normal blending is the starting value, kept when the file has no blend member.
    std::string bone, blend = "normal";
    if (!r_.Name(j, "name", slot.name) || !r_.Name(j, "bone", bone)) return false;
    slot.bone = data_->FindBoneIndex(bone);
    if (slot.bone < 0) {
      Scope s(r_, "bone");
      return r_.Fail("no bone \"" + bone + "\"");
    }
    if (!ColorMember(j, "color", slot.color)) return false;
    const Json* attachment = r_.Member(j, "attachment", false);
    // A null attachment means the same as an absent one, a slot that starts empty, so it is kept
    // away from the text reader. Whether a given name exists is checked after the skins are read.
    if (attachment && !attachment->is_null() &&
        !r_.Text(j, "attachment", slot.attachmentName, false)) {
      return false;
    }
    if (!r_.Text(j, "blend", blend, false)) return false;
    if (blend == "normal") {
      slot.blend = BlendMode::kNormal;
    } else if (blend == "additive") {
      slot.blend = BlendMode::kAdditive;
    } else if (blend == "multiply") {
      slot.blend = BlendMode::kMultiply;
    } else if (blend == "screen") {
      slot.blend = BlendMode::kScreen;
    } else {
      Scope s(r_, "blend");
      return r_.Fail("unknown blend mode \"" + blend + "\"");
    }
    if (!Unique(data_->slotByName_, slot.name, slot.index, "slot")) return false;
    data_->slots_.push_back(std::move(slot));
    return true;
  }

  bool ReadSkin(const Json& j) {
    if (!r_.CheckKeys(j, {"name", "slots"})) return false;
    std::string name;
    if (!r_.Name(j, "name", name)) return false;
    int index = static_cast<int>(data_->skins_.size());
    if (!Unique(data_->skinByName_, name, index, "skin")) return false;
    data_->skins_.push_back(std::make_unique<Skin>(name));
    // ReadAttachment adds to this skin, so it must be set before the slot entries are read.
    skin_ = data_->skins_.back().get();
    skinAttachments_ = 0;
    const Json* slots = r_.Member(j, "slots", true);
    if (!slots) return false;
    Scope s(r_, "slots");
    // Each slot may be listed once, so a longer list than there are slots could not be valid.
    if (!r_.ExpectArray(*slots, data_->slots_.size())) return false;
    std::set<int> seen;
    for (std::size_t i = 0; i < slots->size(); ++i) {
      Scope si(r_, i);
      const Json& entry = (*slots)[i];
      if (!r_.ExpectObject(entry) || !r_.CheckKeys(entry, {"slot", "attachments"})) return false;
      std::string slotName;
      if (!r_.Name(entry, "slot", slotName)) return false;
      int slot = data_->FindSlotIndex(slotName);
      if (slot < 0) {
        Scope ss(r_, "slot");
        return r_.Fail("no slot \"" + slotName + "\"");
      }
      if (!seen.insert(slot).second) return r_.Fail("slot \"" + slotName + "\" listed twice");
      const Json* list = r_.Member(entry, "attachments", true);
      if (!list) return false;
      Scope sa(r_, "attachments");
      if (!r_.ExpectArray(*list, kMaxSkinAttachments)) return false;
      // The limit on a single list would still let many slots add up, so a running total is kept.
      // Two lists of 60000 each pass alone but together exceed 100000.
      skinAttachments_ += list->size();
      if (skinAttachments_ > kMaxSkinAttachments) return r_.Fail("too many attachments in skin");
      for (std::size_t k = 0; k < list->size(); ++k) {
        Scope sk(r_, k);
        if (!ReadAttachment((*list)[k], slot)) return false;
      }
    }
    return true;
  }

  bool ReadAttachment(const Json& j, int slot) {
    if (!r_.ExpectObject(j)) return false;
    std::string name, type = "region", path;
    if (!r_.Name(j, "name", name) || !r_.Text(j, "type", type, false)) return false;
    // The path falls back to the attachment name, so the name has to be read first; a path in the
    // file then overwrites it.
    path = name;
    if (!r_.Text(j, "path", path, false)) return false;
    Color color;
    if (!ColorMember(j, "color", color)) return false;
    // A null result is not reported yet: the other members are checked first, and each branch
    // tests the region just before using it.
    const AtlasRegion* region = atlas_->FindRegion(path);
    std::unique_ptr<Attachment> attachment;
    if (type == "region") {
      if (!r_.CheckKeys(j, {"name", "type", "path", "color", "x", "y", "rotation", "scaleX",
                            "scaleY", "width", "height"})) {
        return false;
      }
      RegionPlacement p;
      if (!r_.Number(j, "x", p.x, false) || !r_.Number(j, "y", p.y, false) ||
          !r_.Number(j, "rotation", p.rotation, false) ||
          !r_.Number(j, "scaleX", p.scaleX, false) || !r_.Number(j, "scaleY", p.scaleY, false) ||
          !PositiveLength(j, "width", p.width) || !PositiveLength(j, "height", p.height)) {
        return false;
      }
      // Width and height were already scaled by PositiveLength, so only the position is left to
      // scale.
      p.x *= scale_;
      p.y *= scale_;
      if (!region) return MissingRegion(path);
      attachment = std::make_unique<RegionAttachment>(name, path, color, atlas_, *region, p);
    } else if (type == "mesh") {
      if (!r_.CheckKeys(j, {"name", "type", "path", "color", "uvs", "triangles", "vertices",
                            "weights", "width", "height"})) {
        return false;
      }
      auto geometry = std::make_shared<MeshGeometry>();
      float width = 0, height = 0;
      if (!ReadMesh(j, *geometry) || !PositiveLength(j, "width", width) ||
          !PositiveLength(j, "height", height)) {
        return false;
      }
      if (!region) return MissingRegion(path);
      // The null parent marks a mesh read from a file, which Skeleton::MakeCopyOnRegion then uses
      // as the parent of its copies.
      attachment = std::make_unique<MeshAttachment>(name, path, color, atlas_, *region,
                                                    std::move(geometry), width, height, nullptr);
    } else {
      Scope s(r_, "type");
      return r_.Fail("unknown attachment type \"" + type + "\"");
    }
    if (!skin_->Add(slot, std::move(attachment))) {
      return r_.Fail("duplicate attachment name \"" + name + "\" in this slot");
    }
    // A name used by several skins for the same slot is stored once. The move comes last because
    // the duplicate message above still needs the name.
    known_.emplace(slot, std::move(name));
    return true;
  }

  // Whether any skin holds that attachment name for the slot.
  bool Known(int slot, const std::string& name) const {
    return known_.count(std::pair<int, std::string>(slot, name)) != 0;
  }

  bool MissingRegion(const std::string& path) {
    return r_.Fail("atlas \"" + data_->atlasPath_ + "\" has no region \"" + path + "\"");
  }

  // Reads a required length and hands it back already scaled, so callers must not scale it again:
  // 100 at scale 0.5 gives 50. The test for above 0 applies to the number in the file.
  bool PositiveLength(const Json& j, std::string_view key, float& out) {
    if (!r_.Number(j, key, out, true)) return false;
    if (!(out > 0)) {
      Scope s(r_, key);
      return r_.Fail("must be above 0");
    }
    out *= scale_;
    return true;
  }

  bool NumberArray(const Json& object, std::string_view key, std::vector<float>& out,
                   std::size_t max) {
    const Json* list = r_.Member(object, key, true);
    if (!list) return false;
    Scope s(r_, key);
    if (!r_.ExpectArray(*list, max)) return false;
    out.resize(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& item = (*list)[i];
      // The limits are tested on the double, before narrowing to float. An item that fails is
      // handed to NumberValue, whose result ends the read.
      double v = item.is_number() ? item.get<double>() : 0;
      if (!item.is_number() || !std::isfinite(v) || std::fabs(v) > detail::kMaxMagnitude) {
        Scope si(r_, i);  // only a failure pays for the index in the path
        return r_.NumberValue(item, out[i]);
      }
      out[i] = static_cast<float>(v);
    }
    return true;
  }

  bool ReadMesh(const Json& j, MeshGeometry& g) {
    if (!NumberArray(j, "uvs", g.regionUVs, 2 * kMaxVertices)) return false;
    // Six numbers make three vertices, the least a triangle needs. The vertex count set from this
    // is what triangles, vertices and weights are measured against.
    if (g.regionUVs.size() % 2 != 0 || g.regionUVs.size() < 6) {
      Scope s(r_, "uvs");
      return r_.Fail("needs an even count of numbers, at least three vertices");
    }
    g.vertexCount = static_cast<int>(g.regionUVs.size() / 2);

    const Json* triangles = r_.Member(j, "triangles", true);
    if (!triangles) return false;
    {
      Scope s(r_, "triangles");
      // Allows four triangles per possible vertex, 786420 indices in all.
      if (!r_.ExpectArray(*triangles, 3 * 4 * static_cast<std::size_t>(kMaxVertices))) return false;
      if (triangles->empty() || triangles->size() % 3 != 0) {
        return r_.Fail("needs three indices per triangle");
      }
      g.triangles.resize(triangles->size());
      for (std::size_t i = 0; i < triangles->size(); ++i) {
        Scope si(r_, i);
        int index = 0;
        if (!r_.IntValue((*triangles)[i], index, 0, g.vertexCount - 1)) return false;
        // The cast loses nothing: the index was just checked to be below vertexCount, which is at
        // most 65535.
        g.triangles[i] = static_cast<std::uint16_t>(index);
      }
    }

    const Json* vertices = r_.Member(j, "vertices", false);
    const Json* weights = r_.Member(j, "weights", false);
    // Equal presence means both or neither were given, and either case is refused.
    if ((vertices != nullptr) == (weights != nullptr)) {
      return r_.Fail("a mesh needs exactly one of \"vertices\" and \"weights\"");
    }
    if (vertices) {
      if (!NumberArray(j, "vertices", g.vertices, 2 * kMaxVertices)) return false;
      if (g.vertices.size() != g.regionUVs.size()) {
        Scope s(r_, "vertices");
        return r_.Fail("needs one x, y pair per uv pair");
      }
      // Positions are lengths and get scaled; the uvs are left as they are.
      for (float& v : g.vertices) v *= scale_;
      return true;
    }
    g.weighted = true;
    Scope s(r_, "weights");
    if (!r_.ExpectArray(*weights, static_cast<std::size_t>(kMaxVertices))) return false;
    if (weights->size() != static_cast<std::size_t>(g.vertexCount)) {
      return r_.Fail("needs one entry per vertex");
    }
    int boneCount = static_cast<int>(data_->bones_.size());
    for (std::size_t v = 0; v < weights->size(); ++v) {
      Scope sv(r_, v);
      const Json& groups = (*weights)[v];
      if (!r_.ExpectArray(groups, 4 * kMaxWeightGroups)) return false;
      if (groups.empty() || groups.size() % 4 != 0) {
        return r_.Fail("needs groups of four numbers [bone, x, y, weight]");
      }
      // The bone list is packed per vertex as a count followed by that many bone indices, while
      // weights gets x, y and weight for each group. A vertex with two groups on bones 0 and 3
      // adds 2, 0, 3 to bones and six numbers to weights. A reader has to walk both lists from the
      // start, since vertices may differ in length.
      g.bones.push_back(static_cast<int>(groups.size() / 4));
      float sum = 0;
      for (std::size_t k = 0; k < groups.size(); k += 4) {
        Scope sk(r_, k);
        int bone = 0;
        float x = 0, y = 0, w = 0;
        if (!r_.IntValue(groups[k], bone, 0, boneCount - 1) || !r_.NumberValue(groups[k + 1], x) ||
            !r_.NumberValue(groups[k + 2], y) || !r_.NumberValue(groups[k + 3], w)) {
          return false;
        }
        if (w < 0 || w > 1) return r_.Fail("weight outside 0..1");
        sum += w;
        g.bones.push_back(bone);
        // The position within the group is scaled; the weight is a share and is not.
        g.weights.insert(g.weights.end(), {x * scale_, y * scale_, w});
      }
      // The tolerance admits rounded values: three weights of 0.333 sum to 0.999 and pass, while a
      // sum of 0.98 is refused. The weights are stored as given, without being normalised.
      if (std::fabs(sum - 1) > 0.01f) return r_.Fail("weights do not sum to 1");
    }
    return true;
  }

  // Accepts a setup attachment if any skin has it for that slot, not just the default one. A
  // slot's index is its position in the file, so it can serve as the path index in the message.
  bool CheckSetupAttachments() {
    Scope s(r_, "slots");
    for (const SlotData& slot : data_->slots_) {
      if (slot.attachmentName.empty()) continue;
      if (!Known(slot.index, slot.attachmentName)) {
        Scope si(r_, static_cast<std::size_t>(slot.index));
        return r_.Fail("setup attachment \"" + slot.attachmentName + "\" is in no skin");
      }
    }
    return true;
  }

  bool ReadCurve(const Json& key, Curve& curve) {
    const Json* j = r_.Member(key, "curve", false);
    // Without a curve member the caller's curve keeps its initial values.
    if (!j) return true;
    Scope s(r_, "curve");
    if (j->is_string()) {
      const std::string& text = j->get_ref<const std::string&>();
      if (text == "linear") {
        curve.type = CurveType::kLinear;
      } else if (text == "stepped") {
        curve.type = CurveType::kStepped;
      } else {
        return r_.Fail("unknown curve \"" + text + "\"");
      }
      return true;
    }
    if (!j->is_array() || j->size() != 4) {
      return r_.Fail("expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
    }
    curve.type = CurveType::kBezier;
    if (!r_.NumberValue((*j)[0], curve.x1) || !r_.NumberValue((*j)[1], curve.y1) ||
        !r_.NumberValue((*j)[2], curve.x2) || !r_.NumberValue((*j)[3], curve.y2)) {
      return false;
    }
    // Only x1 and x2 are bounded; y1 and y2 may leave 0..1, so [0.3, -0.5, 0.7, 1.5] is accepted.
    if (curve.x1 < 0 || curve.x1 > 1 || curve.x2 < 0 || curve.x2 > 1) {
      return r_.Fail("bezier x1 and x2 must lie within 0..1");
    }
    return true;
  }

  // Reads the keys of one timeline: checks times and calls `value` for each key object.
  template <class ReadValue>
  bool ReadKeys(const Json& owner, std::string_view key, std::vector<float>& times,
                ReadValue value) {
    const Json* list = r_.Member(owner, key, false);
    if (!list) return true;
    // Counts over the whole file and is not reset between animations, so many small animations
    // share one limit.
    if (++timelines_ > kMaxTimelines) return r_.Fail("too many timelines");
    Scope s(r_, key);
    if (!r_.ExpectArray(*list, kMaxKeys)) return false;
    // Also needed below, where the last time is read with back().
    if (list->empty()) return r_.Fail("a timeline needs at least one key");
    times.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      Scope si(r_, i);
      const Json& k = (*list)[i];
      if (!r_.ExpectObject(k)) return false;
      float time = 0;
      if (!r_.Number(k, "time", time, true)) return false;
      if (time < 0) return r_.Fail("time before 0");
      // Equal times are allowed: 0, 1, 1, 2 passes, while 0, 2, 1 is refused.
      if (!times.empty() && time < times.back()) return r_.Fail("keys out of time order");
      times.push_back(time);
      // The callback must add exactly one key's worth of data for each time, so that the
      // timeline's arrays stay in step.
      if (!value(k)) return false;
    }
    // Raised by every timeline of the animation; ReadAnimation derives the duration from it.
    lastKeyTime_ = std::max(lastKeyTime_, times.back());
    return true;
  }

  bool ReadBoneTimelines(const Json& j, Animation& anim) {
    if (!r_.CheckKeys(j, {"bone", "rotate", "translate", "scale"})) return false;
    std::string boneName;
    if (!r_.Name(j, "bone", boneName)) return false;
    int bone = data_->FindBoneIndex(boneName);
    if (bone < 0) {
      Scope s(r_, "bone");
      return r_.Fail("no bone \"" + boneName + "\"");
    }
    // One row per timeline kind: fallback is the value for an absent x or y, and scale turns file
    // lengths into loaded ones. Translation falls back to 0 and is scaled; scaling falls back to
    // 1, so a key giving only x leaves y unchanged.
    struct Kind {
      const char* key;
      BoneProperty property;
      float fallback;
      float scale;
    };
    const Kind kinds[] = {{"rotate", BoneProperty::kRotate, 0, 1},
                          {"translate", BoneProperty::kTranslate, 0, scale_},
                          {"scale", BoneProperty::kScale, 1, 1}};
    for (const Kind& kind : kinds) {
      // ReadKeys accepts an absent list, so without this test an empty timeline would be added for
      // each kind the file leaves out.
      if (!r_.Member(j, kind.key, false)) continue;
      BoneTimeline tl;
      tl.property = kind.property;
      tl.bone = bone;
      bool ok = ReadKeys(j, kind.key, tl.times, [&](const Json& k) {
        // Created anew for each key, so a curve given on one key does not carry over to the next.
        Curve curve;
        if (kind.property == BoneProperty::kRotate) {
          if (!r_.CheckKeys(k, {"time", "angle", "curve"})) return false;
          float angle = 0;
          if (!r_.Number(k, "angle", angle, false)) return false;
          // Rotation stores one value per key and the other kinds two: three keys give three
          // values here but six for translate or scale.
          tl.values.push_back(angle);
        } else {
          if (!r_.CheckKeys(k, {"time", "x", "y", "curve"})) return false;
          float x = kind.fallback, y = kind.fallback;
          if (!r_.Number(k, "x", x, false) || !r_.Number(k, "y", y, false)) return false;
          tl.values.push_back(x * kind.scale);
          tl.values.push_back(y * kind.scale);
        }
        if (!ReadCurve(k, curve)) return false;
        tl.curves.push_back(curve);
        return true;
      });
      if (!ok) return false;
      anim.boneTimelines.push_back(std::move(tl));
    }
    return true;
  }

  bool ReadSlotTimelines(const Json& j, Animation& anim) {
    if (!r_.CheckKeys(j, {"slot", "attachment", "color"})) return false;
    std::string slotName;
    if (!r_.Name(j, "slot", slotName)) return false;
    int slot = data_->FindSlotIndex(slotName);
    if (slot < 0) {
      Scope s(r_, "slot");
      return r_.Fail("no slot \"" + slotName + "\"");
    }
    if (r_.Member(j, "color", false)) {
      ColorTimeline tl;
      tl.slot = slot;
      bool ok = ReadKeys(j, "color", tl.times, [&](const Json& k) {
        if (!r_.CheckKeys(k, {"time", "color", "curve"})) return false;
        Color color;
        Curve curve;
        // ColorMember treats an absent colour as fine, so the required check has to come first.
        if (!r_.Member(k, "color", true) || !ColorMember(k, "color", color) ||
            !ReadCurve(k, curve)) {
          return false;
        }
        tl.colors.push_back(color);
        tl.curves.push_back(curve);
        return true;
      });
      if (!ok) return false;
      anim.colorTimelines.push_back(std::move(tl));
    }
    if (r_.Member(j, "attachment", false)) {
      AttachmentTimeline tl;
      tl.slot = slot;
      bool ok = ReadKeys(j, "attachment", tl.times, [&](const Json& k) {
        if (!r_.CheckKeys(k, {"time", "name"})) return false;
        const Json* name = r_.Member(k, "name", true);
        if (!name) return false;
        // A null name is stored as an empty one and means no attachment. The name member itself
        // must be present, and an empty text is left to Name, which requires a non-empty one.
        if (name->is_null()) {
          tl.names.emplace_back();
          return true;
        }
        std::string text;
        if (!r_.Name(k, "name", text)) return false;
        // Any skin may supply the name, since the skin can be changed at run time.
        if (!Known(slot, text)) {
          Scope s(r_, "name");
          return r_.Fail("attachment \"" + text + "\" is in no skin for this slot");
        }
        tl.names.emplace_back(std::move(text));
        return true;
      });
      if (!ok) return false;
      anim.attachmentTimelines.push_back(std::move(tl));
    }
    return true;
  }

  bool ReadAnimation(const Json& j) {
    if (!r_.CheckKeys(j, {"name", "duration", "bones", "slots"})) return false;
    Animation anim;
    if (!r_.Name(j, "name", anim.name)) return false;
    // Reset for each animation, or a longer one read earlier would stretch this one's duration.
    lastKeyTime_ = 0;
    for (const char* key : {"bones", "slots"}) {
      const Json* list = r_.Member(j, key, false);
      if (!list) continue;
      Scope s(r_, key);
      if (!r_.ExpectArray(*list, kMaxTimelines)) return false;
      for (std::size_t i = 0; i < list->size(); ++i) {
        Scope si(r_, i);
        const Json& entry = (*list)[i];
        if (!r_.ExpectObject(entry)) return false;
        // The two keys are told apart by their first letter; a third key in the list above would
        // need a new test here.
        bool ok = key[0] == 'b' ? ReadBoneTimelines(entry, anim) : ReadSlotTimelines(entry, anim);
        if (!ok) return false;
      }
    }
    // The last key sets the duration unless the file gives one, which may be longer but not
    // shorter. With the last key at 1.5, a duration of 2 is accepted and 1 is refused; with no
    // timelines at all the default is 0.
    anim.duration = lastKeyTime_;
    if (r_.Member(j, "duration", false)) {
      if (!r_.Number(j, "duration", anim.duration, true)) return false;
      if (anim.duration < lastKeyTime_) {
        Scope s(r_, "duration");
        return r_.Fail("duration ends before the last key");
      }
    }
    int index = static_cast<int>(data_->animations_.size());
    if (!Unique(data_->animByName_, anim.name, index, "animation")) return false;
    data_->animations_.push_back(std::move(anim));
    return true;
  }

  // Held by reference, so the Reader must outlive the builder; it carries the path and first error
  // across both calls.
  detail::Reader& r_;
  float loadScale_;
  // File scale times load scale, valid once Build has read the file's part.
  float scale_ = 1;
  // Not owning: Build's local shared pointer keeps the object alive while the readers use this.
  SkeletonData* data_ = nullptr;
  std::shared_ptr<const Atlas> atlas_;
  Skin* skin_ = nullptr;
  std::size_t skinAttachments_ = 0;
  std::size_t timelines_ = 0;
  float lastKeyTime_ = 0;
  // Filled by ReadAttachment, then used to check setup attachments and attachment keys.
  std::set<std::pair<int, std::string>> known_;  // (slot, attachment name) of every skin
};

namespace {

// Shared by both public overloads. A provider, when given, decides the atlas and the atlas
// argument is overwritten; otherwise that argument is used. A refusal returns null and logs one
// error with the source name.
std::shared_ptr<const SkeletonData> Load(std::string_view json, const AtlasProvider* provider,
                                         std::shared_ptr<const Atlas> atlas, float scale,
                                         std::string_view sourceName) {
  detail::Reader reader;
  std::shared_ptr<const SkeletonData> result;
  // Turns exceptions from parsing, allocation or the provider into an ordinary refusal, so callers
  // get null and a log message.
  try {
    // Zero, negative, NaN and infinite scales are refused before the text is parsed.
    if (!(scale > 0) || !std::isfinite(scale)) {
      reader.Fail("load scale must be above 0");
    } else if (std::optional<Json> root = reader.Parse(json)) {
      SkeletonDataBuilder builder(reader, scale);
      std::string atlasPath;
      // The header goes first because the provider needs the atlas path stored in the file.
      if (builder.ReadHeader(*root, atlasPath)) {
        if (provider) {
          atlas = (*provider)(atlasPath);
          if (!atlas) reader.Fail("atlas \"" + atlasPath + "\" is not available");
        } else if (!atlas) {
          reader.Fail("no atlas given");
        }
        if (atlas) result = builder.Build(*root, std::move(atlasPath), std::move(atlas));
      }
    }
  } catch (const std::exception& e) {
    reader.Fail(std::string("cannot read: ") + e.what());
    result = nullptr;
  }
  if (!result) {
    Log(LogLevel::kError, "skeleton \"" + std::string(sourceName) + "\" refused: " +
                              (reader.failed() ? reader.error() : std::string("unknown error")));
  }
  return result;
}

}  // namespace

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view json,
                                                     std::shared_ptr<const Atlas> atlas,
                                                     float scale, std::string_view sourceName) {
  return Load(json, nullptr, std::move(atlas), scale, sourceName);
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view json,
                                                     const AtlasProvider& provider, float scale,
                                                     std::string_view sourceName) {
  // An empty provider is not called; it is treated as no atlas, and Load refuses the file in the
  // usual way.
  if (!provider) return Load(json, nullptr, nullptr, scale, sourceName);
  return Load(json, &provider, nullptr, scale, sourceName);
}

}  // namespace skeleton
