// The engine as game code sees it: objects, components, references, time,
// routines, reflection, scenes, the store and the platform services.
#pragma once

#include "platform/engine/animation.h"
#include "platform/engine/application.h"
#include "platform/engine/asset.h"
#include "platform/engine/audio.h"
#include "platform/engine/event.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/physics.h"
#include "platform/engine/reflection.h"
#include "platform/engine/render.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/store.h"
#include "platform/engine/time.h"
#include "platform/engine/ui.h"
#include "platform/engine/value.h"
