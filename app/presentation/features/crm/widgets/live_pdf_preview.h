#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QStackedLayout;
class QTimer;

namespace hm {

class PdfPages;
class PdfPagesView;

// Shows the pages of a PDF its owner builds from a set of options, and builds it again shortly after those
// options change. It knows nothing of quotes: the owner gives it a builder and a value that stands for the
// options. At most one build runs at a time; inputs that change during a build make that build go round
// once more, and only the last round's document is shown.
class LivePdfPreview : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QCoro::Task<std::optional<QByteArray>>()>;
    using BuiltCallback = std::function<void(const std::optional<QByteArray>& bytes)>;

    LivePdfPreview(Builder buildBytes, QString previewFileName, std::chrono::milliseconds debounce,
                   BuiltCallback onBuilt = {}, QWidget* parent = nullptr);
    ~LivePdfPreview() override;

    // A value that is not equal to the previous one asks for a new build after the debounce.
    template <class T>
    void setPreviewInputs(const T& inputs) {
        auto next = std::make_shared<InputsOf<T>>(inputs);
        if (inputs_ && inputs_->equals(*next)) return;
        const bool first = !inputs_;
        inputs_ = std::move(next);
        if (!first) restartDebounce();
    }

    const std::optional<QByteArray>& lastBytes() const { return lastBytes_; }
    int generation() const { return generation_; }
    bool isBuilding() const { return building_; }
    bool lastBuildFailed() const { return lastBuildFailed_; }
    int buildsStarted() const { return buildsStarted_; }
    // The pages shown; null before the first document and while the PDF viewer is missing.
    const PdfPages* pages() const { return pages_.get(); }

private:
    struct Inputs {
        virtual ~Inputs() = default;
        virtual bool equals(const Inputs& other) const = 0;
    };
    template <class T>
    struct InputsOf final : Inputs {
        explicit InputsOf(T v) : value(std::move(v)) {}
        bool equals(const Inputs& other) const override {
            const auto* same = dynamic_cast<const InputsOf<T>*>(&other);
            return same && same->value == value;
        }
        T value;
    };

    void restartDebounce();
    QCoro::Task<void> rebuild();
    void showState();

    Builder buildBytes_;
    QString fileName_;
    BuiltCallback onBuilt_;
    std::shared_ptr<Inputs> inputs_;
    std::optional<QByteArray> lastBytes_;
    int generation_ = 0;
    bool building_ = false;
    bool rebuildPending_ = false;
    bool lastBuildFailed_ = false;
    int buildsStarted_ = 0;
    std::shared_ptr<bool> alive_;

    QTimer* debounce_;
    QStackedLayout* stack_;
    QWidget* waiting_;
    QLabel* failed_;
    QWidget* pagesHost_;
    QWidget* veil_;
    QProgressBar* strip_;
    std::unique_ptr<PdfPages> pages_;
    PdfPagesView* view_ = nullptr;
    QLabel* viewerMissing_ = nullptr;
};

}  // namespace hm
