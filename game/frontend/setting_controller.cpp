/*
 * Brings the audio listener, the background music and the quality level in line with the stored
 * settings. The first instance survives scene loads; a duplicate hands it the new scene's clips
 * and music volume in awake, which marks a new setup as pending. Setup finds the music source and
 * prepares it, and update then compares the listener and the music with the store and the pause
 * state every frame. Stored sound and music values of 0 mean on.
 */
#include "game/frontend/setting_controller.h"

#include "game/core/keys.h"
#include "game/core/singleton.h"

namespace hs::game {

void SettingController::reflect(TypeBuilder<SettingController>& t) {
  t.field("BGMusic", &SettingController::BGMusic)
      .field("Go", &SettingController::Go)
      .field("MainManueClip", &SettingController::MainManueClip)
      .field("GamePlayClip", &SettingController::GamePlayClip)
      .field("BgMusicValume", &SettingController::BgMusicValume)
      .field("OnButtonPressSource", &SettingController::OnButtonPressSource)
      .field("ButtonPressClip", &SettingController::ButtonPressClip)
      .op("SoundOn", &SettingController::SoundOn)
      .op("SoundOff", &SettingController::SoundOff)
      .op("MusicOn", &SettingController::MusicOn)
      .op("MusicOff", &SettingController::MusicOff)
      .op("PlayOnButtonPress", &SettingController::PlayOnButtonPress)
      .staticField("_Instance", &SettingController::_Instance);
}

void SettingController::awake() {
  // The returned controller is the one that stays, so a different address means that this one is
  // the duplicate.
  if (SettingController& kept = keepFirstInstance(_Instance, *this); &kept != this) {
    kept.takeSceneMusic(*this);
    return;
  }
  engine().scenes().keepAcrossLoads(gameObject());
}

// A scene's own controller brings that scene's music: the kept one plays it
// there, as a fresh controller would, and applies the stored settings again.
void SettingController::takeSceneMusic(const SettingController& sceneController) {
  MainManueClip = sceneController.MainManueClip;
  GamePlayClip = sceneController.GamePlayClip;
  BgMusicValume = sceneController.BgMusicValume;
  // Leaves the setup to the kept controller's next update, as its own start has had its turn and
  // does not run again.
  setUpPending_ = true;
}

void SettingController::start() {
  if (isFirst()) setUp();
}

// The music object tagged "BGMusic" that stays: the loaded scene's own before
// one kept from an earlier scene, leaving out any on its way out.
GameObject* SettingController::sceneMusic() const {
  // The last match not marked for destruction wins, and the result is null when there is none.
  GameObject* found = nullptr;
  for (GameObject* music : engine().findAllWithTag("BGMusic"))
    if (!music->isMarkedForDestroy()) found = music;
  return found;
}

void SettingController::setUp() {
  setUpPending_ = false;
  GameObject* music = sceneMusic();
  Go = music;
  BGMusic = music ? music->getComponent<AudioSource>() : nullptr;
  if (auto* source = BGMusic.get()) {
    source->playOnAwake = true;
    source->loop = true;
    source->setVolume(BgMusicValume);
    // The gameplay clip takes precedence; the menu clip plays only where no gameplay clip is set.
    source->clip = GamePlayClip ? GamePlayClip : MainManueClip;
  }
  Audio& audio = engine().audio();
  bool soundOn = engine().store().getInt(keys::kSound) == 0;
  if (!soundOn && audio.listenerVolume() != 0)
    audio.setListenerVolume(0);
  else if (soundOn && !paused() && audio.listenerVolume() != 1)
    audio.setListenerVolume(1);
  applyMusic();
  engine().application().setQualityLevel(engine().store().getInt(keys::kQuality));
}

void SettingController::update() {
  if (!isFirst()) return;
  if (setUpPending_) setUp();
  hs::Store& store = engine().store();
  engine().log().info(" Music==" + std::to_string(store.getInt(keys::kMusic)));
  // Either a non-zero sound setting or time scale 0 mutes the listener, so a pause silences the
  // game even with sound on.
  float wanted = store.getInt(keys::kSound) != 0 || paused() ? 0.0f : 1.0f;
  if (engine().audio().listenerVolume() != wanted) engine().audio().setListenerVolume(wanted);
  applyMusic();
}

// With music on but the game paused neither branch runs: the track is not stopped, and update
// mutes the listener instead.
void SettingController::applyMusic() {
  int music = engine().store().getInt(keys::kMusic);
  if (music == 0 && !paused())
    MusicOn();
  else if (music != 0)
    MusicOff();
}

// The volume set here lasts until the first instance's next update, which derives it again from
// the store and the pause state.
void SettingController::SoundOn() {
  if (engine().audio().listenerVolume() != 1) engine().audio().setListenerVolume(1);
}

void SettingController::SoundOff() {
  if (engine().audio().listenerVolume() != 0) engine().audio().setListenerVolume(0);
}

void SettingController::MusicOn() {
  // applyMusic calls this every frame, so a track that is already playing must be left alone.
  if (auto* source = BGMusic.get(); source && !source->isPlaying()) source->play();
}

void SettingController::MusicOff() {
  if (auto* source = BGMusic.get(); source && source->isPlaying()) source->stop();
}

void SettingController::PlayOnButtonPress() {
  auto* source = OnButtonPressSource.get();
  auto* click = ButtonPressClip.get();
  if (source && click && engine().store().getInt(keys::kSound) == 0) source->playOneShot(*click);
}

}  // namespace hs::game
