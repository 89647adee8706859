#pragma once

#include "platform/Store.h"
#include "platform/local/CallbackQueue.h"
#include "platform/local/ServiceLog.h"

namespace platform {

// A store that charges nothing. A request opens a sheet on which the player confirms or cancels.
// This is only the sheet's state; the app draws it.
class LocalStore final : public Store {
public:
    static constexpr std::string_view kSheetNotice = "Test purchase: no money is charged";

    LocalStore(CallbackQueue& queue, ServiceLog& log) : queue(queue), log(log) {}

    void Connect(std::vector<Product> products, std::function<void()> onReady = {}) override;
    bool IsReady() const override { return ready; }
    std::optional<std::string> PriceText(std::string_view productId) const override;
    bool Purchase(std::string_view productId, PurchaseHandler handler) override;

    // What the sheet offers, or null when it is not showing.
    const Product* SheetProduct() const { return request && !request->answered ? &request->product : nullptr; }
    void Confirm() { Answer(PurchaseResult::Purchased); }
    void Cancel() { Answer(PurchaseResult::Cancelled); }

private:
    struct Request {
        Product product;
        PurchaseHandler handler;
        bool answered = false;
    };

    const Product* Find(std::string_view productId) const;
    void Answer(PurchaseResult result);

    CallbackQueue& queue;
    ServiceLog& log;
    std::vector<Product> catalogue;
    bool ready = false;
    // Open until its handler has been told.
    std::optional<Request> request;
};

}  // namespace platform
