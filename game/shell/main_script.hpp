#pragma once
// The "Main" scene's controller: ads once per run, the banner, and the back key.
#include "engine/object.hpp"

namespace game {

class MainScript : public engine::Behaviour<MainScript> {
 public:
  void showPrivacy(int value);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
