/*
 * Runs purchases against a catalogue held in memory. Connect fills the catalogue through the
 * queue, Purchase opens a request, and Answer closes it in two stages: the sheet goes at once, the
 * handler hears on delivery.
 */
#include "platform/local/LocalStore.h"

#include <fmt/format.h>

namespace platform {

void LocalStore::Connect(std::vector<Product> products, std::function<void()> onReady) {
    queue.Post([this, products = std::move(products), onReady = std::move(onReady)] {
        catalogue = products;
        ready = true;
        log.Write(fmt::format("store ready with {} products", catalogue.size()));
        if (onReady) onReady();
    });
}

std::optional<std::string> LocalStore::PriceText(std::string_view productId) const {
    const Product* product = Find(productId);
    if (!product) return std::nullopt;
    return product->priceText;
}

bool LocalStore::Purchase(std::string_view productId, PurchaseHandler handler) {
    const Product* product = Find(productId);
    // An answered request still blocks new ones until its callback is delivered.
    const bool accepted = product && !request;
    log.Write(fmt::format("store {} {}", accepted ? "request" : "refused", productId));
    // The product is copied, so a later Connect that replaces the catalogue leaves the open sheet
    // intact.
    if (accepted) request = Request{.product = *product, .handler = std::move(handler)};
    return accepted;
}

const Product* LocalStore::Find(std::string_view productId) const {
    for (const Product& product : catalogue) {
        if (product.id == productId) return &product;
    }
    return nullptr;
}

void LocalStore::Answer(PurchaseResult result) {
    if (!SheetProduct()) return;
    // This hides the sheet, so a second answer before delivery returns above and the queued
    // callback finds its request still there.
    request->answered = true;
    queue.Post([this, result] {
        // The request is emptied before the handler runs, so the handler may start another
        // purchase.
        const Request finished = *std::exchange(request, std::nullopt);
        const char* outcome = result == PurchaseResult::Purchased ? "purchased" : "cancelled";
        log.Write(fmt::format("store {} {}", outcome, finished.product.id));
        if (finished.handler) finished.handler(result);
    });
}

}  // namespace platform
