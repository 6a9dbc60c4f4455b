#include "presentation/features/suppliers/supplier_filters_sheet.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/search_filter_panel.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

// Rebuilds the sheet's chips from the working copy after every tap; only the sheet redraws.
class SupplierFiltersContent : public QWidget {
public:
    SupplierFiltersContent(AppBottomSheet* sheet, SupplierListFilter working, QStringList cities,
                           QStringList states, std::function<void(const SupplierListFilter&)> onApply)
        : sheet_(sheet)
        , working_(std::move(working))
        , cities_(std::move(cities))
        , states_(std::move(states))
        , onApply_(std::move(onApply))
        , sections_(new QVBoxLayout) {
        setObjectName(QStringLiteral("supplierFiltersSheet"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 0, 20, 16);
        auto* titleRow = new QHBoxLayout;
        auto* title = new QLabel(uiText(&L::advancedFilters, "Advanced Filters"));
        styleLabel(title, TextRole::titleLarge, {}, QFont::Bold);
        titleRow->addWidget(title, 1);
        auto* clear = new QPushButton(uiText(&L::clearAll, "Clear all"));
        clear->setObjectName(QStringLiteral("supplierFiltersClearAll"));
        clear->setFlat(true);
        connect(clear, &QPushButton::clicked, this, [this] {
            working_.clear();
            rebuild();
        });
        titleRow->addWidget(clear);
        layout->addLayout(titleRow);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget;
        inner->setLayout(sections_);
        scroll->setWidget(inner);
        layout->addWidget(scroll, 1);
        auto* apply = new QPushButton(glyphIcon(Glyph::check, 18, hmColors(this)[u"on-primary"]),
                                      uiText(&L::applyFilters, "Apply Filters"));
        apply->setObjectName(QStringLiteral("supplierFiltersApply"));
        apply->setMinimumHeight(48);
        apply->setProperty("hmFilled", true);
        connect(apply, &QPushButton::clicked, this, [this] {
            if (onApply_) onApply_(working_);
            if (sheet_) sheet_->finish();
        });
        layout->addWidget(apply);
        rebuild();
    }

    const SupplierListFilter& working() const { return working_; }

private:
    template <class T>
    void choices(const QString& heading, std::optional<T> SupplierListFilter::*field,
                 const QList<std::pair<std::optional<T>, QString>>& options) {
        auto* label = new QLabel(heading);
        styleLabel(label, TextRole::titleSmall, {}, QFont::DemiBold);
        sections_->addWidget(label);
        auto* chips = new QWidget;
        auto* wrap = new WrapLayout(chips, 6, 6);
        wrap->setPacked(true);
        for (const auto& [value, text] : options) {
            const std::optional<T> chosen = value;
            wrap->addWidget(SearchFilterPanel::filterChip(
                text,
                [this, field, chosen] {
                    working_.*field = chosen;
                    rebuild();
                },
                working_.*field == chosen));
        }
        sections_->addWidget(chips);
    }

    void textChoices(const QString& heading, const char* key, QString SupplierListFilter::*field,
                     const QList<std::pair<QString, QString>>& options) {
        auto* label = new QLabel(heading);
        label->setObjectName(QString::fromLatin1(key));
        styleLabel(label, TextRole::titleSmall, {}, QFont::DemiBold);
        sections_->addWidget(label);
        auto* chips = new QWidget;
        auto* wrap = new WrapLayout(chips, 6, 6);
        wrap->setPacked(true);
        for (const auto& [value, text] : options) {
            const QString chosen = value;
            wrap->addWidget(SearchFilterPanel::filterChip(
                text,
                [this, field, chosen] {
                    working_.*field = chosen;
                    rebuild();
                },
                working_.*field == chosen));
        }
        sections_->addWidget(chips);
    }

    void rebuild() {
        clearLayoutLater(sections_);
        const QString all = uiText(&L::all, "All");
        QList<std::pair<std::optional<QString>, QString>> categories{{std::nullopt, all}};
        for (const QString& key : supplierCategoryKeys())
            categories.append({key, uiTexts().hmSupplierCategory(key)});
        categories.append({QString(), uiText(&L::supplierCategoryNone, "Uncategorized")});
        choices<QString>(uiText(&L::category, "Category"), &SupplierListFilter::category, categories);
        choices<bool>(uiText(&L::status, "Status"), &SupplierListFilter::active,
                      {{std::nullopt, all},
                       {true, uiText(&L::active, "ACTIVE")},
                       {false, uiText(&L::inactive, "Inactive")}});
        choices<bool>(uiText(&L::items, "Items"), &SupplierListFilter::withItems,
                      {{std::nullopt, all},
                       {true, uiText(&L::withItems, "With Items")},
                       {false, uiText(&L::withoutItems, "Without Items")}});
        const auto places = [&](const QStringList& values) {
            QList<std::pair<std::optional<QString>, QString>> options{{std::nullopt, all}};
            for (const QString& value : values) options.append({value, value});
            return options;
        };
        if (!cities_.isEmpty())
            choices<QString>(uiText(&L::city, "City"), &SupplierListFilter::city, places(cities_));
        if (!states_.isEmpty())
            choices<QString>(uiText(&L::state, "State"), &SupplierListFilter::state, places(states_));
        textChoices(uiText(&L::sortBy, "Sort by"), "supplierSortBy", &SupplierListFilter::sortBy,
                    {{QStringLiteral("name"), uiText(&L::name, "Name")},
                     {QStringLiteral("city"), uiText(&L::city, "City")},
                     {QStringLiteral("category"), uiText(&L::category, "Category")},
                     {QStringLiteral("materials_count"), uiText(&L::items, "Items")}});
        textChoices(QString(), "supplierSortOrder", &SupplierListFilter::sortOrder,
                    {{QStringLiteral("asc"), uiText(&L::ascending, "ASC") + QStringLiteral(" ↑")},
                     {QStringLiteral("desc"), uiText(&L::descending, "DESC") + QStringLiteral(" ↓")}});
        sections_->addStretch(1);
    }

    AppBottomSheet* sheet_;
    SupplierListFilter working_;
    QStringList cities_;
    QStringList states_;
    std::function<void(const SupplierListFilter&)> onApply_;
    QVBoxLayout* sections_;
};

}  // namespace

QWidget* buildSupplierFiltersSheet(AppBottomSheet* sheet, const SupplierListFilter& current,
                                   const QStringList& cities, const QStringList& states,
                                   std::function<void(const SupplierListFilter&)> onApply) {
    return new SupplierFiltersContent(sheet, current, cities, states, std::move(onApply));
}

void showSupplierFiltersSheet(QWidget* context, const SupplierListFilter& current, const QStringList& cities,
                              const QStringList& states,
                              std::function<void(const SupplierListFilter&)> onApply) {
    AppBottomSheet::show(
        context,
        [current, cities, states, onApply](AppBottomSheet* sheet) {
            return buildSupplierFiltersSheet(sheet, current, cities, states, onApply);
        },
        0.75, true);
}

}  // namespace hm
