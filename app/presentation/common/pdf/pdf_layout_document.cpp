#include "presentation/common/pdf/pdf_layout_document.h"

#include <QBuffer>
#include <QCoro/QCoroTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <chrono>

namespace hm::pdf {
namespace {

constexpr double kFitSlack = 0.01;
// Measured in points: the writer's resolution is one dot per point.
constexpr int kPointsPerInch = 72;
// Below this a page has no room for content between its header and footer; the content then uses the
// whole page height instead of failing.
constexpr double kMinContentHeight = 24;

}  // namespace

struct PdfLayoutDocument::Painting {
    QPainter painter;
    bool begun = false;
};

PdfLayoutDocument::PdfLayoutDocument(PdfTheme theme)
    : theme_(std::move(theme)), buffer_(std::make_unique<QBuffer>()) {
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(kPointsPerInch);
    writer_->setCreator(QStringLiteral("Hollowmere"));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    env_.theme = &theme_;
    env_.device = writer_.get();
}

PdfLayoutDocument::~PdfLayoutDocument() {
    if (painting_ && painting_->painter.isActive()) painting_->painter.end();
}

int PdfLayoutDocument::pageCount() const {
    return static_cast<int>(pages_.size());
}

int PdfLayoutDocument::addRun(PageRun runIn) {
    runs_.push_back(std::make_unique<PageRun>(std::move(runIn)));
    const PageRun& run = *runs_.back();
    const double width = std::max(1.0, run.pageSize.width() - run.margins.horizontal());
    const int first = pageCount();
    double headerHeight = 0;
    if (run.header)
        if (BlockPtr header = run.header()) headerHeight = header->measure(env_, width).height();
    double footerHeight = 0;
    if (run.footer)
        if (BlockPtr footer = run.footer(first, first + 1))
            footerHeight = footer->measure(env_, width).height();
    double room = run.pageSize.height() - run.margins.vertical() - headerHeight - footerHeight;
    if (room < kMinContentHeight)
        room = std::max(kMinContentHeight, run.pageSize.height() - run.margins.vertical());
    const double contentTop = run.margins.top + headerHeight;

    auto newPage = [&] { pages_.push_back(Page{&run, {}}); };
    auto place = [&](const BlockPtr& block, const QSizeF& size, double y, double sliceTop,
                     double sliceHeight) {
        const double blockWidth = block->fillsWidth() ? width : std::min(size.width(), width);
        pages_.back().placements.push_back(
            Placement{block, QRectF(run.margins.left, contentTop + y - sliceTop, blockWidth, size.height()),
                      sliceTop, sliceHeight});
    };

    newPage();
    double y = 0;
    for (const BlockPtr& block : run.blocks) {
        if (!block) continue;
        const QSizeF size = block->measure(env_, width);
        const double height = size.height();
        if (height <= room - y + kFitSlack) {
            place(block, size, y, 0, height);
            y += height;
            continue;
        }
        if (height <= room + kFitSlack) {
            newPage();
            place(block, size, 0, 0, height);
            y = height;
            continue;
        }
        // Taller than a page: it continues on the following pages, cut where its content allows.
        std::vector<double> breaks;
        block->collectBreaks(env_, block->fillsWidth() ? width : std::min(size.width(), width), 0, breaks);
        std::sort(breaks.begin(), breaks.end());
        double offset = 0;
        while (offset < height - kFitSlack) {
            const double space = room - y;
            double end = 0;
            if (height - offset <= space + kFitSlack) {
                end = height;
            } else {
                for (double at : breaks)
                    if (at > offset + kFitSlack && at <= offset + space + kFitSlack) end = at;
                if (end <= offset) {
                    if (y > 0) {
                        newPage();
                        y = 0;
                        continue;
                    }
                    end = offset + space;
                }
            }
            place(block, size, y, offset, end - offset);
            y += end - offset;
            offset = end;
            if (offset < height - kFitSlack) {
                newPage();
                y = 0;
            }
        }
    }
    return pageCount() - first;
}

void PdfLayoutDocument::beginPainting() {
    painting_ = std::make_unique<Painting>();
    if (pages_.empty()) pages_.push_back(Page{nullptr, {}});
    const QSizeF size = pages_.front().run ? pages_.front().run->pageSize : kA4Points;
    writer_->setPageSize(QPageSize(size, QPageSize::Point));
    painting_->begun = painting_->painter.begin(writer_.get());
    if (!painting_->begun) throw std::runtime_error("the PDF writer could not start");
}

void PdfLayoutDocument::paintPage(int index) {
    QPainter& painter = painting_->painter;
    const Page& page = pages_[static_cast<size_t>(index)];
    if (index > 0) {
        const QSizeF size = page.run ? page.run->pageSize : kA4Points;
        writer_->setPageSize(QPageSize(size, QPageSize::Point));
        if (!writer_->newPage()) throw std::runtime_error("the PDF writer could not add a page");
    }
    if (!page.run) return;
    const PageRun& run = *page.run;
    const double width = std::max(1.0, run.pageSize.width() - run.margins.horizontal());
    painter.setRenderHint(QPainter::Antialiasing);
    if (run.header) {
        if (BlockPtr header = run.header()) {
            const QSizeF size = header->measure(env_, width);
            header->paint(painter, env_, QRectF(run.margins.left, run.margins.top, width, size.height()));
        }
    }
    for (const Placement& placement : page.placements) {
        const bool cut = placement.sliceHeight < placement.rect.height() - kFitSlack;
        painter.save();
        if (cut) {
            painter.setClipRect(QRectF(placement.rect.left() - 2, placement.rect.top() + placement.sliceTop,
                                       placement.rect.width() + 4, placement.sliceHeight));
        }
        placement.block->paint(painter, env_, placement.rect);
        painter.restore();
    }
    if (run.footer) {
        if (BlockPtr footer = run.footer(index, pageCount())) {
            const QSizeF size = footer->measure(env_, width);
            const double top = run.pageSize.height() - run.margins.bottom - size.height();
            footer->paint(painter, env_, QRectF(run.margins.left, top, width, size.height()));
        }
    }
}

QByteArray PdfLayoutDocument::finish() {
    painting_->painter.end();
    buffer_->close();
    return buffer_->data();
}

QCoro::Task<QByteArray> PdfLayoutDocument::save() {
    beginPainting();
    for (int i = 0; i < pageCount(); ++i) {
        paintPage(i);
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    }
    co_return finish();
}

QByteArray PdfLayoutDocument::saveNow() {
    beginPainting();
    for (int i = 0; i < pageCount(); ++i) paintPage(i);
    return finish();
}

}  // namespace hm::pdf
