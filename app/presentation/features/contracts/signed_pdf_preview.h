#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class QPdfDocument;
class QPdfView;
class QBuffer;
class QStackedLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The signed PDF of a contract, downloaded once when the view is made and shown page after page. A failed
// download shows its error text in place of the document; reopening the page tries again.
class SignedPdfPreview : public QWidget {
    Q_OBJECT
public:
    SignedPdfPreview(state::ProviderContainer& container, QString contractId, QWidget* parent = nullptr);
    ~SignedPdfPreview() override;

    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    QPdfDocument* document() const { return document_; }

private:
    QCoro::Task<void> loadSignedPdf(state::ProviderContainer& container, QString contractId);

    QStackedLayout* stack_;
    QBuffer* buffer_;
    QPdfDocument* document_;
    QPdfView* view_;
    bool loading_ = true;
    QString error_;
};

}  // namespace hm
