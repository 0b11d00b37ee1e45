// Family "Princess": the princess skeletons and their atlases.
//   Sprites/Princess/princess_SkeletonData  the single skeleton of the race/face and
//                                                 make-up scenes (face, body and hair slots)
//   Sprites/Princess/body_SkeletonData      body, arms, legs, shoe slots
//   Sprites/Princess/face_SkeletonData      face, ears, nose, eyes and make-up slots
//   Sprites/Princess/hand_SkeletonData      the hands
// each with its atlas "..._Atlas" next to it.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "atlas.hpp"
#include "dress_designs.hpp"
#include "hair_styles.hpp"
#include "job.hpp"
#include "princess_parts.hpp"
#include "rig.hpp"

namespace artgen::princess {

namespace {

// Builds four skeletons, each with its own atlas: a jointed body, a face with its make-up options,
// the hands, and the whole princess in one. Each job draws its pictures into a Parts, gives a
// SkeletonBuilder the slots and the attachments that name those pictures by region, and hands both
// to Finish, which writes the pair. The order of the AddSlot calls sets what covers what, so
// moving one changes the result. FaceJob and SingleJob share AddFace, so a change there reaches
// both. Jobs lists the work and is registered during static initialisation.
const std::string kDir = "Sprites/Princess/";

Cropped Draw(const std::function<void(cairo_t*)>& fn) {
  return DrawCropped(fn);
}

// An image, its region name and the attachments that show it.
struct Item {
  std::string region;
  Cropped image;
};

class Parts {
 public:
  // The reference stays valid while this Parts lives, because a deque's push_back leaves existing
  // elements in place. Callers rely on this when they hold one item and add more. Region names are
  // not checked for duplicates, so callers must keep them unique within an atlas.
  const Item& Add(std::string region, Cropped image) {
    items_.push_back({std::move(region), std::move(image)});
    return items_.back();
  }
  // The entries point into items_, so they must be used before this Parts is destroyed; Finish
  // passes them straight to WriteAtlas.
  std::vector<AtlasEntry> Entries() const {
    std::vector<AtlasEntry> e;
    for (const Item& i : items_) e.push_back({i.region, &i.image.image});
    return e;
  }

 private:
  std::deque<Item> items_;  // stable addresses
};

// Reflects a right-side attachment about its bone: x 12 with scaleX 1 becomes x -12 with scaleX
// -1. The region is unchanged, so both sides share one atlas picture. The result fits only if the
// two bones mirror each other or, for a shared bone such as "head", if that bone lies on the
// face's centre line.
rig::Attachment Mirrored(rig::Attachment a, std::string name) {
  a.name = std::move(name);
  a.x = -a.x;
  a.scaleX = -a.scaleX;
  return a;
}

// Offset and scale stay as they are, so on the other eye's bone the same picture appears
// unflipped.
rig::Attachment Renamed(rig::Attachment a, std::string name) {
  a.name = std::move(name);
  return a;
}

// The face and make-up slots, shared by the face skeleton and the single skeleton.
void AddFace(Parts& parts, rig::SkeletonBuilder& b) {
  const std::string d = "default";
  // Attachment name and region name are separate, which lets two attachments, one for each side,
  // show a single picture.
  auto R = [](const char* bone, const std::string& name, const Item& it) {
    return rig::Place(name, it.region, it.image, bone);
  };
  const Item& earR = parts.Add("earR", Draw([](cairo_t* cr) { Ear(cr, Side::kR); }));
  const Item& earL = parts.Add("earL", Draw([](cairo_t* cr) { Ear(cr, Side::kL); }));
  // The ear slots come before the face slot, so the face is drawn over them.
  b.AddSlot("earR", "head", "earR");
  b.AddSlot("earL", "head", "earL");
  b.Add(d, "earR", R("head", "earR", earR));
  b.Add(d, "earL", R("head", "earL", earL));

  // The box's corner is given twice, as the drawing origin and as the position stored in the
  // Cropped. The two must agree, or the face would be placed away from where it was drawn.
  Cropped face{DrawFixed(
                   kFaceW, kFaceH, [](cairo_t* cr) { Face(cr, 0); }, kFaceX, kFaceY),
               kFaceX, kFaceY};
  const Item& faceItem = parts.Add("face", std::move(face));
  b.AddSlot("face", "head", "face");
  b.Add(d, "face", R("head", "face", faceItem));

  b.AddSlot("xoa_pink", "head", "pink0");
  for (int i = 0; i < kPink; ++i) {
    const Item& it = parts.Add("pink" + std::to_string(i), Draw([i](cairo_t* cr) { Pink(cr, i); }));
    b.Add(d, "xoa_pink", R("head", "pink" + std::to_string(i), it));
  }
  // With no setup attachment, these two slots stay empty until an eye blush is chosen. They come
  // before the eye whites and so lie under them.
  b.AddSlot("xoa_eye_blushR", "eyeR");
  b.AddSlot("xoa_eye_blushL", "eyeL");
  for (int i = 0; i < kEyeBlush; ++i) {
    const Item& it = parts.Add("eyeBlush" + std::to_string(i),
                               Draw([i](cairo_t* cr) { EyeBlush(cr, Side::kR, i); }));
    const rig::Attachment a = R("eyeR", "eye_blushR" + std::to_string(i), it);
    b.Add(d, "xoa_eye_blushR", a);
    b.Add(d, "xoa_eye_blushL", Mirrored(a, "eye_blushL" + std::to_string(i)));
  }
  const Item& white = parts.Add("eyeWhite", Draw([](cairo_t* cr) { EyeWhite(cr, Side::kR); }));
  b.AddSlot("eyeWhiteR", "eyeR", "eyeWhiteR");
  b.AddSlot("eyeWhiteL", "eyeL", "eyeWhiteL");
  const rig::Attachment w = R("eyeR", "eyeWhiteR", white);
  b.Add(d, "eyeWhiteR", w);
  b.Add(d, "eyeWhiteL", Renamed(w, "eyeWhiteL"));

  b.AddSlot("xoa_lenR", "eyeR", "lenR0");
  b.AddSlot("xoa_lenL", "eyeL", "lenL0");
  for (int i = 0; i < kLenses; ++i) {
    const Item& it =
        parts.Add("lens" + std::to_string(i), Draw([i](cairo_t* cr) { Lens(cr, Side::kR, i); }));
    const rig::Attachment a = R("eyeR", "lenR" + std::to_string(i), it);
    b.Add(d, "xoa_lenR", a);
    b.Add(d, "xoa_lenL", Renamed(a, "lenL" + std::to_string(i)));  // same highlights: not mirrored
  }
  const Item& line = parts.Add("eyeLine", Draw([](cairo_t* cr) { EyeLine(cr, Side::kR); }));
  b.AddSlot("xoa_eye_lineR", "eyeR", "eye_lineR");
  b.AddSlot("xoa_eye_lineL", "eyeL", "eye_lineL");
  const rig::Attachment la = R("eyeR", "eye_lineR", line);
  b.Add(d, "xoa_eye_lineR", la);
  b.Add(d, "xoa_eye_lineL", Mirrored(la, "eye_lineL"));
  const Item& lash = parts.Add("lashBase", Draw([](cairo_t* cr) { LashBase(cr, Side::kR); }));
  b.AddSlot("xoa_eyelashR", "eyeR", "eyelashR");
  b.AddSlot("xoa_eyelashL", "eyeL", "eyelashL");
  const rig::Attachment lb = R("eyeR", "eyelashR", lash);
  b.Add(d, "xoa_eyelashR", lb);
  b.Add(d, "xoa_eyelashL", Mirrored(lb, "eyelashL"));
  // The lower lashes lie under the upper ones because of these calls; the order in which the loop
  // adds attachments does not affect it.
  b.AddSlot("xoa_eyelashR_down", "eyeR", "eyelashR_down0");
  b.AddSlot("xoa_eyelashL_down", "eyeL", "eyelashL_down0");
  b.AddSlot("xoa_eyelashR_up", "eyeR", "eyelashR_up0");
  b.AddSlot("xoa_eyelashL_up", "eyeL", "eyelashL_up0");
  for (int i = 0; i < kLashes; ++i) {
    const std::string n = std::to_string(i);
    // Two pictures for each option serve four slots, so 23 options make 46 regions and 92
    // attachments.
    const Item& up = parts.Add("lashUp" + n, Draw([i](cairo_t* cr) { LashUp(cr, Side::kR, i); }));
    const Item& down =
        parts.Add("lashDown" + n, Draw([i](cairo_t* cr) { LashDown(cr, Side::kR, i); }));
    const rig::Attachment u = R("eyeR", "eyelashR_up" + n, up);
    const rig::Attachment dn = R("eyeR", "eyelashR_down" + n, down);
    b.Add(d, "xoa_eyelashR_up", u);
    b.Add(d, "xoa_eyelashL_up", Mirrored(u, "eyelashL_up" + n));
    b.Add(d, "xoa_eyelashR_down", dn);
    b.Add(d, "xoa_eyelashL_down", Mirrored(dn, "eyelashL_down" + n));
  }
  b.AddSlot("xoa_ebR", "head", "ebR0");
  b.AddSlot("xoa_ebL", "head", "ebL0");
  for (int i = 0; i < kBrows; ++i) {
    const std::string n = std::to_string(i);
    const Item& it = parts.Add("brow" + n, Draw([i](cairo_t* cr) { Brow(cr, Side::kR, i); }));
    // The brows hang on the head bone, not on an eye bone, so the left one is reflected about the
    // head bone.
    const rig::Attachment a = R("head", "ebR" + n, it);
    b.Add(d, "xoa_ebR", a);
    b.Add(d, "xoa_ebL", Mirrored(a, "ebL" + n));
  }
  const Item& nose = parts.Add("n", Draw([](cairo_t* cr) { Nose(cr); }));
  b.AddSlot("n", "head", "n");
  b.Add(d, "n", R("head", "n", nose));
  // The upper lip's slot comes second, so it covers the lower lip where they meet. The halves of
  // one option share a number: lip_down5 belongs with lip_up5, and a change of lips has to set
  // both slots.
  b.AddSlot("xoa_lip_down", "head", "lip_down0");
  b.AddSlot("xoa_lip_up", "head", "lip_up0");
  for (int i = 0; i < kLips; ++i) {
    const std::string n = std::to_string(i);
    const Item& down = parts.Add("lipDown" + n, Draw([i](cairo_t* cr) { LipDown(cr, i); }));
    const Item& up = parts.Add("lipUp" + n, Draw([i](cairo_t* cr) { LipUp(cr, i); }));
    b.Add(d, "xoa_lip_down", R("head", "lip_down" + n, down));
    b.Add(d, "xoa_lip_up", R("head", "lip_up" + n, up));
  }
}

// Writes the atlas first; if that fails, the skeleton is not written and the result is false. The
// jobs turn false into an exception, so a failed write cannot pass unnoticed.
bool Finish(const Context& ctx, const Parts& parts, const rig::SkeletonBuilder& b,
            const std::string& name) {
  return WriteAtlas(ctx, kDir + name + "_Atlas", parts.Entries()) &&
         b.Write(ctx, kDir + name + "_SkeletonData");
}

void FaceJob(const Context& ctx) {
  Parts parts;
  // This path must equal the one Finish makes from the name "face", or the skeleton would refer to
  // an atlas other than the one written with it. The other jobs follow the same rule.
  rig::SkeletonBuilder b(kDir + "face_Atlas");
  AddFace(parts, b);
  if (!Finish(ctx, parts, b, "face")) throw std::runtime_error("face skeleton not written");
}

// The body's own drawing of a front arm piece (the same picture on the same bone).
void ArmPiece(cairo_t* cr, const rig::FrontArm& f) {
  // The bone's name chooses the drawing: a final 'R' means the right side and anything else the
  // left, and a name starting with "upper" means the upper arm and anything else the forearm. The
  // name must not be empty, since back() needs a character.
  const std::string_view bone = f.bone;
  const Side s = bone.back() == 'R' ? Side::kR : Side::kL;
  if (bone.starts_with("upper")) {
    UpperArm(cr, s);
  } else {
    ForeArm(cr, s);
  }
}

// Returns null when no front arm uses the slot, which HandJob takes to mean that the slot is free
// for a hand.
const rig::FrontArm* FrontArmIn(std::string_view handSlot) {
  for (const rig::FrontArm& f : rig::FrontArms()) {
    if (f.handSlot == handSlot) return &f;
  }
  return nullptr;
}

// The hands: the resting mitten and its thumb (shown in the setup pose), and in the slots of
// rig::FrontArms() the front copies of the arms, drawn before the hands so the wrist stays under
// the hand. The other variant slots hold spare hands no animation shows.
void HandJob(const Context& ctx) {
  Parts parts;
  rig::SkeletonBuilder b(kDir + "hand_Atlas");
  for (const rig::FrontArm& f : rig::FrontArms()) {
    const std::string region = f.bodySlot;
    const Item& it = parts.Add(region, Draw([&f](cairo_t* cr) { ArmPiece(cr, f); }));
    // No setup attachment is given, so the front copy of the arm stays hidden until something,
    // such as an animation, sets one.
    b.AddSlot(f.handSlot, f.bone);
    b.Add("default", f.handSlot, rig::Place(region, region, it.image, f.bone));
    // The sleeve's slot directly follows its arm's, so the sleeve is drawn over that arm. The
    // default skin gets nothing for it; its pictures come from the dress skins below.
    b.AddSlot(f.sleeveSlot, f.bone);
  }
  // Each dress's forearm sleeves, under the dress's skin name: the same pictures the dress
  // skeleton wears, shown over the front copies of the forearms.
  for (int n = 0; n < wear::kDresses; ++n) {
    const std::string skin = "dress" + std::to_string(n);
    // The skin is added before its pieces are searched, so a dress without a matching sleeve still
    // has a skin of its name.
    b.AddSkin(skin);
    for (const wear::DressPiece& p : wear::DressPieces(n)) {
      for (const rig::FrontArm& f : rig::FrontArms()) {
        if (p.name != f.sleeve) continue;
        // The dress's name goes into the region because one atlas holds the sleeves of all
        // dresses. The attachment keeps the bare piece name, so the same name finds the right
        // picture whichever dress skin is on.
        const std::string region = skin + "_" + p.name;
        const Item& it = parts.Add(region, Draw(p.draw));
        b.Add(skin, f.sleeveSlot, rig::Place(p.name, region, it.image, p.bone));
      }
    }
  }
  for (Side s : {Side::kR, Side::kL}) {
    const std::string side = s == Side::kR ? "R" : "L";
    const char* bone = s == Side::kR ? "handR" : "handL";
    for (int v = 0; v <= 4; ++v) {
      // Variant 0 has no number, so the right side's names run "handR", "handR1" up to "handR4".
      const std::string slot = "hand" + side + (v == 0 ? "" : std::to_string(v));
      // A slot claimed by a front arm was already added above with the arm's picture, so it must
      // not be added again as a hand.
      if (FrontArmIn(slot) != nullptr) continue;
      const Item& it = parts.Add(slot, Draw([s, v](cairo_t* cr) { Hand(cr, s, v); }));
      // Only variants 0 and 1 name a setup attachment. The mitten's slot comes first, so the thumb
      // lies on top of it.
      b.AddSlot(slot, bone, v <= 1 ? slot : std::string());
      b.Add("default", slot, rig::Place(slot, it.region, it.image, bone));
    }
  }
  if (!Finish(ctx, parts, b, "hand")) throw std::runtime_error("hand skeleton not written");
}

void BodyJob(const Context& ctx) {
  Parts parts;
  rig::SkeletonBuilder b(kDir + "body_Atlas");
  const std::string d = "default";
  // The slot name also serves as the region and attachment name, so it must be unique across both
  // lists.
  struct Limb {
    const char* slot;
    const char* bone;
    std::function<void(cairo_t*)> draw;
  };
  const std::vector<Limb> back = {
      // Lower segments first: the thigh overlaps the knee, the upper arm the elbow.
      {"legL2", "shinL", [](cairo_t* cr) { Shin(cr, Side::kL); }},
      {"legL1", "thighL", [](cairo_t* cr) { Thigh(cr, Side::kL); }},
      {"legR2", "shinR", [](cairo_t* cr) { Shin(cr, Side::kR); }},
      {"legR1", "thighR", [](cairo_t* cr) { Thigh(cr, Side::kR); }},
  };
  for (const Limb& l : back) {
    const Item& it = parts.Add(l.slot, Draw(l.draw));
    b.AddSlot(l.slot, l.bone, l.slot);
    b.Add(d, l.slot, rig::Place(l.slot, it.region, it.image, l.bone));
  }
  // The default skin gets no shoe here, so these slots show something only when a skin from the
  // providers below supplies it. Placed after the legs, the shoes cover the feet.
  b.AddSlot("shoeL", "footL", "shoeL");
  b.AddSlot("shoeR", "footR", "shoeR");
  // The upper arms sit behind the torso (it hides the shoulder joints); the forearms in front.
  const std::vector<Limb> front = {
      // The torso (with the neck) takes the skin tint, so it is "body2"; the hips, always
      // under clothes, are "body".
      {"body", "hip", [](cairo_t* cr) { Hips(cr); }},
      {"armLU", "upperArmL", [](cairo_t* cr) { UpperArm(cr, Side::kL); }},
      {"armRU", "upperArmR", [](cairo_t* cr) { UpperArm(cr, Side::kR); }},
      {"body2", "chest", [](cairo_t* cr) { Torso(cr); }},
      {"bodyWear", "waist", [](cairo_t* cr) { Underwear(cr); }},
      {"armL", "foreArmL", [](cairo_t* cr) { ForeArm(cr, Side::kL); }},
      {"armR", "foreArmR", [](cairo_t* cr) { ForeArm(cr, Side::kR); }},
  };
  for (const Limb& l : front) {
    const Item& it = parts.Add(l.slot, Draw(l.draw));
    b.AddSlot(l.slot, l.bone, l.slot);
    b.Add(d, l.slot, rig::Place(l.slot, it.region, it.image, l.bone));
  }
  // Skins other families add (the shoes).
  for (rig::BodySkinProvider provider : rig::BodySkinProviders()) {
    // The reference is not const because the picture is moved out of each part below.
    for (rig::BodySkinPart& p : provider()) {
      const std::string region = p.skin + "_" + p.name;
      // After this move p.image must not be read; the placement uses the copy held by Parts. The
      // skin's name in the region keeps equally named parts of different skins apart.
      const Item& it = parts.Add(region, std::move(p.image));
      b.Add(p.skin, p.slot, rig::Place(p.name, region, it.image, p.bone));
    }
  }
  if (!Finish(ctx, parts, b, "body")) throw std::runtime_error("body skeleton not written");
}

void SingleJob(const Context& ctx) {
  Parts parts;
  rig::SkeletonBuilder b(kDir + "princess_Atlas");
  // The whole body is one picture on the hip bone, so its limbs cannot bend separately as they do
  // in the body skeleton.
  const Item& body = parts.Add("body", Draw([](cairo_t* cr) { WholeBody(cr); }));
  b.AddSlot("body", "hip", "body");
  b.Add("default", "body", rig::Place("body", "body", body.image, "hip"));
  const Item& wear = parts.Add("bodyWear", Draw([](cairo_t* cr) { DayDress(cr); }));
  b.AddSlot("bodyWear", "hip", "bodyWear");
  b.Add("default", "bodyWear", rig::Place("bodyWear", "bodyWear", wear.image, "hip"));
  // The face slots go in after the body and dress and before the hair, which therefore falls over
  // the face.
  AddFace(parts, b);
  const hair::Layer hairLayer = hair::SingleHair();
  const Rgb golden = Hex(0xF8E2A0);
  // The outlines go into the tinted image here (they darken with the hair); only the gloss
  // stays untinted.
  std::vector<Cropped> layers = DrawCroppedTogether({
      [&](cairo_t* cr) { hair::Fill(cr, hairLayer, golden); },
      [&](cairo_t* cr) { hair::Lines(cr, hairLayer, true, false, false); },
      [&](cairo_t* cr) { hair::Lines(cr, hairLayer, false, true, false); },
  });
  // Layer 1, the outlines, is painted into layer 0, the fill. Painting at 0, 0 lines them up only
  // because the layers were cropped together and share one box; layers cropped separately would
  // need an offset. This must come before layer 0 is moved into Parts.
  cairo_set_source_surface(layers[0].image.cr(), layers[1].image.surface(), 0, 0);
  cairo_paint(layers[0].image.cr());
  const Item& hairItem = parts.Add("hair", std::move(layers[0]));
  b.AddSlot("hair", "hairU", "hair");
  b.Add("default", "hair", rig::Place("hair", "hair", hairItem.image, "hairU"));
  // The gloss gets its own slot above the hair, so a tint on the "hair" slot does not reach it.
  const Item& shine = parts.Add("hairShine", std::move(layers[2]));
  b.AddSlot("hairShine", "hairU", "hairShine");
  b.Add("default", "hairShine", rig::Place("hairShine", "hairShine", shine.image, "hairU"));
  // The three headbands share one slot, so one shows at a time, drawn over the hair; headband0 is
  // the one in the setup pose.
  b.AddSlot("xoa_headband", "head", "headband0");
  for (int i = 0; i < 3; ++i) {
    const std::string n = "headband" + std::to_string(i);
    const Item& it = parts.Add(n, Draw([i](cairo_t* cr) { Headband(cr, i); }));
    b.Add("default", "xoa_headband", rig::Place(n, n, it.image, "head"));
  }
  if (!Finish(ctx, parts, b, "princess")) throw std::runtime_error("single skeleton not written");
}

std::vector<Job> Jobs() {
  // The name given here must be the one the job passes to Finish, so that the sheet shows the
  // atlas that job writes.
  auto sheet = [](const char* label, const std::string& name) {
    return std::vector<SheetEntry>{{"Princess", label, kDir + name + "_Atlas"}};
  };
  return {
      {"princess single skeleton", &SingleJob, sheet("single atlas", "princess")},
      {"princess face skeleton", &FaceJob, sheet("face atlas", "face")},
      {"princess body skeleton", &BodyJob, sheet("body atlas", "body")},
      {"princess hand skeleton", &HandJob, sheet("hand atlas", "hand")},
  };
}

// The variable exists so that its initialiser runs the registration. kDir is defined earlier in
// the same file and is therefore built first, so Jobs can use it whenever it is called after this
// point.
const bool registered = RegisterFamily("Princess", &Jobs);

}  // namespace

}  // namespace artgen::princess
