#pragma once

#include <QString>
#include <QStringList>

namespace hm {

struct AccountTypeItem;

// The seven account types every company has, in the order the pickers offer them.
QStringList builtInAccountTypeSlugs();

// The text of a stored account type: the built-in label for the seven built-in slugs, else the slug as
// stored (a company-defined type or an unknown value shows what the account carries).
QString accountTypeLabel(const QString& slug);

// The text of an entry of the company's type list: built-in entries by their slug, company-defined ones
// by their own name.
QString accountTypeItemLabel(const AccountTypeItem& type);

}  // namespace hm
