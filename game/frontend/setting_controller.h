// The persistent controller that applies the sound, music and quality
// settings and plays the button click. Only the first instance lives: a later
// one (its scene loaded again) removes its object and has the first one look
// for the new scene's music.
#pragma once

#include "platform/engine.h"

namespace hs::game {

class SettingController : public Component {
 public:
  static inline Ref<SettingController> _Instance;

  Ref<AudioSource> BGMusic;
  Ref<GameObject> Go;
  Ref<AudioClip> MainManueClip;
  Ref<AudioClip> GamePlayClip;
  float BgMusicValume = 1;
  Ref<AudioSource> OnButtonPressSource;
  Ref<AudioClip> ButtonPressClip;

  void awake() override;
  void start() override;
  void update() override;

  void SoundOn();
  void SoundOff();
  void MusicOn();
  void MusicOff();
  void PlayOnButtonPress();

  static void reflect(TypeBuilder<SettingController>& t);

 private:
  bool isFirst() const { return _Instance == this; }
  void takeSceneMusic(const SettingController& sceneController);
  GameObject* sceneMusic() const;
  bool paused() { return engine().time().timeScale() == 0; }
  // Finds the music source, sets it up and applies the stored settings once.
  void setUp();
  void applyMusic();

  bool setUpPending_ = false;
};

}  // namespace hs::game
