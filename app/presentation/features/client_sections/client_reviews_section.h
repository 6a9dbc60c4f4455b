#pragma once

#include <QWidget>

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

struct ClientReview;

// The reviews this client left for the company, read-only, with a way to the reviews dashboard. Takes no
// space while loading and when the client has no review.
class ClientReviewsSection : public QWidget {
    Q_OBJECT

public:
    ClientReviewsSection(state::ProviderContainer& container, qint64 clientId, QWidget* parent = nullptr);

private:
    void render();
    QWidget* header(bool failed);
    QWidget* reviewCard(const ClientReview& review);

    state::ProviderContainer& container_;
    QString clientId_;
    QVBoxLayout* body_;
};

}  // namespace hm
