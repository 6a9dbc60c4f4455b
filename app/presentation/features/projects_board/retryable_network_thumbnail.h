#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace hm {

// A job's drawing filling its area; when it cannot be fetched, a broken-picture mark and a "Check again"
// button that fetches it afresh, as often as the user asks. Nothing is fetched again on its own.
class RetryableNetworkThumbnail : public QWidget {
public:
    explicit RetryableNetworkThumbnail(QString url, QWidget* parent = nullptr);

    enum class Phase { loading, loaded, failed };
    Phase phase() const { return phase_; }
    int attempt() const { return attempt_; }
    QPushButton* retryButton() const { return retry_; }
    // Forgets the cached picture and fetches it again.
    void retry();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void place();

    QString url_;
    QImage image_;
    Phase phase_ = Phase::loading;
    int attempt_ = 0;
    QLabel* broken_;
    QPushButton* retry_;
};

}  // namespace hm
