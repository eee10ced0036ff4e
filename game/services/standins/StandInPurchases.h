#pragma once

#include "framework/core/Object.h"
#include "platform/phone/PurchaseService.h"

/// A till with made-up prices. The settings say whether it asks, always sells, always fails or never opens.
class StandInPurchases final : public Object, public platform::PurchaseService {
public:
    void Initialize(const std::vector<std::string>& productIds, Listener& listener) override;
    void InitiatePurchase(const platform::Product& product) override;

private:
    Listener* _listener = nullptr;
};
