// The first scenes of the princess chain and the rewarded-video dialog they share.
namespace game {

void RegisterRaceFaceScene();
void RegisterMakeupScene();
void RegisterHairScene();
void RegisterDressScene();
void RegisterWingsScene();
void RegisterShoesScene();
void RegisterBagScene();
void RegisterAdsDialogTemplate();
void RegisterBackgroundScene();
void RegisterPoseScene();

void RegisterPrincessChainScenes() {
  RegisterRaceFaceScene();
  RegisterMakeupScene();
  RegisterHairScene();
  RegisterDressScene();
  RegisterWingsScene();
  RegisterShoesScene();
  RegisterBagScene();
  RegisterAdsDialogTemplate();
  RegisterBackgroundScene();
  RegisterPoseScene();
}

}  // namespace game
