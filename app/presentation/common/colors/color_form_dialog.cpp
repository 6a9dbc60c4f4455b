#include "presentation/common/colors/color_form_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {
QString swatchStyle(const QColor& colour, const QColor& outline) {
    QColor faint = outline;
    faint.setAlphaF(0.3);
    return QStringLiteral("background: %1; border-radius: 8px; border: 1px solid %2;")
        .arg(colour.name(), faint.name(QColor::HexArgb));
}
}  // namespace

ColorFormDialog::ColorFormDialog(const QString& title, const QString& label, const QString& hex,
                                 QWidget* parent)
    : QDialog(parent)
    , label_(new QLineEdit(label, this))
    , hex_(new QLineEdit(hex, this))
    , previewBar_(new QWidget(this)) {
    const AppLocalizations& texts = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    styleLabel(heading, TextRole::titleLarge);
    column->addWidget(heading);
    previewBar_->setFixedHeight(48);
    previewBar_->setAttribute(Qt::WA_StyledBackground);
    column->addWidget(previewBar_);

    label_->setPlaceholderText(texts.colorLabelHint());
    label_->setAccessibleName(texts.colorLabel());
    auto* labelCaption = new QLabel(texts.colorLabel(), this);
    styleLabel(labelCaption, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(labelCaption);
    column->addWidget(label_);
    connect(label_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Names are written with capitalised words ("Navy Blue").
        QString words = text;
        for (int i = 0; i < words.size(); ++i)
            if (i == 0 || words.at(i - 1).isSpace()) words[i] = words.at(i).toUpper();
        if (words != text) {
            const int cursor = label_->cursorPosition();
            label_->setText(words);
            label_->setCursorPosition(cursor);
        }
    });

    hex_->setPlaceholderText(QStringLiteral("#15181B"));
    hex_->setMaxLength(7);
    hex_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[#0-9A-Fa-f]*")), hex_));
    hex_->addAction(glyphIcon(Glyph::tag, 18, colors[u"muted"]), QLineEdit::LeadingPosition);
    auto* hexCaption = new QLabel(QStringLiteral("Hex"), this);
    styleLabel(hexCaption, TextRole::labelMedium, colors[u"muted"]);
    column->addWidget(hexCaption);
    column->addWidget(hex_);
    preview_ = colorFromHex(hex);
    previewBar_->setStyleSheet(swatchStyle(preview_, colors[u"line"]));
    connect(hex_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() < 6) return;
        preview_ = colorFromHex(text);
        previewBar_->setStyleSheet(swatchStyle(preview_, hmColors(this)[u"line"]));
    });

    DialogAction cancel{texts.cancel(), [this] { reject(); }};
    DialogAction confirm{texts.confirm(), [this] { tryConfirm(); }};
    confirm.primary = true;
    column->addWidget(new DialogActions({cancel, confirm}, parent ? parent->window()->width() : 800, this));
    label_->setFocus();
    setMinimumWidth(360);
}

bool ColorFormDialog::tryConfirm() {
    const QString name = label_->text().trimmed();
    QString hex = hex_->text().trimmed();
    if (name.isEmpty() || hex.size() < 6) return false;
    if (!hex.startsWith(u'#')) hex.prepend(u'#');
    result_ = CompanyColor{hex.toUpper(), name};
    accept();
    return true;
}

QCoro::Task<std::optional<CompanyColor>> ColorFormDialog::ask(QWidget* context, QString title, QString label,
                                                              QString hex) {
    auto* dialog = new ColorFormDialog(title, label, hex, context);
    std::optional<CompanyColor> answer;
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &answer] { answer = dialog->result(); });
    co_await runDialog(dialog);
    co_return answer;
}

QCoro::Task<std::optional<CompanyColor>> pickReplacementColor(QWidget* context,
                                                              QList<CompanyColor> candidates) {
    const AppLocalizations& texts = uiTexts();
    auto* dialog = new QDialog(context);
    dialog->setFixedWidth(300);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(20, 20, 20, 12);
    auto* heading = new QLabel(texts.replaceColor(), dialog);
    styleLabel(heading, TextRole::titleLarge);
    column->addWidget(heading);
    std::optional<CompanyColor> chosen;
    for (const CompanyColor& colour : candidates) {
        auto* row = new TappableRow(false, dialog);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 6, 4, 6);
        line->setSpacing(12);
        auto* square = new QWidget(row);
        square->setFixedSize(32, 32);
        square->setAttribute(Qt::WA_StyledBackground);
        square->setStyleSheet(swatchStyle(colorFromHex(colour.hex), hmColors(dialog)[u"line"]));
        line->addWidget(square);
        auto* text = new QVBoxLayout;
        text->setSpacing(0);
        auto* name = new QLabel(colour.label, row);
        styleLabel(name, TextRole::bodyMedium);
        auto* code = new QLabel(colour.hex.toUpper(), row);
        styleLabel(code, TextRole::bodySmall, hmColors(dialog)[u"muted"]);
        code->setFont(QFont(QStringLiteral("monospace"), code->font().pointSize()));
        text->addWidget(name);
        text->addWidget(code);
        line->addLayout(text, 1);
        QObject::connect(row, &TappableRow::clicked, dialog, [dialog, colour, &chosen] {
            chosen = colour;
            dialog->accept();
        });
        column->addWidget(row);
    }
    DialogAction cancel{texts.cancel(), [dialog] { dialog->reject(); }};
    column->addWidget(new DialogActions({cancel}, context ? context->window()->width() : 800, dialog));
    co_await runDialog(dialog);
    co_return chosen;
}

}  // namespace hm
