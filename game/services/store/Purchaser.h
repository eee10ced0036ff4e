#pragma once

#include "platform/phone/PurchaseService.h"

/// The bridge between `StoreManager` and the purchase service, which it initialises once. A failure is not retried.
class Purchaser final : private platform::PurchaseService::Listener {
public:
    Purchaser();

    bool IsInitialized() const { return _isInitialized; }
    const platform::Product* GetProductForId(std::string_view fullId) const;
    /// False when the product cannot be had; then no answer follows.
    bool BuyProductID(std::string_view fullId) const;

private:
    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, std::string_view reason) override;
    void OnInitialized(std::vector<platform::Product> products) override;

    std::vector<platform::Product> _products;
    bool _isInitialized = false;
};
