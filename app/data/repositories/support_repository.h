#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/support_datasource.h"

namespace hm {

// The ticket screens' gateway: forwards to the data source.
class SupportRepository {
public:
    explicit SupportRepository(std::shared_ptr<SupportDataSource> source) : source_(std::move(source)) {}

    QCoro::Task<SupportTicketsPage> getTickets(int page,
                                               std::optional<TicketStatus> status = std::nullopt) const;
    QCoro::Task<SupportTicket> getTicket(QString ticketId) const;
    // A ticket of the user: the bug fields of the automatic tickets stay out.
    QCoro::Task<SupportTicket> createTicket(std::optional<QString> appContext,
                                            std::vector<PendingAttachment> attachments,
                                            TicketCategory category, QString description,
                                            TicketPriority priority, QString subject,
                                            std::optional<QString> systemModule) const;
    QCoro::Task<void> addMessage(std::vector<PendingAttachment> attachments, QString message,
                                 std::optional<TicketStatus> status, QString ticketId) const;
    QCoro::Task<void> deleteMessage(QString messageId, QString ticketId) const;
    QCoro::Task<void> resolveTicket(QString ticketId) const;
    QCoro::Task<void> reopenTicket(QString ticketId, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<void> rateTicket(std::optional<QString> comment, int rating, QString ticketId) const;
    QCoro::Task<QString> downloadAttachment(QString attachmentId, QString savePath, QString ticketId) const;

private:
    std::shared_ptr<SupportDataSource> source_;
};

const state::Provider<std::shared_ptr<SupportRepository>>& supportRepositoryProvider();

}  // namespace hm
