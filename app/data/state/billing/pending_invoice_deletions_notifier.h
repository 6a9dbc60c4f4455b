#pragma once

#include <QSet>
#include <QString>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// The invoices whose deletion is under way. Deliberately without equality: marking an id that is already
// there publishes again, so every invoice list reloads.
struct PendingInvoiceDeletions {
    QSet<QString> ids;
    bool contains(const QString& id) const { return ids.contains(id); }
    bool isEmpty() const { return ids.isEmpty(); }
};

// Every invoice list leaves these ids out, so a deleted invoice disappears before the backend answers. An id
// leaves only when its deletion is refused; a deleted one stays for the rest of the run.
class PendingInvoiceDeletionsNotifier : public state::Notifier<PendingInvoiceDeletions> {
public:
    PendingInvoiceDeletions build(state::Ref& ref) override;
    void mark(const QString& id);
    // Publishes nothing for an id that is not there.
    void unmark(const QString& id);
};

// Lives for the whole run; nothing is stored.
extern const state::NotifierProvider<PendingInvoiceDeletionsNotifier> pendingInvoiceDeletionsProvider;

}  // namespace hm
