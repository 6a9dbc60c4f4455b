#pragma once

#include <QFrame>

#include "data/models/audit_log.h"

namespace hm {

// One entry of an audit trail: what happened to which record, who did it and when, and the fields that
// changed with their old and new values.
class AuditLogTile : public QFrame {
public:
    explicit AuditLogTile(const AuditLog& log, QWidget* parent = nullptr);
};

}  // namespace hm
