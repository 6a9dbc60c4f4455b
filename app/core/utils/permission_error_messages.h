#pragma once

#include <QString>
#include <QVector>
#include <exception>
#include <optional>
#include <utility>

#include "core/utils/core_texts.h"

namespace hm {

// Sentences for refused actions that name the missing permission or whom to ask, instead of a bare
// "forbidden" or a permission key.
namespace permission_errors {

// The team permission catalogue flattened to (key, label) pairs, group by group, in catalogue order.
using PermissionLabels = QVector<std::pair<QString, QString>>;

// The missing-permission sentence for a known key, else the two-sentence "ask your administrator" text.
QString permissionDeniedUserMessage(const CoreTexts& texts, const std::optional<QString>& key,
                                    const PermissionLabels& catalogue);
// The catalogue's label of the key, or the key itself when the catalogue has no such permission.
QString permissionLabelForKey(const QString& key, const PermissionLabels& catalogue);
// The backend's own sentence when it says something specific, else the generic access-denied text.
QString forbiddenUserMessage(const QString& message, const CoreTexts& texts);
bool isGenericForbiddenMessage(const QString& message, const CoreTexts& texts);

// The sentence to show for any caught failure of a backend call: a refused permission names what is
// missing, a refusal explains itself or says access is denied, another AppException (also one mapped from
// a transport failure) shows its message, and anything else gives the generic "an error occurred".
QString apiErrorUserMessage(const std::exception_ptr& error, const CoreTexts& texts,
                            const PermissionLabels& catalogue);

}  // namespace permission_errors
}  // namespace hm
