#pragma once

#include "platform/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Something that can be bought again and again.
struct Product {
    std::string id;
    /// In the player's currency, ready to be shown.
    std::string localizedPrice;
    bool isAvailable = true;
};

/// In-app purchases.
class PurchaseService : public Service<PurchaseService> {
public:
    /// Hears the answers, each in a later frame than its question.
    class Listener {
    public:
        virtual void OnInitializeFailed(std::string_view reason) = 0;
        /// The purchase is consumed when this returns.
        virtual void ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product& product, std::string_view reason) = 0;
        /// Brings those of the products asked for that the store knows.
        virtual void OnInitialized(std::vector<Product> products) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~PurchaseService() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, Listener& listener) = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
};

} // namespace platform
