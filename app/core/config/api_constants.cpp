#include "core/config/api_constants.h"

#include <QUrl>

namespace hm {

QString ApiConstants::segment(const QString& id) {
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(id));
    if (!encoded.isEmpty() && encoded.count(u'.') == encoded.size())
        encoded.replace(u'.', QStringLiteral("%2E"));
    return encoded;
}

namespace {

QString seg(const QString& id) {
    return ApiConstants::segment(id);
}

}  // namespace

QString ApiConstants::sessionHeartbeat(const QString& id) {
    return QStringLiteral("/sessions/") + seg(id) + QStringLiteral("/heartbeat");
}

QString ApiConstants::sessionEnd(const QString& id) {
    return QStringLiteral("/sessions/") + seg(id) + QStringLiteral("/end");
}

QString ApiConstants::companyById(const QString& id) {
    return QStringLiteral("/companies/") + seg(id);
}

QString ApiConstants::companyRequestDeletion(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/request-deletion");
}

QString ApiConstants::companyCancelDeletion(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/cancel-deletion");
}

QString ApiConstants::companyMedia(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/media");
}

QString ApiConstants::companyMediaById(const QString& id, int mediaId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/media/") + QString::number(mediaId);
}

QString ApiConstants::companyFiles(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::companyReviews(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/reviews");
}

QString ApiConstants::companyPortalPreviewToken(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/portal-preview-token");
}

QString ApiConstants::smsSettings(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/settings/sms");
}

QString ApiConstants::emailTemplateSettings(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/settings/email-template");
}

QString ApiConstants::companyDocumentTemplates(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/document-templates");
}

QString ApiConstants::companyDocumentTemplate(const QString& companyId, const QString& templateId) {
    return QStringLiteral("/companies/") + seg(companyId) + QStringLiteral("/document-templates/") +
           seg(templateId);
}

QString ApiConstants::companyDocumentTemplateDefault(const QString& companyId, const QString& templateId) {
    return QStringLiteral("/companies/") + seg(companyId) + QStringLiteral("/document-templates/") +
           seg(templateId) + QStringLiteral("/default");
}

QString ApiConstants::companyTeam(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team");
}

QString ApiConstants::companyTeamCreateWithUser(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/create-with-user");
}

QString ApiConstants::companyTeamMember(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId);
}

QString ApiConstants::companyTeamTransferOwnership(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/transfer-ownership");
}

QString ApiConstants::companyTeamMemberBlock(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/block");
}

QString ApiConstants::companyTeamMemberUnblock(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/unblock");
}

QString ApiConstants::companyTeamMemberWelcome(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/welcome");
}

QString ApiConstants::companyTeamMemberApplyPermissionsToDepartment(const QString& id,
                                                                    const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/apply-permissions-to-department");
}

QString ApiConstants::companyTeamDayOverrides(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/day-overrides");
}

QString ApiConstants::companyTeamMemberDayOverrides(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/day-overrides");
}

QString ApiConstants::companyTeamMemberDayOverridesBulk(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/team/") + seg(childId) +
           QStringLiteral("/day-overrides/bulk");
}

QString ApiConstants::companyTeamMemberDayOverrideByDate(const QString& companyId, const QString& memberId,
                                                         const QString& date) {
    return QStringLiteral("/companies/") + seg(companyId) + QStringLiteral("/team/") + seg(memberId) +
           QStringLiteral("/day-overrides/") + seg(date);
}

QString ApiConstants::companyRoles(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/roles");
}

QString ApiConstants::companyRoleById(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/roles/") + seg(childId);
}

QString ApiConstants::duplicateRole(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/roles/") + seg(childId) +
           QStringLiteral("/duplicate");
}

QString ApiConstants::departmentById(const QString& id) {
    return QStringLiteral("/departments/") + seg(id);
}

QString ApiConstants::companyInvitations(const QString& id) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/invitations");
}

QString ApiConstants::companyInvitationById(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/invitations/") + seg(childId);
}

QString ApiConstants::companyInvitationResend(const QString& id, const QString& childId) {
    return QStringLiteral("/companies/") + seg(id) + QStringLiteral("/invitations/") + seg(childId) +
           QStringLiteral("/resend");
}

QString ApiConstants::invitationAccept(const QString& id) {
    return QStringLiteral("/invitations/") + seg(id) + QStringLiteral("/accept");
}

QString ApiConstants::clientById(const QString& id) {
    return QStringLiteral("/clients/") + seg(id);
}

QString ApiConstants::clientDeactivate(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/deactivate");
}

QString ApiConstants::clientReactivate(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/reactivate");
}

QString ApiConstants::clientLock(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/lock");
}

QString ApiConstants::clientUnlock(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/unlock");
}

QString ApiConstants::clientCreditLimit(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/credit-limit");
}

QString ApiConstants::clientPoRequired(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/po-required");
}

QString ApiConstants::clientPortalAccess(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/portal-access");
}

QString ApiConstants::clientGenerateMagicLink(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/generate-magic-link");
}

QString ApiConstants::clientSendMagicLinkEmail(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/send-magic-link-email");
}

QString ApiConstants::clientAuditLogs(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/audit-logs");
}

QString ApiConstants::clientFiles(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::clientStorage(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/storage");
}

QString ApiConstants::clientDocuments(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/documents");
}

QString ApiConstants::clientDocumentById(const QString& id, const QString& childId) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/documents/") + seg(childId);
}

QString ApiConstants::clientDocumentFolders(const QString& id) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/document-folders");
}

QString ApiConstants::clientDocumentFolderById(const QString& id, const QString& childId) {
    return QStringLiteral("/clients/") + seg(id) + QStringLiteral("/document-folders/") + seg(childId);
}

QString ApiConstants::clientReviewById(const QString& id) {
    return QStringLiteral("/client-reviews/") + seg(id);
}

QString ApiConstants::clientReviewApprove(const QString& id) {
    return QStringLiteral("/client-reviews/") + seg(id) + QStringLiteral("/approve");
}

QString ApiConstants::clientReviewReject(const QString& id) {
    return QStringLiteral("/client-reviews/") + seg(id) + QStringLiteral("/reject");
}

QString ApiConstants::clientReviewToggleFeatured(const QString& id) {
    return QStringLiteral("/client-reviews/") + seg(id) + QStringLiteral("/toggle-featured");
}

QString ApiConstants::accountById(const QString& id) {
    return QStringLiteral("/accounts/") + seg(id);
}

QString ApiConstants::accountTypeById(const QString& id) {
    return QStringLiteral("/account-types/") + seg(id);
}

QString ApiConstants::accountContacts(const QString& id) {
    return QStringLiteral("/accounts/") + seg(id) + QStringLiteral("/contacts");
}

QString ApiConstants::accountContactById(const QString& id, const QString& childId) {
    return QStringLiteral("/accounts/") + seg(id) + QStringLiteral("/contacts/") + seg(childId);
}

QString ApiConstants::accountFiles(const QString& id) {
    return QStringLiteral("/accounts/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::accountFileById(const QString& id, const QString& childId) {
    return QStringLiteral("/accounts/") + seg(id) + QStringLiteral("/files/") + seg(childId);
}

QString ApiConstants::accountFolders(const QString& id) {
    return QStringLiteral("/accounts/") + seg(id) + QStringLiteral("/folders");
}

QString ApiConstants::accountFolderById(const QString& id, const QString& childId) {
    return QStringLiteral("/accounts/") + seg(id) + QStringLiteral("/folders/") + seg(childId);
}

QString ApiConstants::projectById(const QString& id) {
    return QStringLiteral("/projects/") + seg(id);
}

QString ApiConstants::projectSummary(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/summary");
}

QString ApiConstants::projectDetailsBundle(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/details-bundle");
}

QString ApiConstants::projectUpdateStage(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/stage");
}

QString ApiConstants::projectSkipStageRequirement(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/stage-requirements/skip");
}

QString ApiConstants::projectReorder(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/reorder");
}

QString ApiConstants::projectGenerateCode(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/generate-code");
}

QString ApiConstants::projectAddNote(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/notes");
}

QString ApiConstants::projectAuditLogs(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/audit-logs");
}

QString ApiConstants::projectJobHeaderPdf(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/job-header-pdf");
}

QString ApiConstants::projectPhases(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/phases");
}

QString ApiConstants::phaseById(const QString& id) {
    return QStringLiteral("/phases/") + seg(id);
}

QString ApiConstants::projectFiles(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::projectFileById(const QString& id, const QString& childId) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/files/") + seg(childId);
}

QString ApiConstants::projectFolders(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/folders");
}

QString ApiConstants::projectFolderById(const QString& id, const QString& childId) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/folders/") + seg(childId);
}

QString ApiConstants::projectActivityFolder(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/activity-folder");
}

QString ApiConstants::projectInventoryFiles(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/inventory-files");
}

QString ApiConstants::projectInventoryItems(const QString& id) {
    return QStringLiteral("/projects/") + seg(id) + QStringLiteral("/inventory-items");
}

QString ApiConstants::activityFiles(const QString& id) {
    return QStringLiteral("/activities/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::activityFileById(const QString& id, const QString& childId) {
    return QStringLiteral("/activities/") + seg(id) + QStringLiteral("/files/") + seg(childId);
}

QString ApiConstants::activityFolders(const QString& id) {
    return QStringLiteral("/activities/") + seg(id) + QStringLiteral("/folders");
}

QString ApiConstants::activityFolderById(const QString& id, const QString& childId) {
    return QStringLiteral("/activities/") + seg(id) + QStringLiteral("/folders/") + seg(childId);
}

QString ApiConstants::activityRootFolder(const QString& id) {
    return QStringLiteral("/activities/") + seg(id) + QStringLiteral("/root-folder");
}

QString ApiConstants::activityAuditLogs(const QString& id) {
    return QStringLiteral("/scheduled_activities/") + seg(id) + QStringLiteral("/audit-logs");
}

QString ApiConstants::quoteById(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id);
}

QString ApiConstants::quoteSend(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/send");
}

QString ApiConstants::quoteEmailPreview(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/email-preview");
}

QString ApiConstants::quoteShareLink(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/share-link");
}

QString ApiConstants::quoteSharePdf(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/share-pdf");
}

QString ApiConstants::quoteSubmitForApproval(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/submit-for-approval");
}

QString ApiConstants::quoteApprove(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/approve");
}

QString ApiConstants::quoteReject(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/reject");
}

QString ApiConstants::quoteMarkAccepted(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/mark-accepted");
}

QString ApiConstants::quoteCancelAcceptance(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/cancel-acceptance");
}

QString ApiConstants::quoteApprovalHistory(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/approval-history");
}

QString ApiConstants::quoteFollowUps(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/follow-ups");
}

QString ApiConstants::quoteDepositRequest(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/deposit-request");
}

QString ApiConstants::quoteDepositRequestPreview(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/deposit-request-preview");
}

QString ApiConstants::quoteRecordDeposit(const QString& id) {
    return QStringLiteral("/quotes/") + seg(id) + QStringLiteral("/record-deposit");
}

QString ApiConstants::orderById(const QString& id) {
    return QStringLiteral("/orders/") + seg(id);
}

QString ApiConstants::orderFromQuote(const QString& id) {
    return QStringLiteral("/orders/from-quote/") + seg(id);
}

QString ApiConstants::orderCancel(const QString& id) {
    return QStringLiteral("/orders/") + seg(id) + QStringLiteral("/cancel");
}

QString ApiConstants::orderRecordPayment(const QString& id) {
    return QStringLiteral("/orders/") + seg(id) + QStringLiteral("/record-payment");
}

QString ApiConstants::orderExportQuickbooks(const QString& id) {
    return QStringLiteral("/orders/") + seg(id) + QStringLiteral("/export-quickbooks");
}

QString ApiConstants::orderRetryQuickbooks(const QString& id) {
    return QStringLiteral("/orders/") + seg(id) + QStringLiteral("/retry-quickbooks");
}

QString ApiConstants::orderDisableQuickbooks(const QString& id) {
    return QStringLiteral("/orders/") + seg(id) + QStringLiteral("/disable-quickbooks");
}

QString ApiConstants::invoiceSharePdf(const QString& id) {
    return QStringLiteral("/invoices/") + seg(id) + QStringLiteral("/share-pdf");
}

QString ApiConstants::commissionById(const QString& id) {
    return QStringLiteral("/commissions/") + seg(id);
}

QString ApiConstants::commissionApprove(const QString& id) {
    return QStringLiteral("/commissions/") + seg(id) + QStringLiteral("/approve");
}

QString ApiConstants::commissionCancel(const QString& id) {
    return QStringLiteral("/commissions/") + seg(id) + QStringLiteral("/cancel");
}

QString ApiConstants::commissionMarkPaid(const QString& id) {
    return QStringLiteral("/commissions/") + seg(id) + QStringLiteral("/mark-paid");
}

QString ApiConstants::reminderById(const QString& id) {
    return QStringLiteral("/reminders/") + seg(id);
}

QString ApiConstants::reminderCancel(const QString& id) {
    return QStringLiteral("/reminders/") + seg(id) + QStringLiteral("/cancel");
}

QString ApiConstants::reminderReschedule(const QString& id) {
    return QStringLiteral("/reminders/") + seg(id) + QStringLiteral("/reschedule");
}

QString ApiConstants::timeEntryUpdate(const QString& id) {
    return QStringLiteral("/time-entries/") + seg(id);
}

QString ApiConstants::timeEntryReview(const QString& id) {
    return QStringLiteral("/time-entries/") + seg(id) + QStringLiteral("/review");
}

QString ApiConstants::facilityById(const QString& id) {
    return QStringLiteral("/facilities/") + seg(id);
}

QString ApiConstants::facilityToggleActive(const QString& id) {
    return QStringLiteral("/facilities/") + seg(id) + QStringLiteral("/toggle-active");
}

QString ApiConstants::facilitySetMain(const QString& id) {
    return QStringLiteral("/facilities/") + seg(id) + QStringLiteral("/set-main");
}

QString ApiConstants::facilityServiceAreas(const QString& id) {
    return QStringLiteral("/facilities/") + seg(id) + QStringLiteral("/service-areas");
}

QString ApiConstants::facilityServiceAreaById(const QString& id, const QString& childId) {
    return QStringLiteral("/facilities/") + seg(id) + QStringLiteral("/service-areas/") + seg(childId);
}

QString ApiConstants::supplierById(const QString& id) {
    return QStringLiteral("/suppliers/") + seg(id);
}

QString ApiConstants::supplierContacts(const QString& id) {
    return QStringLiteral("/suppliers/") + seg(id) + QStringLiteral("/contacts");
}

QString ApiConstants::supplierContactById(const QString& id, const QString& childId) {
    return QStringLiteral("/suppliers/") + seg(id) + QStringLiteral("/contacts/") + seg(childId);
}

QString ApiConstants::supplierFiles(const QString& id) {
    return QStringLiteral("/suppliers/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::supplierFileById(const QString& id, const QString& childId) {
    return QStringLiteral("/suppliers/") + seg(id) + QStringLiteral("/files/") + seg(childId);
}

QString ApiConstants::supplierFolders(const QString& id) {
    return QStringLiteral("/suppliers/") + seg(id) + QStringLiteral("/folders");
}

QString ApiConstants::supplierFolderById(const QString& id, const QString& childId) {
    return QStringLiteral("/suppliers/") + seg(id) + QStringLiteral("/folders/") + seg(childId);
}

QString ApiConstants::pieceFiles(const QString& id) {
    return QStringLiteral("/pieces/") + seg(id) + QStringLiteral("/files");
}

QString ApiConstants::pieceFileById(const QString& id, const QString& childId) {
    return QStringLiteral("/pieces/") + seg(id) + QStringLiteral("/files/") + seg(childId);
}

QString ApiConstants::purchaseRequisitionById(const QString& id) {
    return QStringLiteral("/purchase-requisitions/") + seg(id);
}

QString ApiConstants::purchaseRequisitionSubmit(const QString& id) {
    return QStringLiteral("/purchase-requisitions/") + seg(id) + QStringLiteral("/submit");
}

QString ApiConstants::purchaseRequisitionApprove(const QString& id) {
    return QStringLiteral("/purchase-requisitions/") + seg(id) + QStringLiteral("/approve");
}

QString ApiConstants::purchaseRequisitionReject(const QString& id) {
    return QStringLiteral("/purchase-requisitions/") + seg(id) + QStringLiteral("/reject");
}

QString ApiConstants::purchaseRequisitionConvertToPo(const QString& id) {
    return QStringLiteral("/purchase-requisitions/") + seg(id) + QStringLiteral("/convert-to-po");
}

QString ApiConstants::purchaseRequisitionItemSupplier(const QString& id, const QString& childId) {
    return QStringLiteral("/purchase-requisitions/") + seg(id) + QStringLiteral("/items/") + seg(childId) +
           QStringLiteral("/supplier");
}

QString ApiConstants::purchaseOrderById(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id);
}

QString ApiConstants::purchaseOrderSend(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/send");
}

QString ApiConstants::purchaseOrderSendEmail(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/send-email");
}

QString ApiConstants::purchaseOrderEmailPreview(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/email-preview");
}

QString ApiConstants::purchaseOrderEmailLogs(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/email-logs");
}

QString ApiConstants::purchaseOrderPdf(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/pdf");
}

QString ApiConstants::purchaseOrderConfirm(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/confirm");
}

QString ApiConstants::purchaseOrderReceive(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/receive");
}

QString ApiConstants::purchaseOrderReceivingHistory(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/receiving-history");
}

QString ApiConstants::orderExportQuickbooksPo(const QString& id) {
    return QStringLiteral("/purchase-orders/") + seg(id) + QStringLiteral("/export-quickbooks-po");
}

QString ApiConstants::vendorBillById(const QString& id) {
    return QStringLiteral("/vendor-bills/") + seg(id);
}

QString ApiConstants::vendorBillApprove(const QString& id) {
    return QStringLiteral("/vendor-bills/") + seg(id) + QStringLiteral("/approve");
}

QString ApiConstants::vendorBillRecordPayment(const QString& id) {
    return QStringLiteral("/vendor-bills/") + seg(id) + QStringLiteral("/record-payment");
}

QString ApiConstants::vendorBillExportQuickbooks(const QString& id) {
    return QStringLiteral("/vendor-bills/") + seg(id) + QStringLiteral("/export-quickbooks");
}

QString ApiConstants::conversationMessages(const QString& id) {
    return QStringLiteral("/conversations/") + seg(id) + QStringLiteral("/messages");
}

QString ApiConstants::archiveConversation(const QString& id) {
    return QStringLiteral("/conversations/") + seg(id) + QStringLiteral("/archive");
}

QString ApiConstants::unarchiveConversation(const QString& id) {
    return QStringLiteral("/conversations/") + seg(id) + QStringLiteral("/unarchive");
}

QString ApiConstants::updateGroupConversation(const QString& id) {
    return QStringLiteral("/conversations/") + seg(id) + QStringLiteral("/group");
}

QString ApiConstants::addGroupParticipant(const QString& id) {
    return QStringLiteral("/conversations/") + seg(id) + QStringLiteral("/participants");
}

QString ApiConstants::removeGroupParticipant(const QString& id, const QString& childId) {
    return QStringLiteral("/conversations/") + seg(id) + QStringLiteral("/participants/") + seg(childId);
}

QString ApiConstants::notificationById(const QString& id) {
    return QStringLiteral("/notifications/") + seg(id);
}

QString ApiConstants::markNotificationAsRead(const QString& id) {
    return QStringLiteral("/notifications/") + seg(id) + QStringLiteral("/read");
}

QString ApiConstants::emailLogDetail(const QString& id) {
    return QStringLiteral("/email-logs/") + seg(id);
}

QString ApiConstants::resendEmailLog(const QString& id) {
    return QStringLiteral("/email-logs/") + seg(id) + QStringLiteral("/resend");
}

QString ApiConstants::supportTicketById(const QString& id) {
    return QStringLiteral("/support/tickets/") + seg(id);
}

QString ApiConstants::supportTicketMessages(const QString& id) {
    return QStringLiteral("/support/tickets/") + seg(id) + QStringLiteral("/messages");
}

QString ApiConstants::supportTicketReopen(const QString& id) {
    return QStringLiteral("/support/tickets/") + seg(id) + QStringLiteral("/reopen");
}

QString ApiConstants::supportTicketResolve(const QString& id) {
    return QStringLiteral("/support/tickets/") + seg(id) + QStringLiteral("/resolve");
}

QString ApiConstants::supportTicketRate(const QString& id) {
    return QStringLiteral("/support/tickets/") + seg(id) + QStringLiteral("/rate");
}

QString ApiConstants::supportTicketAttachmentDownload(const QString& id, const QString& childId) {
    return QStringLiteral("/support/tickets/") + seg(id) + QStringLiteral("/attachments/") + seg(childId) +
           QStringLiteral("/download");
}

QString ApiConstants::supportChatActionConfirm(const QString& id) {
    return QStringLiteral("/support/chat/actions/") + seg(id) + QStringLiteral("/confirm");
}

QString ApiConstants::supportChatActionCancel(const QString& id) {
    return QStringLiteral("/support/chat/actions/") + seg(id) + QStringLiteral("/cancel");
}

QString ApiConstants::changelogInteractionComment(const QString& id) {
    return QStringLiteral("/changelog/interactions/") + seg(id) + QStringLiteral("/comment");
}

QString ApiConstants::changelogInteractionReaction(const QString& id) {
    return QStringLiteral("/changelog/interactions/") + seg(id) + QStringLiteral("/reaction");
}

QString ApiConstants::trashList(const QString& kind) {
    return QStringLiteral("/trash/") + seg(kind);
}

QString ApiConstants::trashDeleters(const QString& kind) {
    return QStringLiteral("/trash/") + seg(kind) + QStringLiteral("/deleters");
}

QString ApiConstants::trashRestore(const QString& kind, const QString& id) {
    return QStringLiteral("/trash/") + seg(kind) + QStringLiteral("/") + seg(id) + QStringLiteral("/restore");
}

QString ApiConstants::importBatchRevert(const QString& id) {
    return QStringLiteral("/import-batches/") + seg(id) + QStringLiteral("/revert");
}

QString ApiConstants::leadSourceById(const QString& id) {
    return QStringLiteral("/lead-sources/") + seg(id);
}

QString ApiConstants::leadSourceSample(const QString& id) {
    return QStringLiteral("/lead-sources/") + seg(id) + QStringLiteral("/last-payload");
}

QString ApiConstants::leadSourceRegenerateToken(const QString& id) {
    return QStringLiteral("/lead-sources/") + seg(id) + QStringLiteral("/regenerate-token");
}

QString ApiConstants::paymentGatewayById(const QString& id) {
    return QStringLiteral("/payment-gateways/") + seg(id);
}

QString ApiConstants::paymentGatewayTest(const QString& id) {
    return QStringLiteral("/payment-gateways/") + seg(id) + QStringLiteral("/test");
}

QString ApiConstants::widgetBlockById(const QString& id) {
    return QStringLiteral("/widget-blocks/") + seg(id);
}

QString ApiConstants::apiTokenById(const QString& id) {
    return QStringLiteral("/api-tokens/") + seg(id);
}

QString ApiConstants::apiTokenRevoke(const QString& id) {
    return QStringLiteral("/api-tokens/") + seg(id) + QStringLiteral("/revoke");
}

QString ApiConstants::webhookById(const QString& id) {
    return QStringLiteral("/webhooks/") + seg(id);
}

QString ApiConstants::webhookTest(const QString& id) {
    return QStringLiteral("/webhooks/") + seg(id) + QStringLiteral("/test");
}

QString ApiConstants::webhookRotateSecret(const QString& id) {
    return QStringLiteral("/webhooks/") + seg(id) + QStringLiteral("/rotate-secret");
}

QString ApiConstants::webhookDeliveries(const QString& id) {
    return QStringLiteral("/webhooks/") + seg(id) + QStringLiteral("/deliveries");
}

QString ApiConstants::webhookReplay(const QString& id) {
    return QStringLiteral("/webhooks/deliveries/") + seg(id) + QStringLiteral("/replay");
}

QString ApiConstants::adminCompanyDetail(const QString& id) {
    return QStringLiteral("/admin/companies/") + seg(id);
}

QString ApiConstants::adminImpersonate(const QString& id) {
    return QStringLiteral("/admin/users/") + seg(id) + QStringLiteral("/impersonate");
}

}  // namespace hm
