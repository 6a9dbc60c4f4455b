#include <gtest/gtest.h>

#include "data/models/user_type_names.h"

namespace hm {
namespace {

TEST(UserTypeNamesTest, LanguageByLocalePrefix) {
    const QList<QPair<QString, QString>> professional = {{"es-ES", "Subcontratista"},
                                                         {"pt", "Subempreiteiro"},
                                                         {"en-US", "Sub"},
                                                         {"it-IT", "Sub"},
                                                         {"", "Sub"}};
    for (const auto& [code, name] : professional)
        EXPECT_EQ(userTypeLocalizedName(UserType::professional, code), name);
    EXPECT_EQ(userTypeLocalizedName(UserType::homeowner, QStringLiteral("pt-BR")),
              QStringLiteral("Proprietário"));
    EXPECT_EQ(userTypeLocalizedName(UserType::fabricator, QStringLiteral("en")),
              QStringLiteral("Contractor"));
}

}  // namespace
}  // namespace hm
