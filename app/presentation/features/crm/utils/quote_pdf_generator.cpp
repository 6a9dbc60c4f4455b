#include "presentation/features/crm/utils/quote_pdf_generator.h"

#include <QCoro/QCoroTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "core/crash/crash_reporter.h"
#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/secret_masking.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/time/clock.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/outside_links.h"
#include "data/repositories/pdf_asset_fetcher.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/company/company_details_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/common/pdf/pdf_layout_document.h"
#include "presentation/common/pdf/print_prebuilt_pdf.h"
#include "presentation/features/crm/utils/quote_pdf_body.h"
#include "presentation/features/crm/utils/quote_pdf_context.h"
#include "presentation/features/crm/utils/quote_pdf_frame.h"
#include "presentation/features/crm/utils/quote_pdf_holidays.h"
#include "presentation/features/quote_detail/quote_currency_format.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/shared/state/document_settings_state.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

constexpr auto kLogoLimit = 10s;
constexpr auto kAttachmentLimit = 15s;

QString pdfFailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The image of fetched bytes, or none when they are not an image the writer can embed.
std::optional<PdfImage> embeddablePdfImage(const QByteArray& bytes) {
    PdfImage picture = pdfImageFromBytes(bytes);
    if (!picture.isRaw() && QImage::fromData(picture.encoded).isNull()) return std::nullopt;
    return picture;
}

bool screenStillShown(const QPointer<QWidget>& screen) {
    return screen && screen->isVisible();
}

std::shared_ptr<HttpClient> backendClientOf(state::ProviderContainer& container) {
    try {
        return container.read(apiClientProvider())->sharedHttpClient();
    } catch (...) {
        return nullptr;
    }
}

QCoro::Task<std::optional<PdfImage>> loadPdfLogo(const PdfAssetFetcher& fetcher, QString address) {
    std::optional<PdfImage> logo;
    try {
        debugPrint(QStringLiteral("Loading PDF logo from: ") + maskSecretLocation(address));
        const PdfAssetAnswer answer = co_await fetcher.fetch(address, kLogoLimit);
        debugPrint(QStringLiteral("Logo response status: ") + QString::number(answer.status) +
                   QStringLiteral(", bytes: ") + QString::number(answer.bytes.size()));
        if (answer.status == 200) {
            logo = embeddablePdfImage(answer.bytes);
            if (!logo) throw std::runtime_error("the logo is not a readable image");
        }
    } catch (...) {
        debugPrint(QStringLiteral("Failed to load company logo: ") +
                   pdfFailureText(std::current_exception()));
    }
    co_return logo;
}

pdf::BlockPtr attachmentPage(const QString& name, const PdfImage& picture, const pdf::LayoutEnv& env) {
    pdf::TextStyle style;
    style.size = 12;
    style.bold = true;
    style.color = QColor(0x42, 0x42, 0x42);
    style.align = pdf::TextAlign::center;
    const pdf::BlockPtr title = pdf::text(name, style);
    const double width = pdf::kA4Points.width() - 80;
    const double height = pdf::kA4Points.height() - 80 - title->measure(env, width).height() - 12;
    return pdf::column({title, pdf::gap(12), pdf::image(picture, width, std::max(1.0, height))},
                       pdf::CrossAlign::center);
}

}  // namespace

QString quotePdfFileName(const Quote& quote, PdfDocumentKind kind,
                         const std::optional<QString>& fileNameOverride) {
    if (fileNameOverride) return *fileNameOverride + QStringLiteral(".pdf");
    const QString prefix =
        kind == PdfDocumentKind::invoice ? QStringLiteral("invoice_") : QStringLiteral("quote_");
    const QString key = quote.number && !quote.number->isEmpty() ? *quote.number : quote.id;
    return prefix + key + QStringLiteral(".pdf");
}

QCoro::Task<std::optional<QuotePdfBuildResult>> generateQuotePdf(
    QWidget* context, const AppLocalizations& textsIn, QuotePdfResultCallback onResult, QString pricingMode,
    Quote quote, state::ProviderContainer& container, QuotePdfOptions options) {
    // Copied before the first wait: the caller's texts may be gone by the time the document is saved.
    const AppLocalizations texts = textsIn;
    const QPointer<QWidget> screen(context);
    std::optional<QuotePdfBuildResult> built;
    std::exception_ptr failure;
    try {
        PdfTheme theme = PdfFonts::loadTheme();
        auto prepared = std::make_unique<QuotePdfContext>();
        QuotePdfContext& ctx = *prepared;
        ctx.texts = &texts;
        ctx.locale = texts.locale();
        ctx.quote = quote;
        ctx.kind = options.documentKind;
        ctx.headerTitleOverride = options.headerTitleOverride;
        ctx.dueDate = options.dueDate;
        ctx.pricingMode = pricingMode;
        ctx.showQuantities = options.showQuantities;
        ctx.showSignature = options.showSignature;
        ctx.billToClient = options.billToClient;
        ctx.termsTextOverride = options.termsTextOverride;

        const signin::AuthState auth = container.read(authProvider);
        const std::optional<AuthCompany> company = auth.user ? auth.user->company : std::nullopt;
        if (company) ctx.signedInCompanyName = company->name;

        if (options.settingsOverride) {
            ctx.settings = *options.settingsOverride;
        } else if (company) {
            try {
                if (options.refreshSettings) container.invalidate(quotePdfSettingsProvider);
                ctx.settings = co_await state::loadedValue(container, quotePdfSettingsProvider);
            } catch (...) {
                debugPrint(QStringLiteral("Failed to fetch PDF settings, using defaults: ") +
                           pdfFailureText(std::current_exception()));
            }
        }

        if (company) {
            try {
                const CalendarSettings calendar =
                    co_await state::loadedValue(container, calendarSettingsProvider(QString()));
                ctx.holidays = holidaysShowingAt(calendar.holidays, Clock::instance().now());
            } catch (...) {
                debugPrint(QStringLiteral("Failed to fetch calendar settings for holiday messages: ") +
                           pdfFailureText(std::current_exception()));
            }
        }

        try {
            const UserSettings userSettings = co_await state::loadedValue(container, userSettingsProvider);
            ctx.metric = userSettings.measurementUnit == QStringLiteral("metric");
        } catch (...) {
            debugPrint(QStringLiteral("Failed to fetch user settings, defaulting to imperial: ") +
                       pdfFailureText(std::current_exception()));
        }

        ctx.colors = QuotePdfColors::from(ctx.settings);

        const PdfAssetFetcher fetcher(backendClientOf(container));
        if (company) {
            try {
                ctx.company = co_await state::loadedValue(container, companyDetailsProvider(company->id));
            } catch (...) {
                debugPrint(QStringLiteral("Failed to fetch company details: ") +
                           pdfFailureText(std::current_exception()));
            }
            if (ctx.company) {
                QString address = ctx.settings.pdfLogoUrl.value_or(QString());
                if (address.isEmpty()) address = ctx.company->logo.value_or(QString());
                if (!address.isEmpty()) ctx.logo = co_await loadPdfLogo(fetcher, address);
            }
        }

        const QString token = quote.clientAccessToken.value_or(QString());
        const QString subdomain = ctx.company ? ctx.company->subdomain.value_or(QString()) : QString();
        if (!token.isEmpty() && !subdomain.isEmpty())
            ctx.portalUrl =
                outside_links::resolvePortalBaseUrl(subdomain) + QStringLiteral("/portal/quote/") + token;

        ctx.layout = quote_pdf::layoutQuote(quote, ctx.settings.materialOptionsAsVersions);
        std::vector<int> indexes;
        for (int i = 0; i < static_cast<int>(ctx.layout.versions.size()); ++i)
            if (!options.materialVersions ||
                std::find(options.materialVersions->begin(), options.materialVersions->end(), i) !=
                    options.materialVersions->end())
                indexes.push_back(i);
        if (indexes.empty())
            for (int i = 0; i < static_cast<int>(ctx.layout.versions.size()); ++i) indexes.push_back(i);

        debugPrint(QStringLiteral("Loading PDF fonts..."));
        pdf::PdfLayoutDocument document(std::move(theme));
        debugPrint(QStringLiteral("PDF fonts loaded."));
        debugPrint(QStringLiteral("Building PDF page..."));

        ctx.money = getCurrencyFormat(quote.currency, ctx.locale);
        ctx.optionsByArea = groupQuoteMaterialOptionsByArea(quote.materialOptions);
        ctx.optionsAsVersions = ctx.settings.materialOptionsAsVersions && !quote.materialOptions.empty();

        const QuotePdfFrame frame(ctx);
        QuotePdfBody body(ctx);
        const QSizeF pageSize =
            ctx.settings.pageFormat == QStringLiteral("a4") ? pdf::kA4Points : pdf::kLetterPoints;
        auto layRun = [&](std::optional<int> index) {
            auto run = std::make_shared<QuotePdfRun>();
            run->versionIndex = index;
            if (index) {
                run->version = &ctx.layout.versions[static_cast<size_t>(*index)];
                run->quote = quote_pdf::quoteAsVersion(quote, *run->version, *index == 0);
                run->versionTag = QStringLiteral("V") + QString::number(*index + 1);
            } else {
                run->quote = quote;
            }
            run->pagesBefore = document.pageCount();
            pdf::PageRun pages;
            pages.pageSize = pageSize;
            pages.margins = pdf::Edges::all(ctx.settings.marginSize);
            pages.header = [&frame, run] { return frame.header(run->versionTag); };
            pages.footer = [&frame, run](int page, int count) {
                return frame.footer(page, count, run->pagesBefore, run->runPages);
            };
            pages.blocks = body.build(*run);
            const int count = document.addRun(std::move(pages));
            if (run->versionTag) run->runPages = count;
        };
        if (ctx.layout.versions.empty())
            layRun(std::nullopt);
        else
            for (int index : indexes) layRun(index);
        debugPrint(QStringLiteral("PDF page built successfully."));

        QuotePdfBuildResult result;
        result.fileName = quotePdfFileName(quote, options.documentKind, options.fileNameOverride);
        if (!options.attachmentUrls.empty()) {
            debugPrint(QStringLiteral("Adding ") + QString::number(options.attachmentUrls.size()) +
                       QStringLiteral(" attachment pages..."));
        }
        for (const QuotePdfAttachment& attachment : options.attachmentUrls) {
            try {
                const PdfAssetAnswer answer = co_await fetcher.fetch(attachment.url, kAttachmentLimit);
                std::optional<PdfImage> picture;
                if (answer.status == 200) {
                    picture = embeddablePdfImage(answer.bytes);
                    if (!picture) throw std::runtime_error("not a readable image");
                }
                if (!picture) {
                    result.failedAttachments << attachment.name;
                    continue;
                }
                pdf::PageRun page;
                page.pageSize = pdf::kA4Points;
                page.margins = pdf::Edges::all(40);
                page.blocks = {attachmentPage(attachment.name, *picture, document.env())};
                document.addRun(std::move(page));
            } catch (...) {
                debugPrint(QStringLiteral("Failed to load attachment ") + attachment.name +
                           QStringLiteral(": ") + pdfFailureText(std::current_exception()));
                result.failedAttachments << attachment.name;
            }
        }

        debugPrint(QStringLiteral("Saving PDF bytes..."));
        co_await QCoro::sleepFor(0ms);
        result.bytes = co_await document.save();
        debugPrint(QStringLiteral("PDF saved: ") + QString::number(result.bytes.size()) +
                   QStringLiteral(" bytes"));

        if (!options.outputPdf) {
            if (onResult) onResult(result);
            built = std::move(result);
        } else {
            debugPrint(QStringLiteral("Outputting PDF..."));
            if (screenStillShown(screen)) {
                PdfPreviewDialog::Handlers handlers;
                handlers.print = [](const QByteArray& bytes, const QString& name) {
                    printPrebuiltPdf(bytes, name);
                };
                handlers.share = [](const QByteArray& bytes, const QString& name) {
                    [](QByteArray file, QString fileName) -> QCoro::Task<void> {
                        try {
                            co_await FileDownloadHelper::deliverBytes(file, fileName);
                        } catch (...) {
                            debugPrint(QStringLiteral("Sharing the PDF failed: ") +
                                       pdfFailureText(std::current_exception()));
                        }
                    }(bytes, name);
                };
                const QuotePdfBuildResult handed = result;
                co_await showPdfPreviewDialog(
                    screen, result.fileName,
                    [onResult, handed] {
                        if (onResult) onResult(handed);
                    },
                    result.bytes, std::move(handlers));
                built = std::move(result);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const QString reason = pdfFailureText(failure);
        CrashReporter::instance().captureException(QStringLiteral("QuotePdfError"), reason);
        if (screenStillShown(screen)) SnackBarHelper::showError(screen, texts.pdfError(reason));
        co_return std::nullopt;
    }
    co_return built;
}

}  // namespace hm
