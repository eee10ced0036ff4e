/*
 * Decodes a PNG, registers it as an atlas under the element name and makes a sprite from that.
 */
#include "game/ui/widgets/PictureFile.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/sprites/FSprite.h"
#include "platform/Graphics.h"
#include "platform/storage/Files.h"

FSprite* LoadPictureFile(const std::string& elementName, const std::string& filePath) {
    const auto image = platform::DecodePng(platform::Files::Get().Read(filePath, MAX_PICTURE_FILE_BYTES).bytes);
    // Decoding comes before unloading, so a file that fails to decode leaves the earlier picture
    // in place.
    if (!image)
        return nullptr;
    if (Vexlo::atlasManager->DoesContainAtlas(elementName))
        Vexlo::atlasManager->UnloadImage(elementName);
    Vexlo::atlasManager->LoadAtlasFromTexture(elementName, platform::Graphics::Get().CreateTexture(*image));
    return Make<FSprite>(elementName);
}
