#pragma once

#include <QCoro/QCoroTask>
#include <optional>

#include "data/models/quotes/document_template.h"

class QWidget;

namespace hm {

class AppBottomSheet;

// Lets the user pick one of the fixed starting layouts for a quote or invoice PDF. Completes with the
// picked starter, or none when the sheet is dismissed.
QCoro::Task<std::optional<DocumentTemplate>> showDocumentStarterSheet(
    QWidget* context, DocumentTemplateType docType = DocumentTemplateType::quote);

// The sheet's content: the heading and one row per starter (object names "documentStarter0", ...); a row
// closes `sheet` with its index.
QWidget* buildDocumentStarterList(AppBottomSheet* sheet, const QList<DocumentTemplate>& starters);

}  // namespace hm
