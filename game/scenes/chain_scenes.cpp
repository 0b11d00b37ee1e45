// The first scenes of the princess chain and the rewarded-video dialog they share.
namespace game {

void RegisterRaceFaceScene();
void RegisterMakeupScene();
void RegisterHairScene();
void RegisterAdsDialogTemplate();

void RegisterPrincessChainScenes() {
  RegisterRaceFaceScene();
  RegisterMakeupScene();
  RegisterHairScene();
  RegisterAdsDialogTemplate();
}

}  // namespace game
