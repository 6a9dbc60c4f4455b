#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include "data/models/conversation.h"

namespace hm {

class AppLocalizations;

// What the website chat box told about a visitor: e-mail, phone, the page and its address, where they
// came from, language, time zone and screen, each only when known, as plain selectable text.
class VisitorInfoSheet : public QDialog {
public:
    VisitorInfoSheet(const Conversation& chat, QWidget* parent = nullptr);

    // (label, value) of every row shown, in order.
    static QList<QPair<QString, QString>> rowsFor(const Conversation& chat, const AppLocalizations& texts);
};

}  // namespace hm
