#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "presentation/common/pdf/pdf_block.h"
#include "presentation/features/crm/utils/quote_pdf_sections.h"

namespace hm {

struct Quote;
struct QuoteMaterialOption;
struct QuotePdfContext;
struct QuotePdfRun;

// Everything between a page's header and footer, as the ordered top-level blocks of one run. Pages break
// only between these blocks, so what is one block decides how a long document breaks.
class QuotePdfBody {
public:
    explicit QuotePdfBody(const QuotePdfContext& context) : context_(context) {}

    std::vector<pdf::BlockPtr> build(const QuotePdfRun& run);

    pdf::BlockPtr tableRow(const QString& label, const QString& quantity, const QString& unitPrice,
                           const QString& total, bool header = false) const;
    std::vector<pdf::BlockPtr> materialOptionRows(const std::vector<QuoteMaterialOption>& options,
                                                  const Quote& quote, bool spaceFirst) const;

    // Above this estimated height the line list flows block by block instead of sitting in one box.
    static constexpr double kBoxedLinesLimit = 600;

private:
    std::vector<quote_pdf::AreaSectionBlocks> quoteAreaSections(const Quote& quote);
    void placeLines(std::vector<pdf::BlockPtr>& blocks,
                    const std::vector<quote_pdf::AreaSectionBlocks>& areas) const;

    pdf::BlockPtr customHeaderText() const;
    pdf::BlockPtr billToAndJob(const Quote& quote) const;
    void addHolidayBanners(std::vector<pdf::BlockPtr>& blocks) const;
    pdf::BlockPtr titleBar() const;
    pdf::BlockPtr totals(const Quote& quote) const;
    pdf::BlockPtr paymentHistory(const Quote& quote) const;
    pdf::BlockPtr alternativeOptions(const Quote& quote) const;
    pdf::BlockPtr paymentTerms(const Quote& quote) const;
    pdf::BlockPtr notes(const Quote& quote) const;
    pdf::BlockPtr validUntil(const Quote& quote) const;
    pdf::BlockPtr terms() const;
    pdf::BlockPtr signatureLines() const;
    pdf::BlockPtr portalCode() const;
    pdf::BlockPtr closingText() const;

    const QuotePdfContext& context_;
    QSet<QString> optionsPrintedUnderArea_;
};

}  // namespace hm
