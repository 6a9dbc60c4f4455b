#pragma once

namespace hm {

// The kind of document the quote and invoice PDF builder makes: the invoice screens print an invoice as a
// quote-shaped record of this kind.
enum class PdfDocumentKind { quote, invoice };

}  // namespace hm
