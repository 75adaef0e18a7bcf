// Pieces shared by the mission's weapons, grenades and enemies.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace hs::game {

// Plays `clip` once on `source`; nothing when either is missing.
void playSound(const Ref<AudioSource>& source, const Ref<AudioClip>& clip);

// One muzzle flash (a few particles) on `flash`; nothing without one.
void flashMuzzle(const Ref<ParticleSystem>& flash);

// The player figure in play: the active object tagged "Player", or nullptr.
GameObject* activeSoldier(Engine& engine);

// Whether `key` went down this frame while the game runs (not paused).
bool keyPressedInPlay(Engine& engine, std::string_view key);

// Whether the fight is on: the briefing has been acknowledged and the mission
// has no outcome yet. True without a mission screen in the scene.
bool missionInPlay();

// Damages what `target` belongs to when it takes damage (an enemy, or a task
// object that can be destroyed); false when it does not.
bool damageTarget(GameObject& target, float amount);

}  // namespace hs::game
