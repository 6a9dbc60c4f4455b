#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/pending_attachment.h"
#include "data/models/support_ticket.h"

namespace hm {

// One page of the user's support tickets with the figures the backend reports beside it.
struct SupportTicketsPage {
    QList<SupportTicket> tickets;
    qint64 total = 0;
    qint64 totalPages = 1;
    qint64 openCount = 0;
    qint64 closedCount = 0;
};

// The optional details of a new ticket; the automatic error tickets fill the bug fields.
struct SupportTicketDetails {
    std::optional<QString> stepsToReproduce;
    std::optional<QString> systemModule;
    std::optional<QString> expectedBehavior;
    std::optional<QString> actualBehavior;
    std::optional<QString> appContext;
};

// The user's support tickets: opening, the message thread, resolving, reopening, rating and attachments.
class SupportDataSource : public BaseDataSource {
public:
    explicit SupportDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // Reads both the paged answer ("data" -> "data" with "pagination" and "counts") and a flat list.
    QCoro::Task<SupportTicketsPage> getTickets(int page,
                                               std::optional<TicketStatus> status = std::nullopt) const;
    QCoro::Task<SupportTicket> getTicket(QString ticketId) const;
    QCoro::Task<SupportTicket> createTicket(QString subject, QString description, TicketCategory category,
                                            TicketPriority priority, SupportTicketDetails details,
                                            std::vector<PendingAttachment> attachments = {}) const;
    QCoro::Task<void> addMessage(std::vector<PendingAttachment> attachments, QString message,
                                 std::optional<TicketStatus> status, QString ticketId) const;
    QCoro::Task<void> deleteMessage(QString messageId, QString ticketId) const;
    QCoro::Task<void> resolveTicket(QString ticketId) const;
    QCoro::Task<void> reopenTicket(QString ticketId, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<void> rateTicket(std::optional<QString> comment, int rating, QString ticketId) const;
    // Gives back `savePath` once the file is written there.
    QCoro::Task<QString> downloadAttachment(QString attachmentId, QString savePath, QString ticketId) const;

    static SupportTicketsPage readTicketsPage(const Json& body);
};

const state::Provider<std::shared_ptr<SupportDataSource>>& supportDataSourceProvider();

}  // namespace hm
