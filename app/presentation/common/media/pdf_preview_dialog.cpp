#include "presentation/common/media/pdf_preview_dialog.h"

#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/log/debug_console.h"
#include "core/state/error_text.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/modules/heavy_module_texts.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/modules/pdf_pages.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kShare = 0xe80d;      // share
constexpr char16_t kFitScreen = 0xea10;  // fit_screen

QToolButton* barButton(char16_t glyph, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(glyphIcon(glyph, 22, hmColors(parent)[u"ink"]));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 8px; }"));
    return button;
}

}  // namespace

PdfPreviewLayout PdfPreviewLayout::compute(int availableWidth, double zoom) {
    PdfPreviewLayout layout;
    if (availableWidth <= 0) return layout;
    const bool zoomed = zoom > 1.0;
    layout.contentWidth = zoomed ? qRound(availableWidth * zoom + 16) : availableWidth;
    layout.pageMaxWidth = qRound(availableWidth * zoom);
    layout.sideMargin = zoomed ? 0 : 8;
    layout.scrollsHorizontally = zoomed;
    return layout;
}

PdfPreviewDialog::PdfPreviewDialog(QByteArray bytes, QString fileName, Handlers handlers, QWidget* parent)
    : QDialog(parent)
    , bytes_(std::move(bytes))
    , fileName_(std::move(fileName))
    , handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("PdfPreviewDialog"));
    setWindowTitle(fileName_);
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PdfPreviewBar"));
    bar->setStyleSheet(QStringLiteral("#PdfPreviewBar { background: %1; border-bottom: 1px solid %2; }")
                           .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"])));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    auto* close = barButton(Glyph::close, texts.close(), bar);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    auto* title = new QLabel(texts.preview(), bar);
    styleLabel(title, TextRole::titleLarge);
    row->addWidget(title, 1);
    auto* out = barButton(Glyph::zoomOut, texts.zoomOut(), bar);
    out->setObjectName(QStringLiteral("PdfZoomOut"));
    connect(out, &QToolButton::clicked, this, &PdfPreviewDialog::zoomOut);
    row->addWidget(out);
    auto* in = barButton(Glyph::zoomIn, texts.zoomIn(), bar);
    in->setObjectName(QStringLiteral("PdfZoomIn"));
    connect(in, &QToolButton::clicked, this, &PdfPreviewDialog::zoomIn);
    row->addWidget(in);
    auto* reset = barButton(kFitScreen, texts.resetZoom(), bar);
    connect(reset, &QToolButton::clicked, this, &PdfPreviewDialog::resetZoom);
    row->addWidget(reset);
    row->addSpacing(8);
    if (handlers_.print) {
        auto* print = barButton(Glyph::print, texts.printing().remove(QStringLiteral("...")), bar);
        connect(print, &QToolButton::clicked, this, &PdfPreviewDialog::print);
        row->addWidget(print);
    }
    if (handlers_.share) {
        auto* share = barButton(kShare, texts.share(), bar);
        connect(share, &QToolButton::clicked, this, &PdfPreviewDialog::share);
        row->addWidget(share);
    }
    column->addWidget(bar);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidgetResizable(false);
    column->addWidget(scroller_, 1);
    const PdfModuleApi* pdf = HeavyModules::pdf();
    if (!pdf) {
        auto* missing = new QLabel(HeavyModuleTexts::missing(texts, HeavyModules::Module::pdf), scroller_);
        missing->setObjectName(QStringLiteral("PdfViewerMissing"));
        missing->setTextFormat(Qt::PlainText);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        missing->setContentsMargins(24, 24, 24, 24);
        styleLabel(missing, TextRole::bodyMedium);
        scroller_->setWidgetResizable(true);
        scroller_->setWidget(missing);
        return;
    }
    pages_.reset(pdf->readPages(bytes_));
    rebuildView();
}

PdfPreviewDialog::~PdfPreviewDialog() {
    // The view draws from the pages: it goes first.
    delete scroller_->takeWidget();
}

QWidget* PdfPreviewDialog::pageView() const {
    return view_ ? view_->widget() : nullptr;
}

PdfPreviewLayout PdfPreviewDialog::currentLayout() const {
    return PdfPreviewLayout::compute(scroller_->viewport()->width(), zoom_);
}

void PdfPreviewDialog::setZoom(double zoom) {
    const double next = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (next == zoom_) return;
    zoom_ = next;
    rebuildView();
}

void PdfPreviewDialog::zoomIn() {
    setZoom(zoom_ + kZoomStep);
}
void PdfPreviewDialog::zoomOut() {
    setZoom(zoom_ - kZoomStep);
}
void PdfPreviewDialog::resetZoom() {
    setZoom(1.0);
}

void PdfPreviewDialog::rebuildView() {
    if (!pages_) return;
    ++rebuilds_;
    const PdfPreviewLayout layout = currentLayout();
    view_ = HeavyModules::pdf()->createView(pages_.get(), {.fitToWidth = false, .pageSpacing = 8}, nullptr);
    QWidget* pageView = view_->widget();
    pageView->setObjectName(QStringLiteral("PdfPageView"));
    pageView->setStyleSheet(QStringLiteral("QPdfView { background: %1; border: none; }")
                                .arg(AppColors::css(hmColors(this)[u"ground"])));
    fitPages();
    scroller_->setHorizontalScrollBarPolicy(layout.scrollsHorizontally ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
    scroller_->setWidget(pageView);  // the previous view is deleted here
}

void PdfPreviewDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (view_) fitPages();
}

void PdfPreviewDialog::fitPages() {
    const PdfPreviewLayout layout = currentLayout();
    view_->setDocumentMargins(QMargins(layout.sideMargin, 8, layout.sideMargin, 8));
    view_->widget()->resize(std::max(layout.contentWidth, 1), std::max(scroller_->viewport()->height(), 1));
    if (pages_->pageCount() == 0) return;
    // Zoom factor 1 shows a page at its printed size on this screen.
    const double pixelsAtOne = pages_->pagePointSize(0).width() * logicalDpiX() / 72.0;
    const double pageWidth = std::max(layout.pageMaxWidth - 2 * layout.sideMargin, 1);
    if (pixelsAtOne > 0) view_->setZoomFactor(pageWidth / pixelsAtOne);
}

void PdfPreviewDialog::runHandler(const std::function<void(const QByteArray&, const QString&)>& handler,
                                  bool logFailure) {
    try {
        handler(bytes_, fileName_);
    } catch (...) {
        const QString message = state::errorMessageOf(std::current_exception());
        if (logFailure) debugPrint(QStringLiteral("Print failed: ") + message);
        SnackBarHelper::showError(this, message);
    }
}

void PdfPreviewDialog::print() {
    if (handlers_.print) runHandler(handlers_.print, true);
}

void PdfPreviewDialog::share() {
    if (handlers_.share) runHandler(handlers_.share, false);
}

QCoro::Task<void> showPdfPreviewDialog(QWidget* context, QString fileName, std::function<void()> beforeShow,
                                       QByteArray bytes, PdfPreviewDialog::Handlers handlers) {
    QPointer<QWidget> guard(context);
    if (beforeShow) beforeShow();
    for (int turn = 0; turn < 2; ++turn) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(0);
        co_await qCoro(&timer, &QTimer::timeout);
    }
    if (!guard) co_return;
    auto* dialog = new PdfPreviewDialog(bytes, fileName, handlers, guard->window());
    co_await runDialog(dialog);
}

}  // namespace hm
