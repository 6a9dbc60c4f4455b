#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace hm::l10n {

// The literals of one catalogue file: three parallel arrays indexed by the same row number.
struct TextTable {
    const QStringView* english;
    const QStringView* portuguese;
    const QStringView* spanish;
};

// Wraps a stored literal without copying it.
inline QString literal(QStringView text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), text.size());
}

// Replaces each {n} with the n-th argument (counted from 1) in a single pass, so an argument that itself
// contains "{2}" is inserted as it is. A marker without an argument stays in the text.
QString fillArguments(QStringView pattern, std::initializer_list<QString> arguments);

}  // namespace hm::l10n
