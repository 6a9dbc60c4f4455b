#include "presentation/features/client_sections/address_type.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_glyphs.h"

namespace hm {

QString addressTypeLabel(const QString& type) {
    if (type == u"primary") return uiText(&AppLocalizations::primaryAddress, "Primary Address");
    if (type == u"billing") return uiText(&AppLocalizations::billingAddress, "Billing Address");
    if (type == u"shipping") return uiText(&AppLocalizations::shippingAddress, "Shipping Address");
    if (type == u"job_site") return uiText(&AppLocalizations::jobSiteAddress, "Job Site Address");
    return uiText(&AppLocalizations::otherAddress, "Other Address");
}

char16_t addressTypeIcon(const QString& type) {
    if (type == u"primary") return Glyph::home;
    if (type == u"billing") return Glyph::receipt;
    if (type == u"shipping") return SectionGlyph::localShipping;
    if (type == u"job_site") return Glyph::construction;
    return Glyph::locationOn;
}

}  // namespace hm
