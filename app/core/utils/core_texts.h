#pragma once

#include <QString>

namespace hm {

// The user-visible texts the core utilities and the note views need, with the getter names of the
// application's text catalogue so callers can move to it unchanged. Language: exactly "pt" -> Portuguese,
// exactly "es" -> Spanish, else English.
class CoreTexts {
public:
    explicit CoreTexts(QString languageCode) : languageCode_(std::move(languageCode)) {}

    bool isPortuguese() const { return languageCode_ == u"pt"; }
    bool isSpanish() const { return languageCode_ == u"es"; }

    QString weightBold() const;
    QString italicText() const;
    QString selectTextToFormat() const;
    QString colorYellow() const;
    QString colorGreen() const;
    QString colorBlue() const;
    QString colorPink() const;
    QString colorRed() const;
    QString colorPurple() const;

    QString errorOccurred() const;
    QString accessForbidden() const;
    QString accessDeniedMessage() const;
    QString permissionDeniedMessage() const;
    QString accessDeniedHint() const;
    QString permissionDeniedRequiredMessage(const QString& label) const;

    QString pleaseEnterValidEmail() const;
    QString pleaseEnterEmail() const;

private:
    QString pick(const char* english, const char* portuguese, const char* spanish) const;

    QString languageCode_;
};

}  // namespace hm
