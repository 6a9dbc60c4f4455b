#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <memory>

class QScrollArea;

namespace hm {

class PdfPages;
class PdfPagesView;

// How the preview lays out its pages for the available width and zoom.
struct PdfPreviewLayout {
    int contentWidth = 0;
    int pageMaxWidth = 0;
    int sideMargin = 0;
    bool scrollsHorizontally = false;

    static PdfPreviewLayout compute(int availableWidth, double zoom);
};

// A full-window preview of a finished PDF with zoom, print and share. It shows the bytes it is given and
// never changes them. Print and share go through the handlers the caller passes (the platform's
// printing and sharing services); a failure is shown and leaves the dialog as it was.
class PdfPreviewDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 4.0;
    static constexpr double kZoomStep = 0.25;

    struct Handlers {
        // Each throws (or returns false) on failure; absent: the button is not offered.
        std::function<void(const QByteArray& bytes, const QString& jobName)> print;
        std::function<void(const QByteArray& bytes, const QString& fileName)> share;
    };

    PdfPreviewDialog(QByteArray bytes, QString fileName, Handlers handlers = {}, QWidget* parent = nullptr);
    ~PdfPreviewDialog() override;

    double zoom() const { return zoom_; }
    int rebuildCount() const { return rebuilds_; }
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void print();
    void share();

    // Null when the PDF viewer is missing; the dialog then says so in place of the pages.
    const PdfPages* pages() const { return pages_.get(); }
    QWidget* pageView() const;
    PdfPreviewLayout currentLayout() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setZoom(double zoom);
    void rebuildView();
    void fitPages();
    void runHandler(const std::function<void(const QByteArray&, const QString&)>& handler, bool logFailure);

    QByteArray bytes_;
    QString fileName_;
    Handlers handlers_;
    double zoom_ = 1.0;
    int rebuilds_ = 0;
    std::unique_ptr<PdfPages> pages_;
    QScrollArea* scroller_;
    PdfPagesView* view_ = nullptr;
};

// Hands the result over first (`beforeShow`), lets the caller's screen settle for two event-loop turns,
// then shows the preview over the window of `context` when that is still there; completes when it closes.
QCoro::Task<void> showPdfPreviewDialog(QWidget* context, QString fileName, std::function<void()> beforeShow,
                                       QByteArray bytes, PdfPreviewDialog::Handlers handlers = {});

}  // namespace hm
