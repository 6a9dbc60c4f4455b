#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/models/quotes/discount_preset.h"

namespace hm {

class ApiClient;

// The company's named discounts for the discount-presets settings. Failures reach the caller as the client's
// TransportError, whose answer carries the server's "message" the screen shows.
class DiscountPresetRepository {
public:
    explicit DiscountPresetRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    QCoro::Task<QList<DiscountPreset>> getDiscountPresets() const;
    // `type` is "fixed" or "percentage"; "color" is sent only when given.
    QCoro::Task<DiscountPreset> createDiscountPreset(QString name, QString type, double value,
                                                     std::optional<QString> color = std::nullopt,
                                                     bool isActive = true) const;
    // Sends only what is given (switching a preset on or off sends "is_active" alone).
    QCoro::Task<DiscountPreset> updateDiscountPreset(QString id, std::optional<QString> name = std::nullopt,
                                                     std::optional<QString> type = std::nullopt,
                                                     std::optional<double> value = std::nullopt,
                                                     std::optional<QString> color = std::nullopt,
                                                     std::optional<bool> isActive = std::nullopt) const;
    QCoro::Task<void> deleteDiscountPreset(QString id) const;

private:
    std::shared_ptr<ApiClient> client_;
};

// Disposed when unwatched.
const state::Provider<std::shared_ptr<DiscountPresetRepository>>& discountPresetRepositoryProvider();

}  // namespace hm
