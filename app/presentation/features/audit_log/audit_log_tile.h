#pragma once

#include <QFrame>

#include "data/models/audit_log.h"

// The company audit log's own tile; the communication area's e-mail log has another of the same name.
namespace hm::audit_log {

// One entry of an audit trail: what happened to which record, who did it and when, and the fields that
// changed with their old and new values.
class AuditLogTile : public QFrame {
public:
    explicit AuditLogTile(const AuditLog& log, QWidget* parent = nullptr);
};

}  // namespace hm::audit_log
