#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    std::string title;
    std::string priceText;
};

enum class PurchaseResult { Purchased, Cancelled };

// Sells packs, one request at a time. Handlers run between frames, never inside the call that took them.
class Store {
public:
    using PurchaseHandler = std::function<void(PurchaseResult)>;

    virtual ~Store() = default;

    // Names what is for sale. The store is ready after the frame in which this is called, so the game calls it
    // once there is a battle to grant purchases to. Calling it again replaces the products.
    virtual void Connect(std::vector<Product> products, std::function<void()> onReady = {}) = 0;
    virtual bool IsReady() const = 0;

    // Empty for an unknown product, and until the store is ready.
    virtual std::optional<std::string> PriceText(std::string_view productId) const = 0;

    // Returns false, and never calls the handler, when the store is not ready, does not know the product or
    // is busy with another request.
    virtual bool Purchase(std::string_view productId, PurchaseHandler handler) = 0;
};

}  // namespace platform
