#pragma once

#include <QWidget>
#include <optional>

class QBoxLayout;
class QPushButton;

namespace hm {

// "Copy Payment Link" and "Open Payment Page" for a deposit's client-portal payment link: side by side
// from 400 pixels of width, stacked below.
class QuoteDepositPaymentLinkActions : public QWidget {
public:
    QuoteDepositPaymentLinkActions(QString quoteId, std::optional<QString> depositPaymentUrl,
                                   QWidget* parent = nullptr);

    // The link as the client-portal address normalises it; empty when there is none.
    QString depositPaymentUrl() const { return url_; }
    bool hasUrl() const { return !url_.isEmpty(); }
    bool isSideBySide() const;
    QPushButton* copyButton() const { return copy_; }
    QPushButton* openButton() const { return open_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString quoteId_;
    QString url_;
    QBoxLayout* layout_;
    QPushButton* copy_;
    QPushButton* open_;
};

}  // namespace hm
