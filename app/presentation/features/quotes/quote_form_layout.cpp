// The width rules, the job party and team fields, the line actions and the lines that QuoteFormScreen takes
// from the catalog, a template or the AI draft.
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/selectors/bill_to_selector_field.h"
#include "presentation/common/selectors/team_member_selector_field.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/job_agents/agent_l10n.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "presentation/features/quotes/quote_form_screen.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr int kQuoteCardPadding = 16;

QPushButton* quoteActionButton(char16_t glyph, const QString& text, const QString& objectName,
                               QWidget* parent) {
    auto* button = new QPushButton(glyphIcon(glyph, 18, hmColors(parent)[u"primary"]), text, parent);
    button->setObjectName(objectName);
    button->setProperty("hmVariant", QStringLiteral("outlined"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

int QuoteFormScreen::cardInnerWidth(int pageWidth) {
    return pageWidth - 2 * formPadding(pageWidth) - 2 * kQuoteCardPadding;
}

int QuoteFormScreen::linesInnerWidth(int pageWidth) {
    return pageWidth - 2 * formPadding(pageWidth) - (pageWidth >= 600 ? 2 * kQuoteCardPadding : 16);
}

int QuoteFormScreen::pageWidth() const {
    return width() > 0 ? width() : 1000;
}

int QuoteFormScreen::layoutKey() const {
    const int page = pageWidth();
    return int(pairSideBySide(cardInnerWidth(page))) | int(foldsMoreDetails(page)) << 1 |
           int(lineActionsInRow(linesInnerWidth(page))) << 2 | int(page < 600) << 3 |
           int(linesInnerWidth(page) - (page < 600 ? 20 : 32) < 420) << 4;
}

QBoxLayout* QuoteFormScreen::pairLayout(QWidget* first, QWidget* second) const {
    QBoxLayout* pair = pairSideBySide(cardInnerWidth(pageWidth()))
                           ? static_cast<QBoxLayout*>(new QHBoxLayout)
                           : static_cast<QBoxLayout*>(new QVBoxLayout);
    pair->setSpacing(16);
    pair->setContentsMargins(0, 0, 0, 0);
    if (first) pair->addWidget(first, 1, Qt::AlignTop);
    if (second) pair->addWidget(second, 1, Qt::AlignTop);
    return pair;
}

QWidget* QuoteFormScreen::buildBillTo() {
    if (!model_->billToShown) return nullptr;
    BillToSelectorOptions options;
    options.billToType = model_->billToType;
    const QString account = model_->billToAccountName.value_or(QString());
    options.accountName = account.isEmpty() ? uiText(&L::account, "Account") : account;
    options.clientName = model_->jobClientName.value_or(uiText(&L::client, "Client"));
    options.inCard = true;
    options.onChanged = [this](const QString& kind) { chooseBillTo(kind); };
    auto* field = new BillToSelectorField(options);
    field->setObjectName(QStringLiteral("quoteBillTo"));
    return field;
}

QWidget* QuoteFormScreen::buildMoreDetails() {
    auto* group = new QWidget;
    group->setObjectName(QStringLiteral("quoteMoreDetails"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* details = new QWidget(group);
    auto* inner = new QVBoxLayout(details);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(12);
    if (QWidget* team = buildTeamPair()) inner->addWidget(team);
    inner->addWidget(buildValidUntil(), 0, Qt::AlignLeft);
    if (!foldsMoreDetails(pageWidth())) {
        column->addWidget(details);
        return group;
    }
    // On a narrow page the group folds under one entry, closed at first.
    const HmColors& colors = hmColors(this);
    auto* header = new TappableRow(false, group);
    header->setObjectName(QStringLiteral("quoteMoreDetailsToggle"));
    header->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 4, 0, 4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(uiText(&L::quoteMoreDetails, "Salesperson, manager and expiry"), header);
    styleLabel(title, TextRole::bodyLarge, {}, QFont::DemiBold);
    texts->addWidget(title);
    if (model_->validUntil) {
        auto* subtitle = new QLabel(uiText(&L::validUntil, "Valid Until") + QLatin1Char(' ') +
                                        QLocale(uiTexts().locale().tag())
                                            .toString(*model_->validUntil, QStringLiteral("MMM d, yyyy")),
                                    header);
        styleLabel(subtitle, TextRole::bodySmall, colors[u"muted"]);
        texts->addWidget(subtitle);
    }
    row->addLayout(texts, 1);
    auto* chevron = new QLabel(header);
    chevron->setPixmap(glyphPixmap(moreDetailsOpen_ ? Glyph::expandLess : char16_t(0xe5cf), 22,
                                   colors[u"muted"]));  // expand_more
    row->addWidget(chevron);
    connect(header, &TappableRow::clicked, this, [this, details, chevron] {
        moreDetailsOpen_ = !moreDetailsOpen_;
        details->setVisible(moreDetailsOpen_);
        chevron->setPixmap(glyphPixmap(moreDetailsOpen_ ? Glyph::expandLess : char16_t(0xe5cf), 22,
                                       hmColors(this)[u"muted"]));
    });
    column->addWidget(header);
    details->setVisible(moreDetailsOpen_);
    column->addWidget(details);
    return group;
}

QWidget* QuoteFormScreen::buildTeamPair() {
    const std::optional<AuthUser> user = services_.currentUser();
    if (!user || !user->company || user->company->id.isEmpty() || !services_.loadTeam) return nullptr;
    const QString companyId = user->company->id;
    auto* pair = new QWidget;
    auto makeField = [this, companyId, pair](bool manager) {
        TeamMemberSelectorOptions options;
        options.selectedUserId = manager ? model_->managerId : model_->salespersonId;
        options.allowUnassigned = true;
        options.label = manager ? uiText(&L::responsibleProjectManager, "Responsible/Project Manager")
                                : uiText(&L::salesperson, "Salesperson");
        options.onChanged = [this, manager](const std::optional<QString>& id) {
            (manager ? model_->managerId : model_->salespersonId) = id;
        };
        auto loader = services_.loadTeam;
        auto* field = new TeamMemberSelectorField(
            options,
            [loader, companyId](std::function<void(TeamState)> publish) { loader(companyId, publish); },
            pair);
        field->setObjectName(manager ? QStringLiteral("quoteManagerField")
                                     : QStringLiteral("quoteSalespersonField"));
        return field;
    };
    QWidget* salesperson = makeField(false);
    QWidget* manager = makeField(true);
    pair->setLayout(pairLayout(salesperson, manager));
    return pair;
}

QWidget* QuoteFormScreen::buildValidUntil() {
    auto* validUntil = new QPushButton;
    validUntil->setObjectName(QStringLiteral("quoteValidUntil"));
    validUntil->setIcon(glyphIcon(0xe935, 18, hmColors(this)[u"muted"]));  // calendar_today
    validUntil->setProperty("hmVariant", QStringLiteral("outlined"));
    validUntil->setCursor(Qt::PointingHandCursor);
    const QString dateText =
        model_->validUntil
            ? QLocale(uiTexts().locale().tag()).toString(*model_->validUntil, QStringLiteral("MMM d, yyyy"))
            : uiText(&L::selectDate, "Select date");
    validUntil->setText(uiText(&L::validUntil, "Valid Until") + QStringLiteral(": ") + dateText);
    validUntil->setToolTip(uiText(&L::quoteValidUntilHelper, "After this date, the estimate expires"));
    connect(validUntil, &QPushButton::clicked, this, [this] { pickValidUntil(); });
    return validUntil;
}

QWidget* QuoteFormScreen::buildLineActions() {
    auto* actions = new QWidget;
    actions->setObjectName(QStringLiteral("quoteLineActions"));
    auto* add = quoteActionButton(Glyph::add, uiText(&L::addItem, "Add Item"),
                                  QStringLiteral("addLineButton"), actions);
    connect(add, &QPushButton::clicked, this, [this] { addLine(); });
    auto* draft =
        quoteActionButton(Glyph::autoAwesome, AgentL10n(uiTexts()).agent(QStringLiteral("estimate-draft")),
                          QStringLiteral("draftWithAiButton"), actions);
    connect(draft, &QPushButton::clicked, this, [this] { draftWithAi(); });
    if (lineActionsInRow(linesInnerWidth(pageWidth()))) {
        auto* wrap = new WrapLayout(actions, 8, 8);
        auto* useTemplate = quoteActionButton(Glyph::description, uiText(&L::useTemplate, "Use Template"),
                                              QStringLiteral("useTemplateButton"), actions);
        connect(useTemplate, &QPushButton::clicked, this, [this] { applyTemplate(); });
        wrap->addWidget(add);
        wrap->addWidget(useTemplate);
        wrap->addWidget(draft);
        return actions;
    }
    // Narrow: two buttons that may shrink, the template action behind "More".
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QPushButton* button : {add, draft}) {
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        button->setStyleSheet(QStringLiteral("padding-left: 8px; padding-right: 8px;"));
        row->addWidget(button, 1);
    }
    auto* more = new QToolButton(actions);
    more->setObjectName(QStringLiteral("lineActionsMore"));
    more->setToolTip(uiText(&L::more, "More"));
    more->setIcon(glyphIcon(Glyph::moreVert, 20, hmColors(this)[u"ink"]));
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(more);
    QAction* useTemplate = menu->addAction(glyphIcon(Glyph::description, 18, hmColors(this)[u"ink"]),
                                           uiText(&L::useTemplate, "Use Template"));
    useTemplate->setObjectName(QStringLiteral("useTemplateAction"));
    connect(useTemplate, &QAction::triggered, this, [this] { applyTemplate(); });
    more->setMenu(menu);
    row->addWidget(more);
    return actions;
}

QCoro::Task<> QuoteFormScreen::pickFromCatalog(int index) {
    QPointer<QuoteFormScreen> self(this);
    auto pick = services_.pickCatalogItem(this, model_->currency());
    const std::optional<CatalogItem> item = co_await std::move(pick);
    if (!self || !item) co_return;
    model_->fillLineFromCatalog(index, *item);
    model_->followBalance();
    rebuild();
}

QCoro::Task<> QuoteFormScreen::applyTemplate() {
    QPointer<QuoteFormScreen> self(this);
    auto pick = services_.pickTemplate(this, model_->templateItems());
    const std::optional<QuoteTemplate> picked = co_await std::move(pick);
    if (!self || !picked) co_return;
    model_->applyTemplate(*picked);
    model_->followBalance();
    rebuild();
}

QCoro::Task<> QuoteFormScreen::draftWithAi() {
    QPointer<QuoteFormScreen> self(this);
    auto draft = services_.draftLines(this, model_->jobDescription, model_->jobTitle.value_or(QString()),
                                      model_->projectId);
    const std::optional<std::vector<EstimateDraftLine>> lines = co_await std::move(draft);
    if (!self || !lines || lines->empty()) co_return;
    const int added = model_->applyDraft(*lines);
    model_->followBalance();
    rebuild();
    SnackBarHelper::showInfo(this, QString::number(added) + QLatin1Char(' ') +
                                       AgentL10n(uiTexts()).agent(QStringLiteral("estimate-added")));
}

}  // namespace hm
