#include "presentation/shell/hm_capture_sheet.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kOpenBook = 0xea19;     // menu_book
constexpr char16_t kMegaphone = 0xef49;    // campaign
constexpr char16_t kPushPin = 0xf10d;      // push_pin
constexpr char16_t kReport = 0xe160;       // report
constexpr char16_t kLongReceipt = 0xef6e;  // receipt_long

std::function<void(const QString&)>& recordOpener() {
    static std::function<void(const QString&)> opener;
    return opener;
}

// A whole-row button: icon, title over hint, chevron, a divider below.
class CaptureRowView : public QFrame {
public:
    CaptureRowView(const CaptureRow& row, std::function<void()> tapped) : tapped_(std::move(tapped)) {
        const HmColors& colours = hmColors(this);
        setObjectName(QStringLiteral("CaptureRow"));
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(72);
        setAccessibleName(row.title);
        setStyleSheet(QStringLiteral("QFrame#CaptureRow { border: none; border-bottom: 1px solid %1; }"
                                     "QFrame#CaptureRow:hover { background: %2; }")
                          .arg(colours[u"line"].name(), colours[u"ground"].name()));
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(16, 10, 12, 10);
        line->setSpacing(16);
        auto* icon = new QLabel;
        icon->setPixmap(glyphPixmap(row.icon, 28, colours[u"ink"]));
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new QLabel(row.title);
        title->setTextFormat(Qt::PlainText);
        styleLabel(title, TextRole::titleMedium, colours[u"ink"], 700);
        auto* hint = new QLabel(row.hint);
        hint->setTextFormat(Qt::PlainText);
        hint->setWordWrap(true);
        styleLabel(hint, TextRole::bodyMedium, colours[u"muted"]);
        texts->addWidget(title);
        texts->addWidget(hint);
        line->addLayout(texts, 1);
        auto* chevron = new QLabel;
        chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 22, colours[u"muted"]));
        line->addWidget(chevron);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapped_)
            tapped_();
    }

private:
    std::function<void()> tapped_;
};

}  // namespace

std::optional<QString> hmCaptureJobOf(const QString& location) {
    static const QRegularExpression pattern(QStringLiteral("^/projects/detail/([0-9a-fA-F-]{36})"));
    const QString path = location.section(QLatin1Char('?'), 0, 0);
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

void setHmCaptureRecordOpener(std::function<void(const QString& jobId)> opener) {
    recordOpener() = std::move(opener);
}

QList<CaptureRow> hmCaptureRows(const std::optional<QString>& jobId,
                                const std::function<void(const QString&)>& openRecord) {
    const AppLocalizations& t = AppLocalizations::of();
    QList<CaptureRow> rows;
    rows.append({kOpenBook, t.hmCaptureDailyLog(), t.hmCaptureDailyLogHint(),
                 [] { navigateFromShell(QStringLiteral("/daily-log"), true); }});
    if (Features::safety())
        rows.append({kMegaphone, t.sfTalk(), t.sfCaptureTalkHint(),
                     [] { navigateFromShell(QStringLiteral("/safety?new=talk"), true); }});
    rows.append({kPushPin, t.hmCapturePunch(), t.hmCapturePunchHint(),
                 [] { navigateFromShell(QStringLiteral("/projects")); }});
    if (jobId && Features::on(QStringLiteral("field_records")) && openRecord) {
        const QString job = *jobId;
        rows.append({kReport, t.frCaptureTitle(), t.frCaptureHint(), [openRecord, job] { openRecord(job); }});
    }
    rows.append({kLongReceipt, t.hmCaptureReceipt(), t.hmCaptureReceiptHint(),
                 [] { navigateFromShell(QStringLiteral("/procurement/vendor-bills/new"), true); }});
    return rows;
}

QCoro::Task<void> showHmCaptureSheet(QWidget* context) {
    const ShellRouter& router = shellTargetRouter();
    const std::optional<QString> location = router.currentPath ? router.currentPath() : std::nullopt;
    const std::optional<QString> job = location ? hmCaptureJobOf(*location) : std::nullopt;
    // The row's action runs after the sheet has closed, from the screen that opened it.
    auto chosen = std::make_shared<std::function<void()>>();
    const QList<CaptureRow> rows = hmCaptureRows(job, recordOpener());
    co_await AppBottomSheet::showSimple(context, [rows, chosen](AppBottomSheet* sheet) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 12);
        column->setSpacing(0);
        auto* title = new QLabel(AppLocalizations::of().hmCaptureTitle());
        title->setTextFormat(Qt::PlainText);
        styleLabel(title, TextRole::titleLarge, {}, 700);
        title->setContentsMargins(16, 4, 16, 12);
        column->addWidget(title);
        for (const CaptureRow& row : rows) {
            column->addWidget(new CaptureRowView(row, [sheet, chosen, action = row.action] {
                *chosen = action;
                sheet->finish();
            }));
        }
        return body;
    });
    if (*chosen) (*chosen)();
}

}  // namespace hm
