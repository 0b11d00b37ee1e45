#pragma once
// A row's tray is as long as its rule says, but never ends before its last shown card (a
// card past the end could not be reached) nor more than one gap after it (a swipe to the end
// would show an empty tray).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_layout.hpp"
#include "engine/world.hpp"

namespace rowcheck {

inline void ExpectTrayLength(engine::GameObject& content, float ruleLength) {
  engine::Canvas::ForceUpdateCanvases(content.world());
  const float length = content.transform().sizeDelta().x;
  // Cards sit from the tray's left edge, wherever its pivot is.
  float end = 0;
  const float left = -content.transform().pivot().x * length;
  for (size_t i = 0; i < content.childCount(); ++i) {
    engine::GameObject* b = content.child(i);
    if (!b->activeSelf()) continue;
    const engine::Transform& t = b->transform();
    end = std::max(end, t.localPosition().x + t.rectSize().x / 2 - left);
  }
  const auto* group = content.GetComponent<engine::HorizontalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_LE(end, length + 0.5f) << "the last card ends inside the tray";
  EXPECT_NEAR(length, std::clamp(ruleLength, end, end + group->spacing), 0.5f);
}

}  // namespace rowcheck
