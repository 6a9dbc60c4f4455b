#include "data/models/user_type_names.h"

namespace hm {

QString userTypeLocalizedName(UserType type, const QString& localeCode) {
    const int language = localeCode.startsWith(u"pt") ? 1 : localeCode.startsWith(u"es") ? 2 : 0;
    switch (type) {
        case UserType::fabricator: {
            static const char* const names[] = {"Contractor", "Empreiteiro", "Contratista"};
            return QString::fromUtf8(names[language]);
        }
        case UserType::professional: {
            static const char* const names[] = {"Sub", "Subempreiteiro", "Subcontratista"};
            return QString::fromUtf8(names[language]);
        }
        case UserType::homeowner: {
            static const char* const names[] = {"Homeowner", "Proprietário", "Propietario"};
            return QString::fromUtf8(names[language]);
        }
    }
    return {};
}

}  // namespace hm
