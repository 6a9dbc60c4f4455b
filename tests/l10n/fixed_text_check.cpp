#include "fixed_text_check.h"

#include <gtest/gtest.h>

namespace hm::l10n_test {

void expectFixedTexts(std::span<const FixedText> rows) {
    const auto en = AppLocalizations::forLanguageTag(QStringLiteral("en-US"));
    const auto pt = AppLocalizations::forLanguageTag(QStringLiteral("pt-BR"));
    const auto es = AppLocalizations::forLanguageTag(QStringLiteral("es-ES"));
    const auto fr = AppLocalizations::forLanguageTag(QStringLiteral("fr-FR"));
    for (const FixedText& row : rows) {
        const QString english = QString::fromUtf16(row.english);
        EXPECT_EQ((en.*row.getter)(), english);
        EXPECT_EQ((pt.*row.getter)(), QString::fromUtf16(row.portuguese)) << english.toStdString();
        EXPECT_EQ((es.*row.getter)(), QString::fromUtf16(row.spanish)) << english.toStdString();
        EXPECT_EQ((fr.*row.getter)(), english);
    }
}

}  // namespace hm::l10n_test
