#include "presentation/common/colors/unified_color_picker_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "presentation/common/colors/color_form_dialog.h"
#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/colors/color_swatch_tile.h"
#include "presentation/common/colors/color_wheel.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

QCoro::Task<UnifiedColorPickerDialog::RemoveAction> askInUse(QWidget* context) {
    using Action = UnifiedColorPickerDialog::RemoveAction;
    const AppLocalizations& texts = uiTexts();
    auto* dialog = new QDialog(context);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 16);
    auto* heading = new QLabel(texts.removeCompanyColor(), dialog);
    styleLabel(heading, TextRole::titleLarge);
    auto* message = new QLabel(texts.colorInUseWarning(), dialog);
    message->setWordWrap(true);
    styleLabel(message, TextRole::bodyMedium);
    column->addWidget(heading);
    column->addWidget(message);
    Action answer = Action::cancel;
    DialogAction cancel{texts.cancel(), [dialog] { dialog->reject(); }};
    DialogAction anyway{texts.removeAnyway(), [dialog, &answer] {
                            answer = Action::removeAnyway;
                            dialog->accept();
                        }};
    anyway.destructive = true;
    DialogAction replace{texts.replaceColor(), [dialog, &answer] {
                             answer = Action::replace;
                             dialog->accept();
                         }};
    replace.primary = true;
    column->addWidget(new DialogActions({cancel, anyway, replace}, context->window()->width(), dialog));
    co_await runDialog(dialog);
    co_return answer;
}

}  // namespace

const QStringList& UnifiedColorPickerDialog::presetColors() {
    static const QStringList presets{
        QStringLiteral("#15181B"), QStringLiteral("#4A7C59"), QStringLiteral("#212121"),
        QStringLiteral("#F5F5F5"), QStringLiteral("#E0E0E0"), QStringLiteral("#BDBDBD"),
        QStringLiteral("#1976D2"), QStringLiteral("#D32F2F"), QStringLiteral("#388E3C"),
        QStringLiteral("#F57C00"), QStringLiteral("#7B1FA2"), QStringLiteral("#00796B"),
        QStringLiteral("#303F9F"), QStringLiteral("#C2185B"), QStringLiteral("#455A64"),
        QStringLiteral("#795548")};
    return presets;
}

UnifiedColorPickerDialog::UnifiedColorPickerDialog(QString initialHex,
                                                   std::function<void(const QString&)> onColorSelected,
                                                   std::optional<QString> title, QStringList extraColors,
                                                   CompanyColorSource source, QWidget* parent)
    : QDialog(parent)
    , currentHex_(std::move(initialHex))
    , onColorSelected_(std::move(onColorSelected))
    , extraColors_(std::move(extraColors))
    , source_(std::move(source)) {
    prompts_.colorForm = &ColorFormDialog::ask;
    prompts_.inUse = &askInUse;
    prompts_.replacement = &pickReplacementColor;
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    const int windowWidth = parent ? parent->window()->width() : 420;
    setFixedSize(std::clamp(qRound(windowWidth * 0.85), 300, 420), 520);
    setWindowTitle(title.value_or(texts.selectColorTitle()));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 12);
    auto* heading = new QLabel(title.value_or(texts.selectColorTitle()), this);
    heading->setTextFormat(Qt::PlainText);
    styleLabel(heading, TextRole::titleLarge);
    column->addWidget(heading);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 8, 8, 8);
    body->setSpacing(0);
    wheel_ = new ColorWheel(colorFromHex(currentHex_), content);
    connect(wheel_, &ColorWheel::colorCommitted, this,
            [this](const QColor& colour) { updateHex(ColorWheel::codeOf(colour)); });
    body->addWidget(wheel_);
    body->addSpacing(16);

    auto* header = new QHBoxLayout;
    auto* companyTitle = new QLabel(texts.companyColors(), content);
    styleLabel(companyTitle, TextRole::labelLarge);
    header->addWidget(companyTitle);
    header->addStretch();
    if (source_.companyId) {
        addButton_ = new QToolButton(content);
        addButton_->setAutoRaise(true);
        addButton_->setIcon(glyphIcon(Glyph::add, 20, colors[u"ink"]));
        addButton_->setToolTip(texts.saveAsCompanyColor());
        connect(addButton_, &QToolButton::clicked, this, [this] { addCompanyColor(); });
        header->addWidget(addButton_);
        manageButton_ = new QToolButton(content);
        manageButton_->setAutoRaise(true);
        manageButton_->setToolTip(texts.manageCompanyColors());
        connect(manageButton_, &QToolButton::clicked, this, [this] { setManaging(!managing_); });
        header->addWidget(manageButton_);
    }
    body->addLayout(header);
    companyBody_ = new QVBoxLayout;
    body->addLayout(companyBody_);
    savingBar_ = new QProgressBar(content);
    savingBar_->setRange(0, 0);
    savingBar_->setTextVisible(false);
    savingBar_->setFixedHeight(2);
    savingBar_->hide();
    body->addWidget(savingBar_);
    body->addSpacing(16);

    auto* presetTitle = new QLabel(texts.presetColors(), content);
    styleLabel(presetTitle, TextRole::labelLarge);
    body->addWidget(presetTitle);
    body->addSpacing(8);
    presetHost_ = new QWidget(content);
    new WrapLayout(presetHost_, 8, 8);
    body->addWidget(presetHost_);
    body->addStretch();
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    DialogAction cancel{texts.cancel(), [this] { reject(); }};
    DialogAction ok{texts.confirm(), [this] { confirm(); }};
    ok.primary = true;
    column->addWidget(new DialogActions({cancel, ok}, windowWidth, this));

    if (source_.watch) source_.watch(this, [this] { rebuildCompanySection(); });
    rebuildCompanySection();
    rebuildPresets();
}

QCoro::Task<void> UnifiedColorPickerDialog::show(QWidget* context, QString initialHex,
                                                 std::function<void(const QString&)> onColorSelected,
                                                 std::optional<QString> title, CompanyColorSource source) {
    auto* dialog = new UnifiedColorPickerDialog(initialHex, onColorSelected, title, {}, source, context);
    co_await runDialog(dialog);
}

void UnifiedColorPickerDialog::updateHex(const QString& hex) {
    currentHex_ = hex.startsWith(u'#') ? hex : QStringLiteral("#") + hex;
    wheel_->setColor(colorFromHex(currentHex_));
    rebuildCompanySection();
    rebuildPresets();
}

void UnifiedColorPickerDialog::confirm() {
    if (onColorSelected_) onColorSelected_(currentHex_);
    accept();
}

void UnifiedColorPickerDialog::setManaging(bool managing) {
    managing_ = managing;
    rebuildCompanySection();
}

bool UnifiedColorPickerDialog::canAddCompanyColor() const {
    return source_.companyId && source_.colors && source_.colors().size() < kMaxCompanyColors;
}

void UnifiedColorPickerDialog::rebuildPresets() {
    auto* wrap = presetHost_->layout();
    clearLayoutLater(wrap);
    const QStringList all = presetColors() + extraColors_;
    for (const QString& hex : all) {
        ColorSwatchTile::Options options{colorFromHex(hex), hex.toUpper() == currentHex_.toUpper(),
                                         [this, hex] { updateHex(hex); }};
        wrap->addWidget(new ColorSwatchTile(options, presetHost_));
    }
}

void UnifiedColorPickerDialog::rebuildCompanySection() {
    clearLayoutLater(companyBody_);
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    const QList<CompanyColor> saved = source_.colors ? source_.colors() : QList<CompanyColor>{};
    if (addButton_) addButton_->setEnabled(saved.size() < kMaxCompanyColors);
    if (manageButton_) {
        manageButton_->setVisible(!saved.isEmpty());
        manageButton_->setIcon(glyphIcon(managing_ ? Glyph::check : Glyph::edit, 20, colors[u"ink"]));
    }
    if (saved.isEmpty()) {
        auto* hint = new QLabel(texts.saveAsCompanyColor());
        styleLabel(hint, TextRole::bodySmall, colors[u"muted"]);
        companyBody_->addWidget(hint);
        return;
    }
    if (managing_) {
        for (int i = 0; i < saved.size(); ++i) companyBody_->addWidget(manageRow(saved.at(i), i));
        return;
    }
    auto* host = new QWidget;
    auto* wrap = new WrapLayout(host, 8, 8);
    for (const CompanyColor& colour : saved) {
        ColorSwatchTile::Options options{colorFromHex(colour.hex),
                                         colour.hex.toUpper() == currentHex_.toUpper(),
                                         [this, hex = colour.hex] { updateHex(hex); }};
        auto* tile = new ColorSwatchTile(options, host);
        tile->setToolTip(colour.label);
        wrap->addWidget(tile);
    }
    companyBody_->addWidget(host);
}

QWidget* UnifiedColorPickerDialog::manageRow(const CompanyColor& colour, int index) {
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(10);
    auto* square = new QWidget(row);
    square->setFixedSize(28, 28);
    square->setAttribute(Qt::WA_StyledBackground);
    QColor faint = colors[u"line"];
    faint.setAlphaF(0.3);
    square->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; border: 1px solid %2;")
                              .arg(colorFromHex(colour.hex).name(), faint.name(QColor::HexArgb)));
    line->addWidget(square);
    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    auto* name = new QLabel(colour.label, row);
    styleLabel(name, TextRole::bodySmall);
    auto* code = new QLabel(colour.hex.toUpper(), row);
    styleLabel(code, TextRole::labelSmall, colors[u"muted"]);
    code->setFont(QFont(QStringLiteral("monospace"), code->font().pointSize()));
    text->addWidget(name);
    text->addWidget(code);
    line->addLayout(text, 1);
    auto* edit = new QToolButton(row);
    edit->setAutoRaise(true);
    edit->setIcon(glyphIcon(Glyph::edit, 18, colors[u"ink"]));
    edit->setToolTip(texts.editCompanyColor());
    connect(edit, &QToolButton::clicked, this, [this, index] { editCompanyColor(index); });
    auto* remove = new QToolButton(row);
    remove->setAutoRaise(true);
    remove->setIcon(glyphIcon(Glyph::close, 18, colors[u"danger"]));
    remove->setToolTip(texts.removeCompanyColor());
    connect(remove, &QToolButton::clicked, this, [this, index] { removeCompanyColor(index); });
    line->addWidget(edit);
    line->addWidget(remove);
    return row;
}

QCoro::Task<void> UnifiedColorPickerDialog::addCompanyColor() {
    const AppLocalizations& texts = uiTexts();
    QList<CompanyColor> saved = source_.colors ? source_.colors() : QList<CompanyColor>{};
    if (saved.size() >= kMaxCompanyColors) {
        SnackBarHelper::showError(this, texts.maxCompanyColorsReached());
        co_return;
    }
    QPointer<UnifiedColorPickerDialog> self(this);
    const QString title = texts.saveAsCompanyColor();
    const QString empty;
    const QString hex = currentHex_;
    const std::optional<CompanyColor> made = co_await prompts_.colorForm(this, title, empty, hex);
    if (!self || !made) co_return;
    saved.append(*made);
    co_await saveBrandColors(saved, texts.colorSaved());
}

QCoro::Task<void> UnifiedColorPickerDialog::editCompanyColor(int index) {
    const AppLocalizations& texts = uiTexts();
    QList<CompanyColor> saved = source_.colors ? source_.colors() : QList<CompanyColor>{};
    if (index < 0 || index >= saved.size()) co_return;
    QPointer<UnifiedColorPickerDialog> self(this);
    const QString title = texts.editCompanyColor();
    const QString label = saved.at(index).label;
    const QString hex = saved.at(index).hex;
    const std::optional<CompanyColor> changed = co_await prompts_.colorForm(this, title, label, hex);
    if (!self || !changed) co_return;
    saved[index] = *changed;
    co_await saveBrandColors(saved, texts.colorUpdated());
}

QCoro::Task<void> UnifiedColorPickerDialog::removeCompanyColor(int index) {
    if (!source_.companyId) co_return;
    QList<CompanyColor> saved = source_.colors ? source_.colors() : QList<CompanyColor>{};
    if (index < 0 || index >= saved.size()) co_return;
    QPointer<UnifiedColorPickerDialog> self(this);
    const CompanyColor removed = saved.at(index);
    const std::optional<JsonValue> portal = source_.portalSettings ? source_.portalSettings() : std::nullopt;
    if (company_colors::inUse(portal, removed.hex)) {
        const RemoveAction action = co_await prompts_.inUse(this);
        if (!self || action == RemoveAction::cancel) co_return;
        if (action == RemoveAction::replace && saved.size() > 1) {
            QList<CompanyColor> others = saved;
            others.removeAt(index);
            const std::optional<CompanyColor> replacement = co_await prompts_.replacement(this, others);
            if (!self || !replacement) co_return;
            if (const auto body = company_colors::replacementBody(portal, removed.hex, replacement->hex)) {
                try {
                    const QString id = *source_.companyId;
                    const JsonValue payload = *body;
                    co_await source_.updateCompany(id, payload);
                } catch (...) {
                    // The portal keeps its old colour; removing the saved colour still goes ahead.
                }
                if (!self) co_return;
            }
        }
    }
    saved.removeAt(index);
    co_await saveBrandColors(saved, uiTexts().colorRemoved());
}

QCoro::Task<void> UnifiedColorPickerDialog::saveBrandColors(QList<CompanyColor> colors, QString successText) {
    if (!source_.companyId) co_return;
    QPointer<UnifiedColorPickerDialog> self(this);
    saving_ = true;
    savingBar_->show();
    std::exception_ptr failure;
    try {
        const QString id = *source_.companyId;
        const JsonValue body = company_colors::brandColorsBody(colors);
        co_await source_.updateCompany(id, body);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (!failure) {
        if (source_.reload) source_.reload();
        SnackBarHelper::showSuccess(this, successText);
    } else {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    }
    saving_ = false;
    savingBar_->hide();
}

}  // namespace hm
