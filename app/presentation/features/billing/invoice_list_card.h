#pragma once

#include <QFrame>
#include <functional>

#include "core/utils/date_format_context.h"

namespace hm {

struct Invoice;

// One invoice in the card layout of the invoice list: number, accounting link and status; due date with
// the overdue and viewed marks; the job; the customer and the amounts in the invoice's own currency; notes.
// A tap opens it, a secondary click opens its menu.
class InvoiceListCard : public QFrame {
public:
    struct Actions {
        std::function<void()> open;
        std::function<void(const QPoint& globalPosition)> menu;
        std::function<void()> openInQuickBooks;
    };

    InvoiceListCard(const Invoice& invoice, const DateFormatContext& dates, Actions actions,
                    QWidget* parent = nullptr);

    // Client name, else the bill-to account's name, else "Client: " and the id's first eight characters.
    static QString customerText(const Invoice& invoice);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Actions actions_;
};

}  // namespace hm
