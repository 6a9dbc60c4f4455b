#include "presentation/features/permissions/permission_request_scaffold.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/icon_from_name.h"

namespace hm {
namespace {

const QColor kPage(0x16, 0x1A, 0x1F);
const QColor kInk(0xF4, 0xF5, 0xF7);
const QColor kFaint(0xA9, 0xB0, 0xBA);
const QColor kAccent(0x8E, 0xC5, 0xFF);

QLabel* text(const QString& value, int pixelSize, int weight, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: %2px; font-weight: %3; background: transparent;")
            .arg(color.name())
            .arg(pixelSize)
            .arg(weight));
    return label;
}

}  // namespace

PermissionRequestScaffold::PermissionRequestScaffold(const PermissionRequestContent& content,
                                                     std::function<void()> onContinue, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("permissionRequestPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#permissionRequestPage { background: %1; }").arg(kPage.name()));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    outer->addWidget(scroll);

    auto* body = new QWidget;
    auto* centring = new QHBoxLayout(body);
    centring->setContentsMargins(32, 32, 32, 32);
    auto* columnHost = new QWidget(body);
    columnHost->setMaximumWidth(520);
    centring->addWidget(columnHost);
    auto* column = new QVBoxLayout(columnHost);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addSpacing(16);

    // The icon at 40 in a circle of 80, inside a softly shaded circle of 120.
    auto* halo = new QWidget(columnHost);
    halo->setFixedSize(120, 120);
    halo->setObjectName(QStringLiteral("permissionHalo"));
    halo->setStyleSheet(
        QStringLiteral("#permissionHalo { background: rgba(142, 197, 255, 0.10); border-radius: 60px; }"));
    auto* haloLayout = new QVBoxLayout(halo);
    haloLayout->setContentsMargins(20, 20, 20, 20);
    auto* circle = new QLabel(halo);
    circle->setFixedSize(80, 80);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(glyphPixmap(content.icon, 40, kAccent));
    circle->setStyleSheet(QStringLiteral("background: rgba(142, 197, 255, 0.22); border-radius: 40px;"));
    haloLayout->addWidget(circle);
    column->addWidget(halo, 0, Qt::AlignHCenter);
    column->addSpacing(48);

    auto* title = text(content.title, 28, 700, kInk, columnHost);
    title->setObjectName(QStringLiteral("permissionTitle"));
    column->addWidget(title);
    column->addSpacing(24);
    column->addWidget(text(content.description, 16, 400, kInk, columnHost));
    column->addSpacing(48);
    for (int i = 0; i < content.benefits.size(); ++i) {
        if (i > 0) column->addSpacing(16);
        column->addWidget(benefitRow(content.benefits.at(i)));
    }
    column->addSpacing(48);

    button_ = new QPushButton(AppLocalizations::of().continueLabel(), columnHost);
    button_->setObjectName(QStringLiteral("permissionContinue"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setFixedHeight(56);
    button_->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: %2; border: none; border-radius: 14px; font-size: 16px;"
            " font-weight: 700; } QPushButton:disabled { background: rgba(142, 197, 255, 0.45); }")
            .arg(kAccent.name(), kPage.name()));
    auto* buttonLayout = new QHBoxLayout(button_);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    spinner_ = new QWidget(button_);
    auto* busyRow = new QHBoxLayout(spinner_);
    busyRow->setContentsMargins(0, 0, 0, 0);
    busyRow->setSpacing(10);
    busyRow->addWidget(new HmMarkLoader(18, kPage, spinner_));
    auto* busyText = new QLabel(AppLocalizations::of().loadingPreview(), spinner_);
    busyText->setStyleSheet(
        QStringLiteral("color: %1; font-size: 16px; font-weight: 700; background: transparent;")
            .arg(kPage.name()));
    busyRow->addWidget(busyText);
    spinner_->setVisible(false);
    buttonLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    connect(button_, &QPushButton::clicked, this, [onContinue = std::move(onContinue)] {
        if (onContinue) onContinue();
    });
    column->addWidget(button_);
    column->addSpacing(24);
    column->addWidget(text(content.privacyNote, 12, 400, kFaint, columnHost));
    column->addSpacing(32);
    column->addStretch();

    scroll->setWidget(body);
}

QWidget* PermissionRequestScaffold::benefitRow(const PermissionBenefit& benefit) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto* icon = new QLabel(row);
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(glyphPixmap(benefit.icon, 22, kAccent));
    icon->setStyleSheet(QStringLiteral("background: rgba(142, 197, 255, 0.14); border-radius: 10px;"));
    layout->addWidget(icon);
    auto* label = text(benefit.text, 15, 500, kInk, row);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(label, 1);
    return row;
}

void PermissionRequestScaffold::setLoading(bool loading) {
    button_->setEnabled(!loading);
    button_->setText(loading ? QString() : AppLocalizations::of().continueLabel());
    spinner_->setVisible(loading);
}

}  // namespace hm
