#include "presentation/app/root_tree.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "presentation/common/overlays/intro_splash.h"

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
    title->setStyleSheet(
        QStringLiteral("color: #F2F4F5; font-size: 34px; font-weight: 600; letter-spacing: 1px;"));
    layout->addStretch();
    layout->addWidget(title);
    layout->addStretch();
    return view;
}

}  // namespace

QWidget* RootTree::build() {
    // The intro layer covers the root view while the intro video plays; with reduced motion it never
    // covers, and the root view shows at once on the same dark colour.
    auto* intro = new IntroSplash(rootViewPlaceholder(nullptr));
    intro->setAutoFillBackground(true);
    QPalette palette = intro->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kIntroBackground));
    intro->setPalette(palette);
    return intro;
}

}  // namespace hm
