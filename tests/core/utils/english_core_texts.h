#pragma once

#include "core/utils/core_texts.h"

namespace hm::test {

// The English catalogue texts that core code shows; core tests cannot link the catalogue itself.
class EnglishCoreTexts final : public CoreTexts {
public:
    QString errorOccurred() const override { return QStringLiteral("An error occurred"); }
    QString accessForbidden() const override { return QStringLiteral("Access forbidden"); }
    QString accessDeniedMessage() const override {
        return QStringLiteral("You don't have permission to access this resource.");
    }
    QString permissionDeniedMessage() const override {
        return QStringLiteral(
            "You don't have permission to access this resource. Ask your company administrator for access.");
    }
    QString accessDeniedHint() const override {
        return QStringLiteral(
            "If you believe you should have access, ask your admin to update your permissions.");
    }
    QString permissionDeniedRequiredMessage(const QString& label) const override {
        return QStringLiteral(
                   "Missing permission: \"%1\". Ask your company administrator to enable it under Settings → "
                   "Team.")
            .arg(label);
    }
    QString pleaseEnterValidEmail() const override { return QStringLiteral("Please enter a valid email"); }
    QString pleaseEnterEmail() const override { return QStringLiteral("Please enter your email"); }
};

}  // namespace hm::test
