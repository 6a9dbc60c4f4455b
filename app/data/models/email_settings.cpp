#include "data/models/email_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

SocialLinks SocialLinks::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("facebook"), r.optText("instagram"), r.optText("linkedin"), r.optText("twitter")};
}

Json SocialLinks::toJson() const {
    return JsonWriter()
        .put("facebook", facebook)
        .put("instagram", instagram)
        .put("linkedin", linkedin)
        .put("twitter", twitter)
        .take();
}

EmailSettings EmailSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    EmailSettings s;
    s.headerLogoUrl = r.optText("header_logo_url");
    s.headerLogoSize = r.truncIntOr("header_logo_size", s.headerLogoSize);
    s.headerBackgroundColor = r.textOr("header_background_color", s.headerBackgroundColor);
    s.headerTextColor = r.textOr("header_text_color", s.headerTextColor);
    s.footerCompanyName = r.optText("footer_company_name");
    s.footerAddress = r.optText("footer_address");
    s.footerPhone = r.optText("footer_phone");
    s.footerEmail = r.optText("footer_email");
    s.footerWebsite = r.optText("footer_website");
    s.footerText = r.optText("footer_text");
    s.footerSocialLinks = r.optRecord<SocialLinks>("footer_social_links");
    s.buttonBackgroundColor = r.textOr("button_background_color", s.buttonBackgroundColor);
    s.buttonTextColor = r.textOr("button_text_color", s.buttonTextColor);
    s.customCss = r.optText("custom_css");
    s.sendFromMailbox = r.flag("send_from_mailbox", false);
    s.defaultMailAccountId = r.optText("default_mail_account_id");
    s.forceOwnMailbox = r.flag("force_own_mailbox", false);
    s.mailRouting = r.textMap("mail_routing");
    s.replyToMode = r.textOr("reply_to_mode", s.replyToMode);
    s.replyToEmail = r.optText("reply_to_email");
    s.replyToRouting = r.textMap("reply_to_routing");
    return s;
}

Json EmailSettings::toJson() const {
    return JsonWriter()
        .put("header_logo_url", headerLogoUrl)
        .put("header_logo_size", headerLogoSize)
        .put("header_background_color", headerBackgroundColor)
        .put("header_text_color", headerTextColor)
        .put("footer_company_name", footerCompanyName)
        .put("footer_address", footerAddress)
        .put("footer_phone", footerPhone)
        .put("footer_email", footerEmail)
        .put("footer_website", footerWebsite)
        .put("footer_text", footerText)
        .put("footer_social_links", footerSocialLinks)
        .put("button_background_color", buttonBackgroundColor)
        .put("button_text_color", buttonTextColor)
        .put("custom_css", customCss)
        .put("send_from_mailbox", sendFromMailbox)
        .put("default_mail_account_id", defaultMailAccountId)
        .put("force_own_mailbox", forceOwnMailbox)
        .put("mail_routing", mailRouting)
        .put("reply_to_mode", replyToMode)
        .put("reply_to_email", replyToEmail)
        .put("reply_to_routing", replyToRouting)
        .take();
}

SmtpSettings SmtpSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    SmtpSettings s;
    s.configured = r.flag("configured", false);
    s.host = r.optText("host");
    s.port = r.truncIntOr("port", s.port);
    s.encryption = r.textOr("encryption", s.encryption);
    s.username = r.optText("username");
    s.fromEmail = r.optText("from_email");
    s.fromName = r.optText("from_name");
    return s;
}

Json SmtpSettings::toJson() const {
    return JsonWriter()
        .put("configured", configured)
        .put("host", host)
        .put("port", port)
        .put("encryption", encryption)
        .put("username", username)
        .put("from_email", fromEmail)
        .put("from_name", fromName)
        .take();
}

EmailSettingsResponse EmailSettingsResponse::fromJson(const Json& json) {
    const JsonReader r(json);
    EmailSettingsResponse s;
    s.settings = r.record<EmailSettings>("settings");
    s.defaults = r.record<EmailSettings>("defaults");
    s.hasCustomSettings = r.flag("has_custom_settings", false);
    s.availableVariables = r.textMap("available_variables");
    s.emailLogoUrl = r.optText("email_logo_url");
    s.smtp = r.optRecord<SmtpSettings>("smtp");
    return s;
}

Json EmailSettingsResponse::toJson() const {
    return JsonWriter()
        .put("settings", settings)
        .put("defaults", defaults)
        .put("has_custom_settings", hasCustomSettings)
        .put("available_variables", availableVariables)
        .put("email_logo_url", emailLogoUrl)
        .put("smtp", smtp)
        .take();
}

}  // namespace hm
