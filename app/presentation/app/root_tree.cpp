#include "presentation/app/root_tree.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace hm {
namespace {

// Stands where the root application view goes until the shell exists: the product's name on the intro
// colour, so the window never shows an empty frame.
QWidget* rootViewPlaceholder(QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("Hollowmere"));
    auto* layout = new QVBoxLayout(view);
    auto* title = new QLabel(QStringLiteral("Hollowmere"), view);
    title->setObjectName(QStringLiteral("RootTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #F2F4F5; font-size: 34px; font-weight: 600; letter-spacing: 1px;"));
    layout->addStretch();
    layout->addWidget(title);
    layout->addStretch();
    return view;
}

}  // namespace

QWidget* RootTree::build() {
    auto* intro = new QWidget;
    intro->setObjectName(QStringLiteral("IntroSplash"));
    intro->setAutoFillBackground(true);
    QPalette palette = intro->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kIntroBackground));
    intro->setPalette(palette);
    auto* layout = new QVBoxLayout(intro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rootViewPlaceholder(intro));
    return intro;
}

}  // namespace hm
