#pragma once

#include <QString>

namespace hm {

// The paths of the backend's parametrised endpoints, relative to the backend base URL. Every id is
// percent-encoded as one path segment, so an id holding "/", "?", "#", "%" or a space (or an id of dots)
// never changes which endpoint a path names.
class ApiConstants {
public:
    ApiConstants() = delete;

    // One path segment: the id percent-encoded, "." and ".." written as %2E so they stay a segment.
    static QString segment(const QString& id);

    // Sessions
    static QString sessionHeartbeat(const QString& id);
    static QString sessionEnd(const QString& id);
    // Company
    static QString companyById(const QString& id);
    static QString companyRequestDeletion(const QString& id);
    static QString companyCancelDeletion(const QString& id);
    static QString companyMedia(const QString& id);
    static QString companyMediaById(const QString& id, int mediaId);
    static QString companyFiles(const QString& id);
    static QString companyReviews(const QString& id);
    static QString companyPortalPreviewToken(const QString& id);
    static QString smsSettings(const QString& id);
    static QString emailTemplateSettings(const QString& id);
    static QString companyDocumentTemplates(const QString& id);
    static QString companyDocumentTemplate(const QString& companyId, const QString& templateId);
    static QString companyDocumentTemplateDefault(const QString& companyId, const QString& templateId);
    // Team, roles, departments and invitations
    static QString companyTeam(const QString& id);
    static QString companyTeamCreateWithUser(const QString& id);
    static QString companyTeamMember(const QString& id, const QString& childId);
    static QString companyTeamTransferOwnership(const QString& id, const QString& childId);
    static QString companyTeamMemberBlock(const QString& id, const QString& childId);
    static QString companyTeamMemberUnblock(const QString& id, const QString& childId);
    static QString companyTeamMemberWelcome(const QString& id, const QString& childId);
    static QString companyTeamMemberApplyPermissionsToDepartment(const QString& id, const QString& childId);
    static QString companyTeamDayOverrides(const QString& id);
    static QString companyTeamMemberDayOverrides(const QString& id, const QString& childId);
    static QString companyTeamMemberDayOverridesBulk(const QString& id, const QString& childId);
    static QString companyTeamMemberDayOverrideByDate(const QString& companyId, const QString& memberId,
                                                      const QString& date);
    static QString companyRoles(const QString& id);
    static QString companyRoleById(const QString& id, const QString& childId);
    static QString duplicateRole(const QString& id, const QString& childId);
    static QString departmentById(const QString& id);
    static QString companyInvitations(const QString& id);
    static QString companyInvitationById(const QString& id, const QString& childId);
    static QString companyInvitationResend(const QString& id, const QString& childId);
    static QString invitationAccept(const QString& id);
    // Clients
    static QString clientById(const QString& id);
    static QString clientDeactivate(const QString& id);
    static QString clientReactivate(const QString& id);
    static QString clientLock(const QString& id);
    static QString clientUnlock(const QString& id);
    static QString clientCreditLimit(const QString& id);
    static QString clientPoRequired(const QString& id);
    static QString clientPortalAccess(const QString& id);
    static QString clientGenerateMagicLink(const QString& id);
    static QString clientSendMagicLinkEmail(const QString& id);
    static QString clientAuditLogs(const QString& id);
    static QString clientFiles(const QString& id);
    static QString clientStorage(const QString& id);
    static QString clientDocuments(const QString& id);
    static QString clientDocumentById(const QString& id, const QString& childId);
    static QString clientDocumentFolders(const QString& id);
    static QString clientDocumentFolderById(const QString& id, const QString& childId);
    // Client reviews
    static QString clientReviewById(const QString& id);
    static QString clientReviewApprove(const QString& id);
    static QString clientReviewReject(const QString& id);
    static QString clientReviewToggleFeatured(const QString& id);
    // Accounts
    static QString accountById(const QString& id);
    static QString accountTypeById(const QString& id);
    static QString accountContacts(const QString& id);
    static QString accountContactById(const QString& id, const QString& childId);
    static QString accountFiles(const QString& id);
    static QString accountFileById(const QString& id, const QString& childId);
    static QString accountFolders(const QString& id);
    static QString accountFolderById(const QString& id, const QString& childId);
    // Projects (jobs)
    static QString projectById(const QString& id);
    static QString projectSummary(const QString& id);
    static QString projectDetailsBundle(const QString& id);
    static QString projectUpdateStage(const QString& id);
    static QString projectSkipStageRequirement(const QString& id);
    static QString projectReorder(const QString& id);
    static QString projectGenerateCode(const QString& id);
    static QString projectAddNote(const QString& id);
    static QString projectAuditLogs(const QString& id);
    static QString projectJobHeaderPdf(const QString& id);
    static QString projectPhases(const QString& id);
    static QString phaseById(const QString& id);
    static QString projectFiles(const QString& id);
    static QString projectFileById(const QString& id, const QString& childId);
    static QString projectFolders(const QString& id);
    static QString projectFolderById(const QString& id, const QString& childId);
    static QString projectActivityFolder(const QString& id);
    static QString projectInventoryFiles(const QString& id);
    static QString projectInventoryItems(const QString& id);
    // Scheduled activities
    static QString activityFiles(const QString& id);
    static QString activityFileById(const QString& id, const QString& childId);
    static QString activityFolders(const QString& id);
    static QString activityFolderById(const QString& id, const QString& childId);
    static QString activityRootFolder(const QString& id);
    static QString activityAuditLogs(const QString& id);
    // Quotes
    static QString quoteById(const QString& id);
    static QString quoteSend(const QString& id);
    static QString quoteEmailPreview(const QString& id);
    static QString quoteShareLink(const QString& id);
    static QString quoteSharePdf(const QString& id);
    static QString quoteSubmitForApproval(const QString& id);
    static QString quoteApprove(const QString& id);
    static QString quoteReject(const QString& id);
    static QString quoteMarkAccepted(const QString& id);
    static QString quoteCancelAcceptance(const QString& id);
    static QString quoteApprovalHistory(const QString& id);
    static QString quoteFollowUps(const QString& id);
    static QString quoteDepositRequest(const QString& id);
    static QString quoteDepositRequestPreview(const QString& id);
    static QString quoteRecordDeposit(const QString& id);
    // Sales orders
    static QString orderById(const QString& id);
    static QString orderFromQuote(const QString& id);
    static QString orderCancel(const QString& id);
    static QString orderRecordPayment(const QString& id);
    static QString orderExportQuickbooks(const QString& id);
    static QString orderRetryQuickbooks(const QString& id);
    static QString orderDisableQuickbooks(const QString& id);
    // Invoices and commissions
    static QString invoiceSharePdf(const QString& id);
    static QString commissionById(const QString& id);
    static QString commissionApprove(const QString& id);
    static QString commissionCancel(const QString& id);
    static QString commissionMarkPaid(const QString& id);
    // Reminders
    static QString reminderById(const QString& id);
    static QString reminderCancel(const QString& id);
    static QString reminderReschedule(const QString& id);
    // Time entries
    static QString timeEntryUpdate(const QString& id);
    static QString timeEntryReview(const QString& id);
    // Facilities and service areas
    static QString facilityById(const QString& id);
    static QString facilityToggleActive(const QString& id);
    static QString facilitySetMain(const QString& id);
    static QString facilityServiceAreas(const QString& id);
    static QString facilityServiceAreaById(const QString& id, const QString& childId);
    // Suppliers and pieces
    static QString supplierById(const QString& id);
    static QString supplierContacts(const QString& id);
    static QString supplierContactById(const QString& id, const QString& childId);
    static QString supplierFiles(const QString& id);
    static QString supplierFileById(const QString& id, const QString& childId);
    static QString supplierFolders(const QString& id);
    static QString supplierFolderById(const QString& id, const QString& childId);
    static QString pieceFiles(const QString& id);
    static QString pieceFileById(const QString& id, const QString& childId);
    // Purchase requisitions
    static QString purchaseRequisitionById(const QString& id);
    static QString purchaseRequisitionSubmit(const QString& id);
    static QString purchaseRequisitionApprove(const QString& id);
    static QString purchaseRequisitionReject(const QString& id);
    static QString purchaseRequisitionConvertToPo(const QString& id);
    static QString purchaseRequisitionItemSupplier(const QString& id, const QString& childId);
    // Purchase orders
    static QString purchaseOrderById(const QString& id);
    static QString purchaseOrderSend(const QString& id);
    static QString purchaseOrderSendEmail(const QString& id);
    static QString purchaseOrderEmailPreview(const QString& id);
    static QString purchaseOrderEmailLogs(const QString& id);
    static QString purchaseOrderPdf(const QString& id);
    static QString purchaseOrderConfirm(const QString& id);
    static QString purchaseOrderReceive(const QString& id);
    static QString purchaseOrderReceivingHistory(const QString& id);
    static QString orderExportQuickbooksPo(const QString& id);
    // Vendor bills
    static QString vendorBillById(const QString& id);
    static QString vendorBillApprove(const QString& id);
    static QString vendorBillRecordPayment(const QString& id);
    static QString vendorBillExportQuickbooks(const QString& id);
    // Conversations
    static QString conversationMessages(const QString& id);
    static QString archiveConversation(const QString& id);
    static QString unarchiveConversation(const QString& id);
    static QString updateGroupConversation(const QString& id);
    static QString addGroupParticipant(const QString& id);
    static QString removeGroupParticipant(const QString& id, const QString& childId);
    // Notifications and e-mail logs
    static QString notificationById(const QString& id);
    static QString markNotificationAsRead(const QString& id);
    static QString emailLogDetail(const QString& id);
    static QString resendEmailLog(const QString& id);
    // Support
    static QString supportTicketById(const QString& id);
    static QString supportTicketMessages(const QString& id);
    static QString supportTicketReopen(const QString& id);
    static QString supportTicketResolve(const QString& id);
    static QString supportTicketRate(const QString& id);
    static QString supportTicketAttachmentDownload(const QString& id, const QString& childId);
    static QString supportChatActionConfirm(const QString& id);
    static QString supportChatActionCancel(const QString& id);
    // Changelog
    static QString changelogInteractionComment(const QString& id);
    static QString changelogInteractionReaction(const QString& id);
    // Trash and imports
    static QString trashList(const QString& kind);
    static QString trashDeleters(const QString& kind);
    static QString trashRestore(const QString& kind, const QString& id);
    static QString importBatchRevert(const QString& id);
    // Lead sources, payment gateways and web blocks
    static QString leadSourceById(const QString& id);
    static QString leadSourceSample(const QString& id);
    static QString leadSourceRegenerateToken(const QString& id);
    static QString paymentGatewayById(const QString& id);
    static QString paymentGatewayTest(const QString& id);
    static QString widgetBlockById(const QString& id);
    // API tokens and webhooks
    static QString apiTokenById(const QString& id);
    static QString apiTokenRevoke(const QString& id);
    static QString webhookById(const QString& id);
    static QString webhookTest(const QString& id);
    static QString webhookRotateSecret(const QString& id);
    static QString webhookDeliveries(const QString& id);
    static QString webhookReplay(const QString& id);
    // Administration
    static QString adminCompanyDetail(const QString& id);
    static QString adminImpersonate(const QString& id);
};

}  // namespace hm
