#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QPainter;
class QPushButton;
class QTimer;

namespace hm {

// A job's drawing filling its area; when it cannot be fetched, a broken-picture mark and a "Check again"
// button that fetches it afresh, as often as the user asks. Nothing is fetched again on its own. While the
// picture downloads a ring shows how far it is, or spins when the size is not known.
class RetryableNetworkThumbnail : public QWidget {
public:
    explicit RetryableNetworkThumbnail(QString url, QWidget* parent = nullptr);

    enum class Phase { loading, loaded, failed };
    Phase phase() const { return phase_; }
    int attempt() const { return attempt_; }
    QPushButton* retryButton() const { return retry_; }
    // The share downloaded so far, from 0 to 1; none while the size is not known or nothing is loading.
    std::optional<double> progress() const;
    // How far the current download is (a total of 0 or less: not known); ignored once it is answered.
    void showDownloadProgress(qint64 received, qint64 total);
    // Forgets the cached picture and fetches it again.
    void retry();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void place();
    void paintProgressRing(QPainter& painter) const;

    QString url_;
    QImage image_;
    Phase phase_ = Phase::loading;
    int attempt_ = 0;
    qint64 received_ = 0;
    qint64 total_ = 0;
    int spinAngle_ = 0;
    QTimer* spin_;
    QLabel* broken_;
    QPushButton* retry_;
};

}  // namespace hm
