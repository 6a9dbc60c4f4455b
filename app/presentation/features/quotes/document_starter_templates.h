#pragma once

#include <QList>
#include <QString>

#include "data/models/quotes/document_template.h"

namespace hm {

class AppLocalizations;

// The three families a PDF layout belongs to; read from the settings' "presetGroup".
enum class PdfPresetGroup { quote, agreement, internal };

// "agreement" and "internal" name their groups; any other value is the estimate group.
PdfPresetGroup pdfPresetGroupOf(const QString& presetGroup);
QString pdfPresetGroupLabel(PdfPresetGroup group, const AppLocalizations& texts);
// The icon of a group: a document for estimates, a handshake for agreements, a briefcase for internal use.
char16_t pdfPresetGroupGlyph(PdfPresetGroup group);

// The fixed starting layouts the application offers beside a company's saved templates: five for quotes,
// three for invoices. They are never stored, so their id is empty; names and titles are in the language of
// `texts` at the time the list is built.
QList<DocumentTemplate> documentStarterTemplates(const AppLocalizations& texts,
                                                 DocumentTemplateType type = DocumentTemplateType::quote);

}  // namespace hm
