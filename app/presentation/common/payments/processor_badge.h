#pragma once

#include <QFrame>
#include <optional>

namespace hm {

// The pill naming the card processor an online payment method runs through ("Stripe", "QuickBooks",
// "Online" when the processor is unknown).
class ProcessorBadge : public QFrame {
public:
    explicit ProcessorBadge(const std::optional<QString>& gatewayName, QWidget* parent = nullptr);
    QString label() const { return label_; }

private:
    QString label_;
};

}  // namespace hm
