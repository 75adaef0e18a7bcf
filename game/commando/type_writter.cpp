/*
 * Types a text into a label one character at a time, then shows the button and sets
 * TypingCompleted. Both start and TypeText fill MyText first and leave the typing to the AutoTaype
 * routine.
 */
#include "game/commando/type_writter.h"

#include "game/core/checked.h"
#include "game/core/show_hide.h"
#include "game/driving/level_almanac.h"
#include "game/driving/player_position_manager.h"

namespace hs::game {

namespace {
constexpr double kSecondsPerCharacter = 0.04;

// Length of the UTF-8 sequence starting with `lead`, so that a character is never split.
std::size_t characterLength(unsigned char lead) {
  // The lead byte tells the length: 0xC3, which starts "é", gives 2, and 0xE2, which starts "€",
  // gives 3.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

void TypeWritter::reflect(TypeBuilder<TypeWritter>& t) {
  t.field("MyText", &TypeWritter::MyText)
      .field("_TextLabel", &TypeWritter::_TextLabel)
      .field("TypingCompleted", &TypeWritter::TypingCompleted)
      .field("scriptable", &TypeWritter::scriptable)
      .field("OkButon", &TypeWritter::OkButon)
      .op("TypeText", &TypeWritter::TypeText);
}

void TypeWritter::start() {
  if (const auto* almanac = scriptable.get())
    if (const auto* objective = at(almanac->levelObjectives, PlayerPositionManager::currentLevel))
      MyText = *objective;
  startRoutine(AutoTaype());
}

void TypeWritter::TypeText(std::string text) {
  // A routine still typing would go on adding its old characters to the same label.
  stopAllRoutines();
  TypingCompleted = false;
  MyText = std::move(text);
  if (auto* label = _TextLabel.get()) label->text.clear();
  startRoutine(AutoTaype());
}

Routine TypeWritter::AutoTaype() {
  // A copy of its own, since MyText may change while the routine waits.
  const std::string text = MyText;
  // `at` is a byte offset here and hides the helper used in start.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = characterLength(static_cast<unsigned char>(text[at]));
    if (auto* label = _TextLabel.get()) label->text += text.substr(at, length);
    at += length;
    co_await waitSeconds(kSecondsPerCharacter);
  }
  setShown(OkButon, true);
  TypingCompleted = true;
}

}  // namespace hs::game
