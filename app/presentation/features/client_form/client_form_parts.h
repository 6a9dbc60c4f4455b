#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "data/models/auth_company.h"
#include "data/models/crm/client.h"

class QWidget;

namespace hm {

struct ClientFormValues;

// The pieces of the client form that are rebuilt as its state changes: the top bar, the duplicate warning,
// the map preview and the accounting import banner. Each fill empties its host first.
class ClientFormParts {
public:
    static QWidget* appBar(bool editing, const std::optional<AuthCompany>& company, QWidget* parent);
    // A card: the divider header and its content column.
    static QWidget* card(const QString& title, QList<QWidget*> children);
    static void fillDuplicateArea(QWidget* host, bool checking, const QList<Client>& candidates,
                                  std::function<void(const Client&)> onOpen);
    static void fillMapPreview(QWidget* host, const ClientFormValues& values, const QString& name,
                               std::function<void()> onClose);
    static void fillQbBanner(QWidget* host, bool customerChosen, std::function<void()> onImport,
                             std::function<void()> onClear);
    // An e-mail may be left empty; a given one needs an "@".
    static std::optional<QString> emailError(const QString& text);
    // Runs `onClick` on a left click anywhere on the widget (a read-only box that opens a picker).
    static void onClick(QWidget* widget, std::function<void()> onClick);
};

}  // namespace hm
