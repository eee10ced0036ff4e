/*
 * Passes purchases from `StoreManager` to the platform's service and the service's answers back.
 */
#include "game/services/store/Purchaser.h"

#include "game/core/KJDebug.h"
#include "game/services/store/StoreManager.h"

#include <algorithm>

using platform::Product;

// `Init` runs first and yields the ids to ask for. The service is given this object as its
// listener.
Purchaser::Purchaser() {
    platform::PurchaseService::Get().Initialize(StoreManager::Init(), *this);
}

// Null until the products have arrived. The pointer leads into `_products`, so replacing that list
// invalidates it.
const Product* Purchaser::GetProductForId(std::string_view fullId) const {
    const auto found = std::ranges::find(_products, fullId, &Product::id);
    return found == _products.end() ? nullptr : &*found;
}

bool Purchaser::BuyProductID(std::string_view fullId) const {
    const Product* product = GetProductForId(fullId);
    if (!product || !product->isAvailable)
        return false;
    platform::PurchaseService::Get().InitiatePurchase(*product);
    return true;
}

void Purchaser::OnInitializeFailed(std::string_view reason) {
    KJDebug::LogWarning(reason);
}

void Purchaser::ProcessPurchase(const Product& product) {
    StoreManager::onPurchaseComplete(product);
}

void Purchaser::OnPurchaseFailed(const Product&, std::string_view reason) {
    KJDebug::LogWarning(reason);
    StoreManager::onPurchaseFailed();
}

void Purchaser::OnInitialized(std::vector<Product> products) {
    // Stored before the flag is set, so that an initialised purchaser has its list.
    _products = std::move(products);
    _isInitialized = true;
}
