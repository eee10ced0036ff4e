/*
 * Creates the world object and sets the two conversion factors, which are each other's inverse: 50
 * points to the metre makes a point 0.02 metres.
 */
#include "framework/extras/physics/FPWorld.h"

#include "framework/core/VexloException.h"
#include "framework/extras/physics/FPhysics.h"

Ref<HostObject> FPWorld::Create(float metersToPointsRatio) {
    // Goes first, so a bad ratio throws before any object is made.
    Init(metersToPointsRatio);
    auto* root = Make<HostObject>("FPWorld Root");
    instance = root->AddComponent<FPWorld>();
    return root;
}

void FPWorld::Init(float metersToPointsRatio) {
    // Written as a negation so that NaN is refused too.
    if (!(metersToPointsRatio > 0))
        throw VexloException("A metre must be more than 0 points");
    FPhysics::METERS_TO_POINTS = metersToPointsRatio;
    FPhysics::POINTS_TO_METERS = 1 / metersToPointsRatio;
}
