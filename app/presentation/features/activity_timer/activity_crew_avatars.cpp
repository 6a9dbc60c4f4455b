#include "presentation/features/activity_timer/activity_crew_avatars.h"

#include <QPainter>
#include <algorithm>

namespace hm {

namespace {

constexpr int kDiameter = 22;
constexpr int kStep = 15;

QColor avatarColor(const QString& id) {
    static const QColor palette[] = {QColor(0x5C, 0x6B, 0xC0), QColor(0x26, 0xA6, 0x9A),
                                     QColor(0xEF, 0x6C, 0x00), QColor(0x8E, 0x24, 0xAA),
                                     QColor(0x3E, 0x7C, 0xB1), QColor(0x6D, 0x4C, 0x41)};
    return palette[qHash(id) % (sizeof(palette) / sizeof(palette[0]))];
}

QString initials(const QString& name) {
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    QString out;
    for (const QString& word : words) {
        out += word.left(1).toUpper();
        if (out.size() == 2) break;
    }
    return out.isEmpty() ? QStringLiteral("?") : out;
}

}  // namespace

int ActivityCrewAvatars::widthFor(int crewSize) {
    if (crewSize <= 0) return 0;
    if (crewSize > kMaxShown) return 67;
    return kDiameter + kStep * (crewSize - 1);
}

QString ActivityCrewAvatars::overflowText(int crewSize) {
    return crewSize > kMaxShown ? QStringLiteral("+%1").arg(crewSize - kMaxShown) : QString();
}

void ActivityCrewAvatars::paint(QPainter& painter, QPointF topLeft, const std::vector<User>& crew) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int shown = std::min<int>(kMaxShown, int(crew.size()));
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    QPen ring(Qt::white, 1.5);
    for (int i = 0; i < shown; ++i) {
        const QRectF circle(topLeft.x() + kStep * i, topLeft.y(), kDiameter, kDiameter);
        painter.setPen(ring);
        painter.setBrush(avatarColor(crew[size_t(i)].id));
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.drawText(circle, Qt::AlignCenter, initials(crew[size_t(i)].name));
    }
    const QString more = overflowText(int(crew.size()));
    if (!more.isEmpty()) {
        const QRectF circle(topLeft.x() + 45, topLeft.y(), kDiameter, kDiameter);
        painter.setPen(ring);
        painter.setBrush(QColor(255, 255, 255, 64));
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.drawText(circle, Qt::AlignCenter, more);
    }
    painter.restore();
}

}  // namespace hm
