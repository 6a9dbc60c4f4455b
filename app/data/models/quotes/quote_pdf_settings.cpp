#include "data/models/quotes/quote_pdf_settings.h"

#include "core/utils/hex_color.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuotePdfSettings QuotePdfSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    QuotePdfSettings s;
    s.primaryColor = r.textOr("primary_color", s.primaryColor);
    s.accentColor = r.textOr("accent_color", s.accentColor);
    s.textColor = r.textOr("text_color", s.textColor);
    s.headerBgColor = r.textOr("header_bg_color", s.headerBgColor);
    s.tableHeaderColor = r.textOr("table_header_color", s.tableHeaderColor);
    s.borderColor = r.textOr("border_color", s.borderColor);
    s.fontFamily = r.textOr("font_family", s.fontFamily);
    s.headerFontSize = r.truncIntOr("header_font_size", s.headerFontSize);
    s.bodyFontSize = r.truncIntOr("body_font_size", s.bodyFontSize);
    s.footerFontSize = r.truncIntOr("footer_font_size", s.footerFontSize);
    s.logoWidth = r.realOr("logo_width", s.logoWidth);
    s.logoHeight = r.realOr("logo_height", s.logoHeight);
    s.logoPosition = r.textOr("logo_position", s.logoPosition);
    s.marginSize = r.realOr("margin_size", s.marginSize);
    s.pageFormat = r.textOr("page_format", s.pageFormat);
    s.showLogo = r.flag("show_logo", true);
    s.showCompanyAddress = r.flag("show_company_address", true);
    s.showCompanyContacts = r.flag("show_company_contacts", true);
    s.showCompanyPhone = r.flag("show_company_phone", true);
    s.showCompanyEmail = r.flag("show_company_email", true);
    s.showClientInfo = r.flag("show_client_info", true);
    s.showProjectInfo = r.flag("show_project_info", true);
    s.showProjectAddress = r.flag("show_project_address", true);
    s.showProjectDescription = r.flag("show_project_description", true);
    s.projectDescriptionInNotesBox = r.flag("project_description_in_notes_box", false);
    s.showNotes = r.flag("show_notes", true);
    s.showValidUntil = r.flag("show_valid_until", true);
    s.showFooter = r.flag("show_footer", true);
    s.showPageNumbers = r.flag("show_page_numbers", true);
    s.showPortalQrCode = r.flag("show_portal_qr_code", true);
    s.showSalesperson = r.flag("show_salesperson", true);
    s.showAssignedUser = r.flag("show_assigned_user", true);
    s.showPurchaseOrder = r.flag("show_purchase_order", true);
    s.defaultPricingMode = r.textOr("default_pricing_mode", s.defaultPricingMode);
    s.defaultShowDrawing = r.flag("default_show_drawing", true);
    s.defaultShowPriceDetails = r.flag("default_show_price_details", false);
    s.defaultGroupCutoutLineItems = r.flag("default_group_cutout_line_items", false);
    s.cutoutLineDetail = r.textOr("cutout_line_detail", s.cutoutLineDetail);
    s.showZeroPriceCutouts = r.flag("show_zero_price_cutouts", false);
    s.cutoutLineNamesCutType = r.flag("cutout_line_names_cut_type", false);
    s.drawingDimensionFontScale = r.realOr("drawing_dimension_font_scale", s.drawingDimensionFontScale);
    s.defaultEdgeFinishId = r.textOr("default_edge_finish_id", s.defaultEdgeFinishId);
    s.hideExportsInFiles = r.flag("hide_exports_in_files", false);
    s.pieceLabelPrefix = r.textOr("piece_label_prefix", s.pieceLabelPrefix);
    s.materialOptionsUnderArea = r.flag("material_options_under_area", false);
    s.materialOptionsAsVersions = r.flag("material_options_as_versions", false);
    s.itemsAsTable = r.flag("items_as_table", false);
    s.headerTitle = r.optText("header_title");
    s.headerAddressText = r.optText("header_address_text");
    s.headerCustomText = r.optText("header_custom_text");
    s.headerCustomTextFontSize = r.optTruncInt("header_custom_text_font_size");
    s.headerCustomTextJustify = r.flag("header_custom_text_justify", false);
    s.assignedUserLabel = r.optText("assigned_user_label");
    s.pdfLogoUrl = r.optText("pdf_logo_url");
    s.footerText = r.optText("footer_text");
    s.termsText = r.optText("terms_text");
    s.thankYouMessage = r.optText("thank_you_message");
    s.elementStyles = r.recordMap<PdfElementStyle>("element_styles");
    s.showQuantities = r.flag("show_quantities", true);
    s.showSignature = r.flag("show_signature", false);
    s.showDimensions = r.flag("show_dimensions", true);
    s.includeAttachments = r.flag("include_attachments", false);
    s.documentTitle = r.optText("document_title");
    s.presetGroup = r.textOr("preset_group", s.presetGroup);
    s.createdAt = r.optDate("created_at");
    s.updatedAt = r.optDate("updated_at");
    return s;
}

Json QuotePdfSettings::toJson() const {
    return JsonWriter()
        .put("primary_color", primaryColor)
        .put("accent_color", accentColor)
        .put("text_color", textColor)
        .put("header_bg_color", headerBgColor)
        .put("table_header_color", tableHeaderColor)
        .put("border_color", borderColor)
        .put("font_family", fontFamily)
        .put("header_font_size", headerFontSize)
        .put("body_font_size", bodyFontSize)
        .put("footer_font_size", footerFontSize)
        .put("logo_width", logoWidth)
        .put("logo_height", logoHeight)
        .put("logo_position", logoPosition)
        .put("margin_size", marginSize)
        .put("page_format", pageFormat)
        .put("show_logo", showLogo)
        .put("show_company_address", showCompanyAddress)
        .put("show_company_contacts", showCompanyContacts)
        .put("show_company_phone", showCompanyPhone)
        .put("show_company_email", showCompanyEmail)
        .put("show_client_info", showClientInfo)
        .put("show_project_info", showProjectInfo)
        .put("show_project_address", showProjectAddress)
        .put("show_project_description", showProjectDescription)
        .put("project_description_in_notes_box", projectDescriptionInNotesBox)
        .put("show_notes", showNotes)
        .put("show_valid_until", showValidUntil)
        .put("show_footer", showFooter)
        .put("show_page_numbers", showPageNumbers)
        .put("show_portal_qr_code", showPortalQrCode)
        .put("show_salesperson", showSalesperson)
        .put("show_assigned_user", showAssignedUser)
        .put("show_purchase_order", showPurchaseOrder)
        .put("default_pricing_mode", defaultPricingMode)
        .put("default_show_drawing", defaultShowDrawing)
        .put("default_show_price_details", defaultShowPriceDetails)
        .put("default_group_cutout_line_items", defaultGroupCutoutLineItems)
        .put("cutout_line_detail", cutoutLineDetail)
        .put("show_zero_price_cutouts", showZeroPriceCutouts)
        .put("cutout_line_names_cut_type", cutoutLineNamesCutType)
        .put("drawing_dimension_font_scale", drawingDimensionFontScale)
        .put("default_edge_finish_id", defaultEdgeFinishId)
        .put("hide_exports_in_files", hideExportsInFiles)
        .put("piece_label_prefix", pieceLabelPrefix)
        .put("material_options_under_area", materialOptionsUnderArea)
        .put("material_options_as_versions", materialOptionsAsVersions)
        .put("items_as_table", itemsAsTable)
        .put("header_title", headerTitle)
        .put("header_address_text", headerAddressText)
        .put("header_custom_text", headerCustomText)
        .put("header_custom_text_font_size", headerCustomTextFontSize)
        .put("header_custom_text_justify", headerCustomTextJustify)
        .put("assigned_user_label", assignedUserLabel)
        .put("pdf_logo_url", pdfLogoUrl)
        .put("footer_text", footerText)
        .put("terms_text", termsText)
        .put("thank_you_message", thankYouMessage)
        .put("element_styles", elementStyles)
        .put("show_quantities", showQuantities)
        .put("show_signature", showSignature)
        .put("show_dimensions", showDimensions)
        .put("include_attachments", includeAttachments)
        .put("document_title", documentTitle)
        .put("preset_group", presetGroup)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

qint64 pdfColorToInt(const QString& hex) {
    if (auto argb = opaqueArgbFromHexText(hex)) return *argb;
    throw JsonReadError(JsonReadError::Kind::format, "", "not a hexadecimal colour: " + hex.toStdString());
}

}  // namespace hm
