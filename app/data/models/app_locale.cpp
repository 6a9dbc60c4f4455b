#include "data/models/app_locale.h"

namespace hm {
namespace {

struct LocaleRow {
    const char* displayName;
    const char* flag;
};

constexpr LocaleRow kLocaleRows[] = {
    {"Português (Brasil)", "\U0001F1E7\U0001F1F7"},
    {"English (US)", "\U0001F1FA\U0001F1F8"},
    {"Español", "\U0001F1EA\U0001F1F8"},
    {"Italiano", "\U0001F1EE\U0001F1F9"},
};

}  // namespace

QString AppLocaleInfo::displayName(AppLocale locale) {
    return QString::fromUtf8(kLocaleRows[static_cast<int>(locale)].displayName);
}

QString AppLocaleInfo::flag(AppLocale locale) {
    return QString::fromUtf8(kLocaleRows[static_cast<int>(locale)].flag);
}

}  // namespace hm
