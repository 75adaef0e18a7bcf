// Types a text into a label one character at a time and reports when done.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

class levelAlmanac;

class TypeWritter : public Component {
 public:
  // The text to type.
  std::string MyText;
  // Where the characters go; the mission screen repoints it.
  Ref<Text> _TextLabel;
  bool TypingCompleted = false;
  // The level data whose objective texts give the text to type.
  Ref<levelAlmanac> scriptable;
  // Shown when typing has finished.
  Ref<GameObject> OkButon;

  // Takes the objective of the current driving level index and types it.
  void start() override;

  // Stops any typing run, empties the target label and types `text` into it;
  // used for the outcome panels.
  void TypeText(std::string text);

  static void reflect(TypeBuilder<TypeWritter>& t);

 private:
  // Appends MyText to the label, one character every 0.04 s of game time,
  // then shows OkButon and sets TypingCompleted.
  Routine AutoTaype();
};

}  // namespace hs::game
