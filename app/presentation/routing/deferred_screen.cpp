#include "presentation/routing/deferred_screen.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"

namespace hm {

QSet<QString>& DeferredScreen::loaded() {
    static QSet<QString> units;
    return units;
}

DeferredScreen::Loader DeferredScreen::compiledIn() {
    return [](Done done) { QTimer::singleShot(0, [done] { done(true); }); };
}

DeferredScreen::DeferredScreen(QString unit, Loader loader, Builder builder, QWidget* parent)
    : QWidget(parent), unit_(std::move(unit)), loader_(std::move(loader)), builder_(std::move(builder)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (ready()) {
        show(screen_ = builder_());
    } else {
        start();
    }
}

void DeferredScreen::show(QWidget* view) {
    if (current_) current_->deleteLater();
    current_ = view;
    layout()->addWidget(view);
}

void DeferredScreen::start() {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    show(holder);
    const QString unit = unit_;
    QPointer<DeferredScreen> self(this);
    loader_([self, unit](bool ok) {
        if (ok) loaded().insert(unit);  // even when the view has gone, so the next visit is instant
        if (!self) return;
        if (ok) {
            self->show(self->screen_ = self->builder_());
            return;
        }
        const AppLocalizations& l10n = AppLocalizations::of();
        auto* retryHolder = new QWidget;
        auto* retryColumn = new QVBoxLayout(retryHolder);
        retryColumn->setContentsMargins(24, 24, 24, 24);
        auto* retry =
            new QPushButton(l10n.errorLoading() + QStringLiteral(". ") + l10n.tapToRetry(), retryHolder);
        retry->setObjectName(QStringLiteral("deferredRetry"));
        retry->setFlat(true);
        retry->setMinimumSize(56, 56);
        retryColumn->addWidget(retry, 0, Qt::AlignCenter);
        QObject::connect(retry, &QPushButton::clicked, self, [self] { self->start(); });
        self->show(retryHolder);
    });
}

}  // namespace hm
