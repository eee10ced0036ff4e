#pragma once

#include "game/core/SayingPool.h"

// What is said in the park's speech bubbles, apart from each animal's own sayings.
namespace Config {

extern const SayingPool SLEEPING_ANIMAL_SAYINGS;
extern const SayingPool CONSTRUCTION_WORKER_SAYINGS;
extern const SayingPool CONSTRUCTION_VISITOR_SAYINGS;
extern const SayingPool HELIPAD_WORKER_SAYINGS;
extern const SayingPool HELIPAD_VISITOR_SAYINGS;
extern const SayingPool LAUNCHPAD_WORKER_SAYINGS;
extern const SayingPool LAUNCHPAD_VISITOR_SAYINGS;
extern const SayingPool HOLDINGPAD_VISITOR_SAYINGS;
extern const SayingPool TIMEMACHINE_WORKER_SAYINGS;
extern const SayingPool TIMEMACHINE_VISITOR_SAYINGS;
extern const SayingPool ADMIN_VISITOR_SAYINGS;
extern const SayingPool ENTRANCE_VISITOR_SAYINGS;
extern const SayingPool SLEEPING_VISITOR_SAYINGS;
extern const SayingPool PEN_COMMON_VISITOR_SAYINGS;
extern const SayingPool PEN_COMMON_VISITOR_GROOVA_SAYINGS;

// In these three, "{0}" stands for the item's title.
extern const SayingPool PEN_COMMON_VISITOR_HAT_SAYINGS;
extern const SayingPool PEN_COMMON_VISITOR_DECOR_SAYINGS;
extern const SayingPool PEN_COMMON_VISITOR_TOY_SAYINGS;

extern const SayingPool GARDEN_VISITOR_SAYINGS;
extern const SayingPool TIP_VISITOR_SAYINGS;

} // namespace Config
