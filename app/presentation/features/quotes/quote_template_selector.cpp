#include "presentation/features/quotes/quote_template_selector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/datasources/quote_templates_datasource.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/quotes/quote_area_name_dialog.h"
#include "presentation/features/quotes/quote_builtin_templates.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QLabel* templateHeading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    heading->setContentsMargins(0, 8, 0, 2);
    styleLabel(heading, TextRole::titleSmall, hmColors(parent)[u"muted"], QFont::DemiBold);
    return heading;
}

}  // namespace

void QuoteTemplateSelectorServices::fillDefaults() {
    if (!askName) askName = &askQuoteTemplateName;
    if (!confirmDelete) {
        confirmDelete = [](QWidget* context, QString name) -> QCoro::Task<bool> {
            const std::optional<bool> answer =
                co_await ConfirmationDialog::showDelete(context, uiText(&L::delete_, "Delete"), name);
            co_return answer.value_or(false);
        };
    }
}

QuoteTemplateSelector::QuoteTemplateSelector(std::vector<QuoteTemplateItem> toSave,
                                             QuoteTemplateSelectorServices services,
                                             std::function<void(const QuoteTemplate&)> onPicked,
                                             std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , toSave_(std::move(toSave))
    , services_(std::move(services))
    , onPicked_(std::move(onPicked))
    , onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("quoteTemplateSelector"));
    services_.fillDefaults();
    const HmColors& colors = hmColors(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll, 1);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 4, 20, 20);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(body);
    icon->setPixmap(glyphPixmap(0xe871, 24, colors[u"primary"]));  // dashboard
    header->addWidget(icon);
    auto* title = new QLabel(uiText(&L::selectTemplate, "Select Template"), body);
    styleLabel(title, TextRole::titleLarge, {}, QFont::Bold);
    header->addWidget(title, 1);
    auto* close = new QToolButton(body);
    close->setObjectName(QStringLiteral("templateSelectorClose"));
    close->setAutoRaise(true);
    close->setIcon(glyphIcon(0xe5cd, 22, colors[u"ink"]));
    connect(close, &QToolButton::clicked, this, [this] {
        if (onClose_) onClose_();
    });
    header->addWidget(close);
    column->addLayout(header);
    auto* description =
        new QLabel(uiText(&L::templateDescription, "Choose a template to auto-fill the items"), body);
    description->setWordWrap(true);
    styleLabel(description, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(description);
    if (!toSave_.empty()) {
        saveButton_ = new QPushButton(glyphIcon(0xe598, 18, colors[u"primary"]),  // bookmark_add
                                      uiText(&L::hmTplSaveLines, "Save these lines as a template"), body);
        saveButton_->setObjectName(QStringLiteral("saveLinesAsTemplate"));
        saveButton_->setProperty("hmVariant", QStringLiteral("text"));
        saveButton_->setCursor(Qt::PointingHandCursor);
        connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
        column->addWidget(saveButton_, 0, Qt::AlignLeft);
    }
    list_ = new QWidget(body);
    listColumn_ = new QVBoxLayout(list_);
    listColumn_->setContentsMargins(0, 0, 0, 0);
    listColumn_->setSpacing(8);
    column->addWidget(list_);
    column->addStretch(1);
    scroll->setWidget(body);
    showTemplates();
    load();
}

QCoro::Task<std::optional<QuoteTemplate>> QuoteTemplateSelector::show(
    QWidget* context, std::vector<QuoteTemplateItem> toSave, QuoteTemplateSelectorServices services) {
    auto picked = std::make_shared<std::optional<QuoteTemplate>>();
    AppBottomSheet::Builder builder = [=](AppBottomSheet* sheet) -> QWidget* {
        QPointer<AppBottomSheet> guard(sheet);
        return new QuoteTemplateSelector(
            toSave, services,
            [guard, picked](const QuoteTemplate& chosen) {
                *picked = chosen;
                if (guard) guard->finish(true);
            },
            [guard] {
                if (guard) guard->finish();
            });
    };
    const std::optional<QVariant> closed =
        co_await AppBottomSheet::show(context, std::move(builder), 0.85, true);
    if (!closed) co_return std::nullopt;
    co_return *picked;
}

QCoro::Task<> QuoteTemplateSelector::load() {
    if (!services_.source) co_return;
    QPointer<QuoteTemplateSelector> self(this);
    try {
        auto call = services_.source->list();
        std::vector<QuoteTemplate> templates = co_await std::move(call);
        if (!self) co_return;
        saved_ = std::move(templates);
        showTemplates();
    } catch (...) {
        // The saved list stays as it was; the built-in templates are always there.
    }
}

QCoro::Task<> QuoteTemplateSelector::save() {
    if (saving_ || !services_.source) co_return;
    QPointer<QuoteTemplateSelector> self(this);
    auto ask = services_.askName(this);
    const std::optional<QString> name = co_await std::move(ask);
    if (!self || !name || name->trimmed().isEmpty()) co_return;
    saving_ = true;
    saveButton_->setEnabled(false);
    saveButton_->setIcon(glyphIcon(0xe88b, 18, hmColors(this)[u"muted"]));  // hourglass_empty
    std::exception_ptr failure;
    try {
        auto call = services_.source->save(name->trimmed(), toSave_);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    saving_ = false;
    saveButton_->setEnabled(true);
    saveButton_->setIcon(glyphIcon(0xe598, 18, hmColors(this)[u"primary"]));
    if (failure) {
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    SnackBarHelper::showSuccess(this, uiText(&L::hmTplSaved, "Template saved"));
    co_await load();
}

QCoro::Task<> QuoteTemplateSelector::remove(QuoteTemplate chosen) {
    if (!chosen.savedId || !services_.source) co_return;
    QPointer<QuoteTemplateSelector> self(this);
    auto ask = services_.confirmDelete(this, chosen.name);
    const bool confirmed = co_await std::move(ask);
    if (!self || !confirmed) co_return;
    try {
        auto call = services_.source->remove(*chosen.savedId);
        co_await std::move(call);
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
        co_return;
    }
    if (!self) co_return;
    std::erase_if(saved_, [&chosen](const QuoteTemplate& entry) { return entry.id == chosen.id; });
    showTemplates();
    SnackBarHelper::showSuccess(this, uiText(&L::hmTplDeleted, "Template deleted"));
}

void QuoteTemplateSelector::showTemplates() {
    while (QLayoutItem* item = listColumn_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    if (!saved_.empty()) {
        listColumn_->addWidget(templateHeading(uiText(&L::hmTplYours, "Your templates"), list_));
        for (const QuoteTemplate& entry : saved_) listColumn_->addWidget(tile(entry));
        listColumn_->addWidget(templateHeading(uiText(&L::hmTplBuiltIn, "Starting points"), list_));
    }
    // Built anew each time, in the user's language of the moment.
    for (const QuoteTemplate& entry : builtInQuoteTemplates(uiTexts())) listColumn_->addWidget(tile(entry));
}

QWidget* QuoteTemplateSelector::tile(const QuoteTemplate& entry) {
    const HmColors& colors = hmColors(this);
    auto* card = new TappableRow(false, list_);
    card->setObjectName(QStringLiteral("templateTile"));
    card->setCursor(Qt::PointingHandCursor);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#templateTile { border: 1px solid %1; border-radius: 12px; }")
                            .arg(colors[u"line"].name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(12);
    auto* icon = new QLabel(card);
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(glyphPixmap(quoteTemplateGlyph(entry), 22, colors[u"primary"]));
    QColor tint = colors[u"primary"];
    tint.setAlpha(30);
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px; border: none;").arg(tint.name(QColor::HexArgb)));
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(entry.name, card);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::titleSmall, {}, QFont::Bold);
    texts->addWidget(name);
    if (!entry.description.isEmpty()) {
        auto* description = new QLabel(entry.description, card);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        styleLabel(description, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(description);
    }
    auto* count = new QLabel(uiTexts().hmTplLines(int(entry.items.size())), card);
    styleLabel(count, TextRole::labelSmall, colors[u"primary"]);
    texts->addWidget(count);
    row->addLayout(texts, 1);
    if (entry.isSaved()) {
        auto* remove = new QToolButton(card);
        remove->setObjectName(QStringLiteral("deleteTemplate"));
        remove->setAutoRaise(true);
        remove->setToolTip(uiText(&L::delete_, "Delete"));
        remove->setIcon(glyphIcon(0xe92e, 20, colors[u"danger"]));  // delete_outline
        connect(remove, &QToolButton::clicked, this, [this, entry] { this->remove(entry); });
        row->addWidget(remove);
    } else {
        auto* chevron = new QLabel(card);
        chevron->setPixmap(glyphPixmap(0xe5cc, 20, colors[u"muted"]));
        row->addWidget(chevron);
    }
    connect(card, &TappableRow::clicked, this, [this, entry] {
        if (onPicked_) onPicked_(entry);
    });
    return card;
}

}  // namespace hm
