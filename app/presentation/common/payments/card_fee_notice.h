#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "presentation/common/payments/card_fee_default.h"

class QLabel;

namespace hm {

// The one-line notice beside a payment link that card payments add the processing fee. It takes no space
// when no fee applies.
class CardFeeNotice : public QWidget {
public:
    // `overrides`: the record-level choices that apply to the document, most specific first.
    CardFeeNotice(std::optional<CardFeeDefault> companyDefault, QList<std::optional<bool>> overrides = {},
                  QWidget* parent = nullptr);

    // The company default changed (gateway settings edited or reloaded).
    void setCompanyDefault(std::optional<CardFeeDefault> companyDefault);
    QString text() const;

private:
    void refresh();

    std::optional<CardFeeDefault> default_;
    QList<std::optional<bool>> overrides_;
    QLabel* icon_;
    QLabel* text_;
};

}  // namespace hm
