#include "presentation/common/forms/phone_countries.h"

#include <unicode/locid.h>

#include <algorithm>

#include "core/utils/icu_text.h"

namespace hm {
namespace {

// ISO code and calling code of every country the picker offers.
constexpr const char* kDialCodes =
    "AF93 AL355 DZ213 AS1 AD376 AO244 AI1 AG1 AR54 AM374 AW297 AU61 AT43 AZ994 BS1 BH973 BD880 BB1 BY375 "
    "BE32 BZ501 BJ229 BM1 BT975 BO591 BA387 BW267 BR55 IO246 VG1 BN673 BG359 BF226 BI257 KH855 CM237 CA1 "
    "CV238 KY1 CF236 TD235 CL56 CN86 CX61 CC61 CO57 KM269 CK682 CR506 HR385 CU53 CW599 CY357 CZ420 CD243 "
    "DK45 DJ253 DM1 DO1 TL670 EC593 EG20 SV503 GQ240 ER291 EE372 SZ268 ET251 FK500 FO298 FJ679 FI358 FR33 "
    "GF594 PF689 GA241 GM220 GE995 DE49 GH233 GI350 GR30 GL299 GD1 GP590 GU1 GT502 GG44 GN224 GW245 GY592 "
    "HT509 HN504 HK852 HU36 IS354 IN91 ID62 IR98 IQ964 IE353 IM44 IL972 IT39 CI225 JM1 JP81 JE44 JO962 KZ7 "
    "KE254 KI686 XK383 KW965 KG996 LA856 LV371 LB961 LS266 LR231 LY218 LI423 LT370 LU352 MO853 MG261 MW265 "
    "MY60 MV960 ML223 MT356 MH692 MQ596 MR222 MU230 YT262 MX52 FM691 MD373 MC377 MN976 ME382 MS1 MA212 "
    "MZ258 MM95 NA264 NR674 NP977 NL31 NC687 NZ64 NI505 NE227 NG234 NU683 NF672 KP850 MK389 MP1 NO47 OM968 "
    "PK92 PW680 PS970 PA507 PG675 PY595 PE51 PH63 PN64 PL48 PT351 PR1 QA974 CG242 RE262 RO40 RU7 RW250 "
    "BL590 SH290 KN1 LC1 MF590 PM508 VC1 WS685 SM378 ST239 SA966 SN221 RS381 SC248 SL232 SG65 SX1 SK421 "
    "SI386 SB677 SO252 ZA27 KR82 SS211 ES34 LK94 SD249 SR597 SJ47 SE46 CH41 SY963 TW886 TJ992 TZ255 TH66 "
    "TG228 TK690 TO676 TT1 TN216 TR90 TM993 TC1 TV688 VI1 UG256 UA380 AE971 GB44 US1 UY598 UZ998 VU678 "
    "VA39 VE58 VN84 WF681 EH212 YE967 ZM260 ZW263 AX358 BQ599";

// The callers' home markets, preferred over the alphabetical rule for shared codes.
const QList<std::pair<QString, QString>>& preferredCodes() {
    static const QList<std::pair<QString, QString>> codes{
        {"1", "US"},  {"44", "GB"}, {"55", "BR"}, {"351", "PT"}, {"34", "ES"}, {"33", "FR"},
        {"49", "DE"}, {"39", "IT"}, {"52", "MX"}, {"54", "AR"},  {"56", "CL"}, {"57", "CO"}};
    return codes;
}

QString regionName(const QString& iso, const char* language) {
    icu::UnicodeString name;
    icu::Locale(nullptr, iso.toLatin1().constData()).getDisplayCountry(icu::Locale(language), name);
    return icu_text::fromIcu(name);
}

QList<PhoneCountry> buildCatalogue() {
    QList<PhoneCountry> list;
    for (const QString& entry : QString::fromLatin1(kDialCodes).split(u' ', Qt::SkipEmptyParts)) {
        PhoneCountry country;
        country.isoCode = entry.left(2);
        country.dialCode = entry.mid(2);
        country.englishName = regionName(country.isoCode, "en");
        for (const char* language : {"pt", "es", "it", "fr", "de"}) {
            const QString name = regionName(country.isoCode, language);
            if (name != country.englishName && !country.names.contains(name)) country.names << name;
        }
        list << country;
    }
    std::sort(list.begin(), list.end(), [](const PhoneCountry& a, const PhoneCountry& b) {
        return QString::localeAwareCompare(a.englishName, b.englishName) < 0;
    });
    return list;
}

}  // namespace

const QList<PhoneCountry>& PhoneCountries::all() {
    static const QList<PhoneCountry> catalogue = buildCatalogue();
    return catalogue;
}

std::optional<PhoneCountry> PhoneCountries::byIso(const QString& isoCode) {
    for (const PhoneCountry& c : all())
        if (c.isoCode == isoCode) return c;
    return std::nullopt;
}

std::optional<DialMatch> PhoneCountries::countryForDialDigits(const QString& digits) {
    for (int length = 3; length >= 1; --length) {
        if (length >= digits.size()) continue;
        const QString prefix = digits.left(length);
        for (const auto& [code, iso] : preferredCodes())
            if (code == prefix) return DialMatch{*byIso(iso), length};
        for (const PhoneCountry& c : all())
            if (c.dialCode == prefix) return DialMatch{c, length};
    }
    return std::nullopt;
}

std::optional<QString> PhoneCountries::isoCountryCode(const QString& text) {
    const QString wanted = text.trimmed().toLower();
    if (wanted.isEmpty()) return std::nullopt;
    for (const PhoneCountry& c : all()) {
        if (c.isoCode.toLower() == wanted || c.englishName.toLower() == wanted) return c.isoCode;
        for (const QString& name : c.names)
            if (name.toLower() == wanted) return c.isoCode;
    }
    return std::nullopt;
}

QString PhoneCountries::flag(const QString& isoCode) {
    QString out;
    for (QChar c : isoCode.toUpper()) {
        const char32_t indicator = 0x1F1E6 + (c.unicode() - u'A');
        out += QString::fromUcs4(&indicator, 1);
    }
    return out;
}

}  // namespace hm
