#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QRadioButton;

namespace hm {

// What the user chose before an invoice PDF is built on a narrow window.
struct InvoicePdfChoices {
    bool includeAttachments = false;
    bool includeDrawing = false;
    QString pricingMode = QStringLiteral("total_only");
};

// What the options dialog offers and starts from.
struct InvoicePdfOptionsSetup {
    bool drawingOffered = false;
    bool attachmentsOffered = false;
    bool drawingByDefault = true;
    QString pricingMode = QStringLiteral("total_only");
    // The company's default mode, tagged "(Default)".
    QString companyPricingMode = QStringLiteral("total_only");
};

// The PDF options of a narrow window: the drawing and attachments when the invoice has them, and the
// pricing mode.
class InvoicePdfOptionsDialog : public QDialog {
public:
    explicit InvoicePdfOptionsDialog(const InvoicePdfOptionsSetup& setup, QWidget* parent = nullptr);

    InvoicePdfChoices choices() const;
    QCheckBox* drawingBox() const { return drawing_; }
    QCheckBox* attachmentsBox() const { return attachments_; }
    // "detailed", "per_area" or "total_only".
    void choosePricing(const QString& mode);

    static QCoro::Task<std::optional<InvoicePdfChoices>> ask(QWidget* context, InvoicePdfOptionsSetup setup);

private:
    QCheckBox* drawing_ = nullptr;
    QCheckBox* attachments_ = nullptr;
    QRadioButton* pricing_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace hm
