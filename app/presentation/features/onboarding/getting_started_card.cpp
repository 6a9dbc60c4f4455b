#include "presentation/features/onboarding/getting_started_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/transport_error.h"
#include "core/state/provider_container.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/onboarding/getting_started_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/drop_replaced_widget.h"
#include "presentation/features/onboarding/getting_started_l10n.h"
#include "presentation/features/onboarding/getting_started_steps.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/shell/marks/hm_section_head.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

// The placeholder address of the sample client, on a domain kept for examples.
constexpr const char* kSampleEmail = "sample.client@example.com";

QString idOf(const HttpResponse& response) {
    const Json& body = response.data;
    if (!body.is_object() || !body.contains("data") || !body["data"].is_object()) return {};
    const Json& data = body["data"];
    return data.contains("id") ? JsonReader::textForm(data["id"]) : QString();
}

// The row of the first open step: the whole row opens it.
class StepRow : public QFrame {
public:
    StepRow(const GettingStartedStep& step, std::function<void()> onTap, QWidget* parent)
        : QFrame(parent), onTap_(std::move(onTap)) {
        const HmColors& colors = hmColors(parent);
        setObjectName(QStringLiteral("gettingStartedStep"));
        setMinimumHeight(56);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 8, 0, 8);
        row->setSpacing(12);
        auto* box = new QLabel(this);
        box->setPixmap(glyphPixmap(0xe835, 22, colors[u"muted"]));  // check_box_outline_blank
        row->addWidget(box, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new QLabel(step.title, this);
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        title->setFont(hmMarkFont(15, 600));
        title->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"ink"].name()));
        texts->addWidget(title);
        if (step.subtitle) {
            auto* subtitle = new QLabel(*step.subtitle, this);
            subtitle->setTextFormat(Qt::PlainText);
            subtitle->setWordWrap(true);
            subtitle->setMaximumHeight(QFontMetrics(subtitle->font()).lineSpacing() * 2 + 2);
            subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
            texts->addWidget(subtitle);
        }
        row->addLayout(texts, 1);
        auto* chevron = new QLabel(this);
        chevron->setPixmap(glyphPixmap(Glyph::chevronRight, 20, colors[u"muted"]));
        row->addWidget(chevron);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

QCoro::Task<std::optional<GsSampleTrade>> sheetPick(QWidget* context, QList<GsSampleTrade> trades) {
    const GettingStartedL10n t(AppLocalizations::of());
    const QString heading = t.gsSampleTradeTitle();
    const auto chosen =
        co_await AppBottomSheet::showSimple(context, [trades, heading](AppBottomSheet* sheet) {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 0, 16, 16);
            auto* title = new QLabel(heading, body);
            title->setFont(hmMarkFont(18, 700));
            column->addWidget(title);
            for (int i = 0; i < trades.size(); ++i) {
                auto* row = new QPushButton(trades[i].trade + QStringLiteral("\n") + trades[i].title, body);
                row->setObjectName(QStringLiteral("sampleTrade"));
                row->setFlat(true);
                row->setMinimumHeight(56);
                row->setStyleSheet(QStringLiteral("text-align: left; padding: 8px;"));
                QObject::connect(row, &QPushButton::clicked, sheet, [sheet, i] { sheet->finish(i); });
                column->addWidget(row);
            }
            return body;
        });
    if (!chosen || !chosen->isValid()) co_return std::nullopt;
    const int index = chosen->toInt();
    if (index < 0 || index >= trades.size()) co_return std::nullopt;
    co_return trades[index];
}

QCoro::Task<bool> dialogConfirm(QWidget* context) {
    const AppLocalizations& l10n = AppLocalizations::of();
    const GettingStartedL10n t(l10n);
    const bool confirmed = co_await AppConfirmDialog::show(context, t.gsRemoveSampleTitle(), t.gsSampleNote(),
                                                           t.gsRemoveSampleConfirm(), true);
    co_return confirmed;
}

}  // namespace

GettingStartedCard::GettingStartedCard(state::ProviderContainer& container, GettingStartedCardHooks hooks,
                                       const state::NotifierProvider<AuthNotifier>* auth, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)), auth_(auth ? *auth : authProvider) {
    setObjectName(QStringLiteral("GettingStartedCard"));
    // Only as tall as its rows: the home page's column places it, nothing stretches it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (!hooks_.pickSample) hooks_.pickSample = sheetPick;
    if (!hooks_.confirmRemove) hooks_.confirmRemove = dialogConfirm;
    if (!hooks_.open) hooks_.open = [](const QString& location) { navigateFromShell(location, true); };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    authSubscription_.emplace(container_.listen(auth_, [this](const signin::AuthState&) { watchCompany(); }));
    watchCompany();
}

GettingStartedCard::~GettingStartedCard() {
    *alive_ = false;
    if (statusSubscription_) statusSubscription_->close();
    if (authSubscription_) authSubscription_->close();
}

std::optional<QString> GettingStartedCard::companyId() const {
    const signin::AuthState state = container_.read(auth_);
    if (!state.user || !state.user->company) return std::nullopt;
    return state.user->company->id;
}

std::shared_ptr<ApiClient> GettingStartedCard::api() const {
    return gettingStartedApi(container_.read(apiClientProvider()));
}

// The status is watched for the signed-in company only; a sign-out or company switch moves the watch.
void GettingStartedCard::watchCompany() {
    const signin::AuthState state = container_.read(auth_);
    const bool admin = state.user && state.user->company && state.user->company->isAdmin();
    const std::optional<QString> company = admin ? companyId() : std::nullopt;
    if (company != watchedCompany_) {
        if (statusSubscription_) statusSubscription_->close();
        statusSubscription_.reset();
        watchedCompany_ = company;
        if (company) {
            statusSubscription_.emplace(container_.listen(
                gettingStartedProvider(*company), [this](const state::AsyncValue<Json>&) { render(); }));
        }
    }
    render();
}

void GettingStartedCard::render() {
    dropReplacedWidget(content_);
    content_ = nullptr;
    sample_ = nullptr;
    hide_ = nullptr;
    shown_ = false;
    if (!watchedCompany_) return;
    const state::AsyncValue<Json> value = container_.read(gettingStartedProvider(*watchedCompany_));
    const Json* held = value.valueOrNull();
    if (!held) return;
    const Json status = *held;
    if (gsFlag(status, "dismissed")) return;
    const AppLocalizations& l10n = AppLocalizations::of();
    const GettingStartedL10n t(l10n);
    std::optional<GettingStartedStep> open;
    for (const GettingStartedStep& step :
         gettingStartedSteps(l10n, status, Features::enabled(QStringLiteral("daily_log")))) {
        if (!step.done) {
            open = step;
            break;
        }
    }
    const Json sample =
        status.contains("sample_job") && status["sample_job"].is_object() ? status["sample_job"] : Json();
    if (!open && sample.is_null()) return;

    shown_ = true;
    const HmColors& colors = hmColors(this);
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 16, 0, 8);
    column->setSpacing(8);
    column->addWidget(new HmSectionHead(t.gsTitle(), content_));
    if (open) {
        const QString route = open->route;
        column->addWidget(new StepRow(
            *open, [this, route] { hooks_.open(route); }, content_));
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    sample_ = new QPushButton(sample.is_null() ? t.gsAddSample() : t.gsRemoveSample(), content_);
    sample_->setObjectName(QStringLiteral("gettingStartedSample"));
    sample_->setProperty("hmVariant", QStringLiteral("outlined"));
    sample_->setEnabled(!busy_);
    if (sample.is_null()) {
        connect(sample_, &QPushButton::clicked, this, [this] { pickSample(); });
    } else {
        connect(sample_, &QPushButton::clicked, this, [this, sample] { confirmRemoveSample(sample); });
    }
    buttons->addWidget(sample_);
    hide_ = new QPushButton(t.gsHide(), content_);
    hide_->setObjectName(QStringLiteral("gettingStartedHide"));
    hide_->setProperty("hmVariant", QStringLiteral("text"));
    hide_->setFlat(true);
    hide_->setEnabled(!busy_);
    connect(hide_, &QPushButton::clicked, this, [this] { hideChecklist(); });
    buttons->addWidget(hide_);
    buttons->addStretch();
    column->addLayout(buttons);
    if (!sample.is_null()) {
        auto* note = new QLabel(t.gsSampleNote(), content_);
        note->setObjectName(QStringLiteral("gettingStartedNote"));
        note->setWordWrap(true);
        note->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"muted"].name()));
        column->addWidget(note);
    }
    layout()->addWidget(content_);
}

QCoro::Task<void> GettingStartedCard::guard(std::function<QCoro::Task<void>()> action) {
    std::weak_ptr<bool> alive = alive_;
    // The container outlives the card; the status is fetched again even when the card closed meanwhile.
    state::ProviderContainer* container = &container_;
    const std::optional<QString> company = companyId();
    busy_ = true;
    render();
    std::exception_ptr passOn;
    try {
        auto running = action();
        co_await std::move(running);
    } catch (const TransportError& error) {
        if (alive.lock()) {
            QString message;
            const std::optional<HttpResponse>& answer = error.response();
            if (answer && answer->data.is_object() && answer->data.contains("message") &&
                answer->data["message"].is_string()) {
                message = QString::fromStdString(answer->data["message"].get<std::string>());
            }
            if (message.isEmpty()) message = error.message();
            if (message.isEmpty()) message = QString::fromUtf8(error.what());
            SnackBarHelper::showError(this, message);
        }
    } catch (...) {
        passOn = std::current_exception();
    }
    if (alive.lock()) {
        busy_ = false;
        render();
    }
    if (company) container->invalidate(gettingStartedProvider(*company));
    if (passOn) std::rethrow_exception(passOn);
}

QCoro::Task<void> GettingStartedCard::writeSettings(std::shared_ptr<ApiClient> client, QString companyId,
                                                    Json settings) {
    const QString path = QStringLiteral("/companies/") + BaseDataSource::segment(companyId) +
                         QStringLiteral("/settings/onboarding");
    auto call = client->put(path, std::move(settings));
    co_await std::move(call);
}

QCoro::Task<void> GettingStartedCard::hideChecklist() {
    const std::optional<QString> company = companyId();
    if (!company) co_return;
    const QString id = *company;
    std::function<QCoro::Task<void>()> action = [this, id]() {
        Json settings{{"setup_checklist_dismissed", true}};
        return writeSettings(api(), id, std::move(settings));
    };
    co_await guard(std::move(action));
}

QCoro::Task<void> GettingStartedCard::pickSample() {
    std::weak_ptr<bool> alive = alive_;
    QList<GsSampleTrade> trades = gsSampleTrades(AppLocalizations::of());
    auto asking = hooks_.pickSample(this, std::move(trades));
    const std::optional<GsSampleTrade> chosen = co_await std::move(asking);
    if (!chosen || !alive.lock() || !shown_) co_return;
    co_await addSample(*chosen);
}

QCoro::Task<void> GettingStartedCard::addSample(GsSampleTrade trade) {
    const std::optional<QString> company = companyId();
    if (!company) co_return;
    const QString id = *company;
    std::function<QCoro::Task<void>()> action = [this, id, trade]() { return createSample(id, trade); };
    co_await guard(std::move(action));
}

QCoro::Task<void> GettingStartedCard::createSample(QString companyId, GsSampleTrade trade) {
    std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<ApiClient> client = api();
    const GettingStartedL10n t(AppLocalizations::of());
    Json clientBody{
        {"name", t.gsSampleClient().toStdString()}, {"type", "customer"}, {"email", kSampleEmail}};
    auto clientCall = client->post(QStringLiteral("/clients"), std::move(clientBody));
    const HttpResponse clientAnswer = co_await std::move(clientCall);
    const QString clientId = idOf(clientAnswer);
    const std::string title = trade.title.toStdString();
    Json projectBody{{"client_id", clientId.toStdString()}, {"title", title},   {"custom_type_name", title},
                     {"address", "24 Harbor Avenue"},       {"city", "Boston"}, {"state", "MA"}};
    auto projectCall = client->post(QStringLiteral("/projects"), std::move(projectBody));
    const HttpResponse projectAnswer = co_await std::move(projectCall);
    const QString projectId = idOf(projectAnswer);
    Json lines = Json::array();
    for (const auto& [name, amount] : trade.lines) {
        lines.push_back(Json{{"name", name.toStdString()},
                             {"description", name.toStdString()},
                             {"quantity", 1},
                             {"unit_price", amount},
                             {"total", amount}});
    }
    Json quoteBody{{"project_id", projectId.toStdString()},
                   {"name", title},
                   {"currency", "USD"},
                   {"line_items", lines},
                   {"subtotal", trade.total()},
                   {"tax", 0},
                   {"total", trade.total()}};
    auto quoteCall = client->post(QStringLiteral("/quotes"), std::move(quoteBody));
    const HttpResponse quoteAnswer = co_await std::move(quoteCall);
    const QString quoteId = idOf(quoteAnswer);
    Json sample{{"client_id", clientId.toStdString()},
                {"project_id", projectId.toStdString()},
                {"quote_id", quoteId.toStdString()}};
    Json settings{{"sample_job", sample}};
    auto saving = writeSettings(client, companyId, std::move(settings));
    co_await std::move(saving);
    if (alive.lock() && shown_) hooks_.open(QStringLiteral("/projects/detail/") + projectId);
}

QCoro::Task<void> GettingStartedCard::confirmRemoveSample(Json sample) {
    std::weak_ptr<bool> alive = alive_;
    auto asking = hooks_.confirmRemove(this);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !alive.lock() || !shown_) co_return;
    const std::optional<QString> company = companyId();
    if (!company) co_return;
    const QString id = *company;
    std::function<QCoro::Task<void>()> action = [this, id, sample]() { return removeSample(id, sample); };
    co_await guard(std::move(action));
}

QCoro::Task<void> GettingStartedCard::removeSample(QString companyId, Json sample) {
    const std::shared_ptr<ApiClient> client = api();
    // Only the records the sample entry names are deleted; one already gone counts as deleted.
    const std::pair<const char*, const char*> parts[] = {
        {"quotes", "quote_id"}, {"projects", "project_id"}, {"clients", "client_id"}};
    for (const auto& [collection, key] : parts) {
        if (!sample.contains(key) || sample[key].is_null()) continue;
        const QString path = QStringLiteral("/") + QLatin1String(collection) + QLatin1Char('/') +
                             BaseDataSource::segment(JsonReader::textForm(sample[key]));
        try {
            auto call = client->del(path);
            co_await std::move(call);
        } catch (const TransportError& error) {
            if (error.httpStatus() != 404) throw;
        }
    }
    Json settings{{"sample_job", nullptr}};
    auto saving = writeSettings(client, companyId, std::move(settings));
    co_await std::move(saving);
}

}  // namespace hm
