#pragma once

#include <QString>
#include <optional>

#include "presentation/common/pdf/pdf_block.h"
#include "presentation/common/pdf/pdf_blocks.h"

namespace hm {

struct QuotePdfContext;

// The header and footer of every page of a quote or invoice document: logo, company block, the document's
// information box, and the footer with the company's address, contacts, product link and page number.
class QuotePdfFrame {
public:
    explicit QuotePdfFrame(const QuotePdfContext& context) : context_(context) {}

    pdf::BlockPtr header(const std::optional<QString>& versionTag) const;
    // `page` counts from 0 in the whole document; `firstPage` is the number of pages before the run and
    // `runPages` the run's own page count (none: the document's `documentPages`).
    pdf::BlockPtr footer(int page, int documentPages, int firstPage, std::optional<int> runPages) const;

    pdf::BlockPtr logoBlock() const;
    pdf::BlockPtr companyInfo(pdf::CrossAlign align = pdf::CrossAlign::start) const;
    pdf::BlockPtr infoBox(const std::optional<QString>& versionTag) const;
    // The company's address in up to three lines; empty without a company.
    QString fullAddress() const;
    // The "Made with" link's address, or none when the company shows no badge.
    std::optional<QString> productLink() const;

private:
    const QuotePdfContext& context_;
};

}  // namespace hm
