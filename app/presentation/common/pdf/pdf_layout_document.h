#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

#include "presentation/common/pdf/pdf_block.h"
#include "presentation/common/pdf/pdf_fonts.h"

class QBuffer;
class QPdfWriter;

namespace hm::pdf {

// Page sizes in points.
inline constexpr QSizeF kA4Points{595.28, 841.89};
inline constexpr QSizeF kLetterPoints{612, 792};

// One flowing run of pages: every page of the run has the same size, margins, header and footer, and the
// run's blocks flow from page to page, breaking only between top-level blocks. A block taller than a whole
// page continues on the next page, cut between its lines or rows where it can be.
struct PageRun {
    QSizeF pageSize = kA4Points;
    Edges margins = Edges::all(40);
    // The header of one page; none for no header.
    std::function<BlockPtr()> header;
    // The footer of the page at `pageIndex` (0-based, in the whole document) of a document of `pageCount`
    // pages. Footers are made when the document is painted, once its page count is known.
    std::function<BlockPtr(int pageIndex, int pageCount)> footer;
    std::vector<BlockPtr> blocks;
};

// A PDF document laid out from blocks: measured first, painted when saved. Sizes are points.
class PdfLayoutDocument {
public:
    explicit PdfLayoutDocument(PdfTheme theme);
    ~PdfLayoutDocument();
    PdfLayoutDocument(const PdfLayoutDocument&) = delete;
    PdfLayoutDocument& operator=(const PdfLayoutDocument&) = delete;

    // Lays the run out at once after the pages already there; answers the number of pages it took.
    int addRun(PageRun run);
    int pageCount() const;

    // Paints every page and answers the file. Yields to the event loop between pages, so that a progress
    // indicator keeps moving while a long document is written. A document can be saved once.
    QCoro::Task<QByteArray> save();
    // The same without yielding, for callers outside an event loop (benchmarks, tools).
    QByteArray saveNow();

    const LayoutEnv& env() const { return env_; }

private:
    struct Placement {
        BlockPtr block;
        QRectF rect;          // where the whole block would stand on its page
        double sliceTop = 0;  // the part of the block on this page: from sliceTop, sliceHeight high
        double sliceHeight = 0;
    };
    struct Page {
        const PageRun* run = nullptr;
        std::vector<Placement> placements;
    };

    void beginPainting();
    void paintPage(int index);
    QByteArray finish();

    PdfTheme theme_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    LayoutEnv env_;
    std::vector<std::unique_ptr<PageRun>> runs_;
    std::vector<Page> pages_;
    struct Painting;
    std::unique_ptr<Painting> painting_;
};

}  // namespace hm::pdf
