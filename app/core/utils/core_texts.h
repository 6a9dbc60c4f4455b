#pragma once

#include <QString>

namespace hm {

// The few texts core code shows. They live in the application's text catalogue (AppLocalizations), which the
// core library cannot link, so callers hand the catalogue in through CoreTextsOf.
class CoreTexts {
public:
    virtual ~CoreTexts() = default;

    virtual QString errorOccurred() const = 0;
    virtual QString accessForbidden() const = 0;
    virtual QString accessDeniedMessage() const = 0;
    virtual QString permissionDeniedMessage() const = 0;
    virtual QString accessDeniedHint() const = 0;
    virtual QString permissionDeniedRequiredMessage(const QString& label) const = 0;
    virtual QString pleaseEnterValidEmail() const = 0;
    virtual QString pleaseEnterEmail() const = 0;
};

// Any text source with these getters, e.g. `Validators::email(CoreTextsOf(AppLocalizations::of()))`.
template <class Texts>
class CoreTextsOf final : public CoreTexts {
public:
    explicit CoreTextsOf(const Texts& texts) : texts_(texts) {}

    QString errorOccurred() const override { return texts_.errorOccurred(); }
    QString accessForbidden() const override { return texts_.accessForbidden(); }
    QString accessDeniedMessage() const override { return texts_.accessDeniedMessage(); }
    QString permissionDeniedMessage() const override { return texts_.permissionDeniedMessage(); }
    QString accessDeniedHint() const override { return texts_.accessDeniedHint(); }
    QString permissionDeniedRequiredMessage(const QString& label) const override {
        return texts_.permissionDeniedRequiredMessage(label);
    }
    QString pleaseEnterValidEmail() const override { return texts_.pleaseEnterValidEmail(); }
    QString pleaseEnterEmail() const override { return texts_.pleaseEnterEmail(); }

private:
    const Texts& texts_;
};

}  // namespace hm
