#include "presentation/features/quotes/document_starter_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/quotes/document_starter_templates.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

char16_t starterGroupGlyph(PdfPresetGroup group) {
    switch (group) {
        case PdfPresetGroup::agreement:
            return 0xebcb;  // handshake
        case PdfPresetGroup::internal:
            return 0xe8f9;  // work (briefcase)
        case PdfPresetGroup::quote:
            break;
    }
    return 0xe873;  // description (a document)
}

QWidget* starterRow(const DocumentTemplate& starter, const AppLocalizations& texts, QWidget* parent) {
    auto* row = new TappableRow(false, parent);
    row->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->setSpacing(16);
    const PdfPresetGroup group = pdfPresetGroupOf(starter.settings.presetGroup);
    auto* icon = new QLabel(row);
    icon->setPixmap(glyphPixmap(starterGroupGlyph(group), 24, hmColors(row)[u"primary"]));
    layout->addWidget(icon);
    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(2);
    auto* title = new QLabel(starter.name, row);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyLarge);
    auto* subtitle = new QLabel(pdfPresetGroupLabel(group, texts), row);
    subtitle->setTextFormat(Qt::PlainText);
    styleLabel(subtitle, TextRole::bodySmall, hmColors(row)[u"muted"]);
    textColumn->addWidget(title);
    textColumn->addWidget(subtitle);
    layout->addLayout(textColumn, 1);
    return row;
}

}  // namespace

QWidget* buildDocumentStarterList(AppBottomSheet* sheet, const QList<DocumentTemplate>& starters) {
    const AppLocalizations& texts = uiTexts();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(AppBottomSheet::dragHandle(content), 0, Qt::AlignHCenter);
    auto* heading = new QLabel(texts.presets(), content);
    heading->setContentsMargins(20, 4, 20, 8);
    styleLabel(heading, TextRole::titleMedium, {}, QFont::DemiBold);
    column->addWidget(heading);
    QPointer<AppBottomSheet> guard(sheet);
    for (int index = 0; index < starters.size(); ++index) {
        QWidget* row = starterRow(starters[index], texts, content);
        row->setObjectName(QStringLiteral("documentStarter%1").arg(index));
        QObject::connect(static_cast<TappableRow*>(row), &TappableRow::clicked, content, [guard, index] {
            if (guard) guard->finish(index);
        });
        column->addWidget(row);
    }
    column->addStretch(1);
    return content;
}

QCoro::Task<std::optional<DocumentTemplate>> showDocumentStarterSheet(QWidget* context,
                                                                      DocumentTemplateType docType) {
    const QList<DocumentTemplate> starters = documentStarterTemplates(uiTexts(), docType);
    // A named builder: GCC mishandles a capturing lambda made inside the awaited call's arguments.
    AppBottomSheet::Builder builder = [starters](AppBottomSheet* sheet) {
        return buildDocumentStarterList(sheet, starters);
    };
    const std::optional<QVariant> picked =
        co_await AppBottomSheet::show(context, std::move(builder), 0.6, true);
    if (!picked) co_return std::nullopt;
    const int index = picked->toInt();
    if (index < 0 || index >= starters.size()) co_return std::nullopt;
    co_return starters[index];
}

}  // namespace hm
