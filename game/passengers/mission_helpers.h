// Small lookups shared by the ambulance and bus components.
#pragma once

#include <string>

#include "platform/engine.h"

namespace hs::game {

// Child `index` of `parent`; nullptr when either is missing or the index is out of range.
GameObject* childAt(const GameObject* parent, int index);

// Shortest text that reads back as the same float ("12.5", "0.1").
std::string floatText(float value);

// Destroys the first active object named `name`, if there is one.
void destroyNamed(Engine& engine, const char* name);

}  // namespace hs::game
