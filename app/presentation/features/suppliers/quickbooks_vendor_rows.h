#pragma once

#include <QList>

#include "data/json/json_fwd.h"

class QWidget;

namespace hm {

// The vendor rows of a QuickBooks browse answer (its "data" list); a missing list reads as none.
QList<Json> quickBooksVendorRows(const Json& answer);

// One vendor as the vendor pickers list it: the name (else the company), the e-mail under it and "#" with
// the vendor id at the end. With `showLinkedWarning`, a vendor already linked to a supplier says to which.
QWidget* quickBooksVendorRowView(const Json& vendor, bool showLinkedWarning, QWidget* context);

}  // namespace hm
