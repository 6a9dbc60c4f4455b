#include "presentation/features/messages/role_badge.h"

namespace hm {

QString RoleBadge::labelFor(const QString& role) {
    const QString key = role.toLower();
    if (key == QLatin1String("owner")) return QStringLiteral("Owner");
    if (key == QLatin1String("admin")) return QStringLiteral("Admin");
    if (key == QLatin1String("member")) return QStringLiteral("Member");
    if (key == QLatin1String("fabricator")) return QStringLiteral("Fabricator");
    if (key == QLatin1String("sales")) return QStringLiteral("Sales");
    return role;
}

QColor RoleBadge::colorFor(const QString& role) {
    const QString key = role.toLower();
    if (key == QLatin1String("owner")) return QColor(0xFFF2B33D);
    if (key == QLatin1String("admin")) return QColor(0xFF1E5DA3);
    if (key == QLatin1String("fabricator")) return QColor(0xFF4CAF50);
    if (key == QLatin1String("sales")) return QColor(0xFF9C27B0);
    return QColor(0xFF9E9E9E);
}

RoleBadge::RoleBadge(const QString& role, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("roleBadge"));
    setTextFormat(Qt::PlainText);
    setText(labelFor(role));
    const QColor color = colorFor(role);
    QColor fill = color;
    fill.setAlphaF(0.15);
    QColor border = color;
    border.setAlphaF(0.3);
    QFont font = this->font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    setFont(font);
    setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: 8px; "
                       "padding: 1px 6px; }")
            .arg(color.name(), fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
}

}  // namespace hm
