/*
 * Looks up an element by name in the atlas manager and keeps the result.
 */
#include "framework/particles/FParticleDefinition.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"

void FParticleDefinition::SetElementByName(std::string_view elementName) {
    element = Vexlo::atlasManager->GetElementWithName(elementName);
}
