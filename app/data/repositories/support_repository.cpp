#include "data/repositories/support_repository.h"

#include "core/state/ref.h"

namespace hm {

QCoro::Task<SupportTicketsPage> SupportRepository::getTickets(int page,
                                                              std::optional<TicketStatus> status) const {
    co_return co_await source_->getTickets(page, status);
}

QCoro::Task<SupportTicket> SupportRepository::getTicket(QString ticketId) const {
    co_return co_await source_->getTicket(std::move(ticketId));
}

QCoro::Task<SupportTicket> SupportRepository::createTicket(std::optional<QString> appContext,
                                                           std::vector<PendingAttachment> attachments,
                                                           TicketCategory category, QString description,
                                                           TicketPriority priority, QString subject,
                                                           std::optional<QString> systemModule) const {
    SupportTicketDetails details;
    details.appContext = std::move(appContext);
    details.systemModule = std::move(systemModule);
    co_return co_await source_->createTicket(std::move(subject), std::move(description), category, priority,
                                             std::move(details), std::move(attachments));
}

QCoro::Task<void> SupportRepository::addMessage(std::vector<PendingAttachment> attachments, QString message,
                                                std::optional<TicketStatus> status, QString ticketId) const {
    co_await source_->addMessage(std::move(attachments), std::move(message), status, std::move(ticketId));
}

QCoro::Task<void> SupportRepository::deleteMessage(QString messageId, QString ticketId) const {
    co_await source_->deleteMessage(std::move(messageId), std::move(ticketId));
}

QCoro::Task<void> SupportRepository::resolveTicket(QString ticketId) const {
    co_await source_->resolveTicket(std::move(ticketId));
}

QCoro::Task<void> SupportRepository::reopenTicket(QString ticketId, std::optional<QString> reason) const {
    co_await source_->reopenTicket(std::move(ticketId), std::move(reason));
}

QCoro::Task<void> SupportRepository::rateTicket(std::optional<QString> comment, int rating,
                                                QString ticketId) const {
    co_await source_->rateTicket(std::move(comment), rating, std::move(ticketId));
}

QCoro::Task<QString> SupportRepository::downloadAttachment(QString attachmentId, QString savePath,
                                                           QString ticketId) const {
    co_return co_await source_->downloadAttachment(std::move(attachmentId), std::move(savePath),
                                                   std::move(ticketId));
}

const state::Provider<std::shared_ptr<SupportRepository>>& supportRepositoryProvider() {
    static const state::Provider<std::shared_ptr<SupportRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<SupportRepository>(ref.watch(supportDataSourceProvider()));
        },
        {QStringLiteral("supportRepositoryProvider")});
    return provider;
}

}  // namespace hm
