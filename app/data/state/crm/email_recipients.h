#pragma once

#include <QList>
#include <QString>

#include "data/json/json_fwd.h"

namespace hm {

// The address rule of the e-mail dialogs' recipient and copy fields, tested on the trimmed text: one
// address, no blanks, one "@" and a dot after it. Several addresses in one text fail.
bool isRecipientAddress(const QString& text);

// The contacts of an e-mail preview answer ("contacts") that can receive mail: maps with a non-empty
// "email" text, in their order. A missing answer or list gives none.
QList<Json> recipientContactsFrom(const Json* preview);

}  // namespace hm
