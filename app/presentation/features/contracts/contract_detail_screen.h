#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/project/contract.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// One contract sent to a client for signature: its status with the history of times, who signed it, the
// document (its HTML body, or the signed PDF once there is one) and the actions its status allows.
class ContractDetailScreen : public QWidget {
public:
    struct Hooks {
        // Back to the previous page when there is one, else to `fallback`.
        std::function<void(const QString& fallback)> popOrGo;
        // The send and resend dialog: the e-mail to send to, none when not confirmed.
        std::function<QCoro::Task<std::optional<QString>>(QWidget* parent, bool resend,
                                                          const Contract& contract)>
            askRecipient;
    };
    ContractDetailScreen(state::ProviderContainer& container, QString contractId, Hooks hooks = {},
                         QWidget* parent = nullptr);

    static constexpr int kWideLayout = 900;
    bool isTwoPane() const { return twoPane_; }
    // The body document of the preview: the contract's HTML in a page styled with the theme's colours.
    static QString contractDocument(const QString& bodyHtml, const QColor& text, const QColor& border);
    // "#rrggbb" without the alpha channel.
    static QString colorToHex(const QColor& color);

    QCoro::Task<void> sendContract(bool resend);
    QCoro::Task<void> deleteContract();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    QWidget* buildStatusCard();
    QWidget* buildSignatureCard();
    QWidget* buildActionsCard();
    QWidget* buildInfoPanel();
    QWidget* buildContractPreview();

    state::ProviderContainer& container_;
    QString contractId_;
    Hooks hooks_;
    QVBoxLayout* body_;
    std::optional<Contract> contract_;
    bool twoPane_ = false;
    bool rendered_ = false;
};

}  // namespace hm
