/*
 * Builds the store's buttons and their flashing badges. A buy button looks its product up once,
 * when it is made, and uses that result for both the price and the tap.
 */
#include "game/services/store/BuyButton.h"

#include "game/services/store/Pulse.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/phone/PurchaseService.h"

BuyButton::BuyButton(std::string_view productId, std::string_view title, const SimpleButtonColor& color, Icon icon)
    : SimpleButton(title, SIZE.x, SIZE.y, color, TapOn::Release) {
    // Null for an unknown product or a list that has not arrived; the empty price then reads
    // "Error". The tap keeps this pointer into the purchaser's list.
    const platform::Product* product = StoreManager::GetProductForId(StoreManager::FullId(productId));
    const std::string price = StoreManager::AsciifyPrice(product ? product->localizedPrice : "");
    AddSubLabel(Make<DualLabel>(KJFonts::SMALL, price), 4, -4);
    SignalTap.Connect(this, [product] { StoreManager::PurchaseItem(product); });
    if (icon.name.empty())
        return;

    // 126 * 0.25 - 3 = 28.5: the labels move that far right and the picture as far left.
    constexpr float HALF_WAY = SIZE.x * 0.25f - 3;
    mainLabel->SetX(HALF_WAY);
    subLabel->SetX(HALF_WAY);
    Place<FSprite>(this, {-HALF_WAY, icon.y}, "UI/Store/" + std::string(icon.name));
}

StoreBadge* StoreBadge::ShowSale(SimpleButton* button) {
    return button->container()->AddNew<StoreBadge>(*button, "UI/Store/Store_SaleBadge", 0.1f, 20.0f);
}

StoreBadge* StoreBadge::ShowDeal(SimpleButton* button) {
    return button->container()->AddNew<StoreBadge>(*button, "UI/Store/Store_DealBadge", 0.07f, 8.0f);
}

StoreBadge::StoreBadge(const SimpleButton& button, std::string_view elementName, float glow, float speed)
    : FSprite(elementName) {
    SetPosition(button.x() + button.width() / 2 + 8, button.y());
    SetShader(FShader::AdditiveColor);
    // Black adds nothing under this shader, so the badge starts in its plain colours.
    SetColor(Color::black);
    ListenForUpdate({this, [this, glow, speed] { SetColor(Lerp(Color::black, {glow, glow, glow}, Pulse(speed))); }});
}
