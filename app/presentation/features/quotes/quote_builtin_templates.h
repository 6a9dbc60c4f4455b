#pragma once

#include <QList>

#include "data/models/quotes/quote_template.h"

namespace hm {

class AppLocalizations;

// The eight starting points for common remodel and replacement jobs, in the user's language. Every line
// has quantity 1 and no price.
QList<QuoteTemplate> builtInQuoteTemplates(const AppLocalizations& texts);

// The icon of a template's tile: a bookmark for the company's own, a subject icon for a starting point.
char16_t quoteTemplateGlyph(const QuoteTemplate& chosen);

}  // namespace hm
