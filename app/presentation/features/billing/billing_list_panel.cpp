#include "presentation/features/billing/billing_list_panel.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "core/errors/app_exception.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_delete.h"

namespace hm::billing_panel {

namespace {

std::optional<QDate> panelLocalDay(const std::optional<DateTime>& moment) {
    if (!moment) return std::nullopt;
    return moment->toLocal().toQDateTime().date();
}

std::optional<DateTime> panelDayStart(const std::optional<QDate>& day) {
    if (!day) return std::nullopt;
    return DateTime::local(day->year(), day->month(), day->day());
}

}  // namespace

QWidget* sortDirectionChip(bool ascending, bool byText, std::function<void()> onTap) {
    using L = AppLocalizations;
    const QString label = byText ? (ascending ? QStringLiteral("A → Z") : QStringLiteral("Z → A"))
                                 : (ascending ? uiText(&L::oldestFirst, "Oldest first")
                                              : uiText(&L::newestFirst, "Newest first"));
    return SearchFilterPanel::filterChip(QString(QChar(ascending ? u'↑' : u'↓')) + QLatin1Char(' ') + label,
                                         std::move(onTap), ascending);
}

QWidget* dateRangeField(const std::optional<DateTime>& from, const std::optional<DateTime>& to,
                        std::function<void(std::optional<DateTime>, std::optional<DateTime>)> onChanged) {
    DateRangeFieldOptions options;
    options.startDate = panelLocalDay(from);
    options.endDate = panelLocalDay(to);
    options.onStartChanged = [onChanged, to](const std::optional<QDate>& day) {
        onChanged(panelDayStart(day), to);
    };
    options.onEndChanged = [onChanged, from](const std::optional<QDate>& day) {
        onChanged(from, panelDayStart(day));
    };
    return new DateRangeField(options);
}

QWidget* amountRangeFields(const QString& symbol, const QString& minText, const QString& maxText,
                           const QString& namePrefix, std::function<void(QString, QString)> onChanged) {
    using L = AppLocalizations;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QList<QLineEdit*> fields;
    const std::pair<QString, QString> parts[] = {{uiText(&L::minimumLabel, "Minimum"), minText},
                                                 {uiText(&L::maximumLabel, "Maximum"), maxText}};
    for (const auto& [label, text] : parts) {
        auto* field = new QLineEdit(text);
        field->setObjectName(namePrefix + (fields.isEmpty() ? QStringLiteral("Min") : QStringLiteral("Max")));
        field->setPlaceholderText(label);
        field->setToolTip(label);
        auto* validator = new QDoubleValidator(0, 1e12, 2, field);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        field->setValidator(validator);
        auto* prefix = new QLabel(symbol + QLatin1Char(' '));
        prefix->setTextFormat(Qt::PlainText);
        layout->addWidget(prefix);
        layout->addWidget(field, 1);
        if (fields.isEmpty()) layout->addSpacing(8);
        fields << field;
    }
    for (QLineEdit* field : fields) {
        QObject::connect(field, &QLineEdit::textEdited, row,
                         [fields, onChanged] { onChanged(fields[0]->text(), fields[1]->text()); });
    }
    return row;
}

std::optional<double> amountBound(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString amountBoundText(const std::optional<double>& bound) {
    return bound ? QString::number(std::llround(*bound)) : QString();
}

void reportBulkDelete(QWidget* context, const BulkDeleteOutcome& outcome, const QString& pluralNoun,
                      const QString& allFailed) {
    if (outcome.fail == 0) {
        // "deleted" stays English in every language, as the rest of the app writes it.
        SnackBarHelper::showSuccess(context, QString::number(outcome.ok) + QLatin1Char(' ') +
                                                 pluralNoun.toLower() + QStringLiteral(" deleted"));
    } else if (outcome.ok > 0) {
        SnackBarHelper::showWarning(context,
                                    QStringLiteral("%1 ✓  •  %2 ✕").arg(outcome.ok).arg(outcome.fail));
    } else {
        SnackBarHelper::showError(context,
                                  outcome.lastError ? friendlyErrorMessage(outcome.lastError) : allFailed);
    }
}

}  // namespace hm::billing_panel
