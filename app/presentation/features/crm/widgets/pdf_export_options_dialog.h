#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <functional>
#include <optional>

#include "presentation/features/crm/widgets/pdf_export_choices.h"
#include "presentation/features/settings/related_settings_menu_button.h"
#include "presentation/features/settings/related_settings_registry.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace hm {

class LivePdfPreview;
struct DocumentTemplate;

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// What the quote, invoice and order pages hand the export dialog.
struct PdfExportDialogArgs {
    QString accountLabel;
    int attachmentCount = 0;
    // Builds the document for the preview; none when it could not be built.
    std::function<QCoro::Task<std::optional<QByteArray>>(PdfExportChoices choices)> buildPdf;
    QString clientLabel;
    QString settingsPricingMode = QStringLiteral("total_only");
    QString exportFileName;
    bool canBillToAccount = false;
    bool hasAttachments = false;
    bool hasDrawing = false;
    PdfExportChoices initialChoices;
    bool dimensionsOption = false;
    bool attachmentsOption = false;
    bool billToOption = false;
    RelatedSettingsScreen settingsScreen = RelatedSettingsScreen::quotes;
    // The related-settings menu: where its pages open and whether company settings are offered.
    RelatedSettingsMenuButton::Navigation settingsNavigation;
    bool mayEditCompany = false;
};

// Lets the user pick the options of one PDF export beside a live preview of the document, then print or
// share the document last built. Nothing is saved: the next export starts from the caller's choices.
class PdfExportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    PdfExportOptionsDialog(state::ProviderContainer& container, PdfExportDialogArgs args,
                           QWidget* parent = nullptr);
    ~PdfExportOptionsDialog() override;

    using QDialog::show;
    // Opens the dialog over `context` (a tap outside does not close it); completes when it closes.
    static QCoro::Task<void> show(QWidget* context, state::ProviderContainer& container,
                                  PdfExportDialogArgs args);

    const PdfExportChoices& choices() const { return choices_; }
    const std::optional<QByteArray>& bytes() const { return bytes_; }
    LivePdfPreview* preview() const { return preview_; }
    void applyTemplate(const DocumentTemplate& documentTemplate);
    void update(PdfExportChoices choices);
    void print();
    void share();

private:
    void rebuildOptions();
    void renderPresets(QVBoxLayout* layout);
    void addCheckRow(QVBoxLayout* layout, const QString& objectName, char16_t glyph, const QString& title,
                     const QString& subtitle, bool value, bool enabled, std::function<void(bool)> onChange);
    void refreshActions();
    QCoro::Task<void> pickStarter();
    QCoro::Task<void> shareBytes(QByteArray bytes);

    state::ProviderContainer& container_;
    PdfExportDialogArgs args_;
    PdfExportChoices choices_;
    std::optional<QByteArray> bytes_;
    QWidget* options_;
    LivePdfPreview* preview_;
    QPushButton* print_;
    QPushButton* share_;
    state::Watcher* templatesWatcher_;
};

}  // namespace hm
