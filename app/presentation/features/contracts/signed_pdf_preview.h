#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class QStackedLayout;

namespace hm {

class PdfPages;
class PdfPagesView;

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
    // Null until the document is shown.
    const PdfPages* pages() const { return pages_.get(); }

private:
    QCoro::Task<void> loadSignedPdf(state::ProviderContainer& container, QString contractId);
    void showFailure(const QString& text);

    QStackedLayout* stack_;
    std::unique_ptr<PdfPages> pages_;
    PdfPagesView* view_ = nullptr;
    bool loading_ = true;
    QString error_;
};

}  // namespace hm
