#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <optional>

#include "data/repositories/qb_payments_repository.h"
#include "presentation/features/payments/card_scanner_screen.h"

class QBoxLayout;
class QCheckBox;

namespace hm {

class AppFormField;
class CardPreview;

// The card form of the payment screens, with a live picture of the card: holder, number in groups of
// four, month, year and security code, and the choice to keep the card with the gateway. The typed card
// lives only in these fields: typedCard() hands a copy to the charge, which wipes it, and the owning
// screen calls wipe() after a charge went through and when it closes.
class CardEntrySection : public QFrame {
public:
    using Scanner = std::function<QCoro::Task<std::optional<CardScanResult>>(QWidget*)>;

    CardEntrySection(std::optional<QString> gatewayName, std::function<void(bool)> onSaveCardChanged,
                     QWidget* parent = nullptr);
    ~CardEntrySection() override;

    // The card as the charge sends it: the number without whitespace, the other fields trimmed, a blank
    // holder as none.
    TypedCard typedCard() const;
    QString numberText() const;
    QString monthText() const;
    QString yearText() const;
    QString cvvText() const;
    void setSaveCard(bool save);
    void wipe();
    void fillFromScan(const CardScanResult& scan);
    QCoro::Task<> scan();
    void setScanner(Scanner scanner) { scanner_ = std::move(scanner); }

    AppFormField* nameField() const { return name_; }
    AppFormField* numberField() const { return number_; }
    AppFormField* monthField() const { return month_; }
    AppFormField* yearField() const { return year_; }
    AppFormField* cvvField() const { return cvv_; }
    CardPreview* preview() const { return preview_; }
    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshPreview();

    AppFormField* name_;
    AppFormField* number_;
    AppFormField* month_;
    AppFormField* year_;
    AppFormField* cvv_;
    QCheckBox* saveCard_;
    CardPreview* preview_;
    QBoxLayout* split_;
    Scanner scanner_ = &CardScannerScreen::scan;
};

}  // namespace hm
