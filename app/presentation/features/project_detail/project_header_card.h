#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <optional>

#include "presentation/features/project_detail/project_card_context.h"

namespace hm {

// One phone of the job's site contacts.
struct SiteContactPhone {
    QString name;
    QString number;
    bool onActivity = true;
    bool operator==(const SiteContactPhone&) const = default;
};

// The usable site-contact phones in list order: "phone", else (only when that key is missing or null)
// "number", trimmed; blank ones are skipped.
QList<SiteContactPhone> siteContactPhones(const Project& project);
// The job's own address when it has a street, else the client's; none when neither has one.
std::optional<QString> projectHeaderAddress(const Project& project);
// The Google Maps and Waze links to a place: coordinates when known, else the address encoded.
QString googleDirectionsLink(const QString& address, std::optional<double> latitude,
                             std::optional<double> longitude);
QString wazeDirectionsLink(const QString& address, std::optional<double> latitude,
                           std::optional<double> longitude);

// The first card of the job page: code, client and contacts, title, priority, account and bill-to, and the
// job's address with directions. It keeps nothing: every change goes to the backend and the page reloads.
class ProjectHeaderCard : public QFrame {
public:
    ProjectHeaderCard(const ProjectCardContext& context, QWidget* parent = nullptr);

private:
    QWidget* codeRow();
    QWidget* clientRow();
    QWidget* titleRow();
    QWidget* accountBlock();
    QWidget* linkClientLine();
    QWidget* addressLine(const QString& address);
    void showDirections(const QString& address);

    ProjectCardContext context_;
};

// The dimensions card: length, width, height and thickness as stored, in "cm" for metric users, else "in".
QWidget* buildProjectDimensionsCard(const Project& project, state::ProviderContainer& container,
                                    QWidget* parent);

}  // namespace hm
