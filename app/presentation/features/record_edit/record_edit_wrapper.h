#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "core/state/async_value.h"
#include "core/state/provider_container.h"

class QVBoxLayout;

namespace hm {

// The page behind an edit route: while the record loads, a page titled for the edit with the loader;
// when it fails, the same title over the failure with a retry that loads it again; once it is there, the
// record's form and nothing around it. The form is built once, from the first record that arrives, so a
// later reload never replaces what the user typed.
class RecordEditWrapper : public QWidget {
public:
    // Where the failure's text stands on the error page.
    enum class ErrorText { message, title };

    ~RecordEditWrapper() override;

    QWidget* form() const { return form_; }

protected:
    RecordEditWrapper(QString title, ErrorText errorText, QWidget* parent);

    // Shows the page for `member`'s state now and whenever it changes.
    template <class T, class Member>
    void follow(state::ProviderContainer& container, const Member& member,
                std::function<QWidget*(const T&)> makeForm) {
        const auto render = [this, &container, member, makeForm] {
            if (form_) return;
            const state::AsyncValue<T> value = container.read(member);
            if (value.hasValue() && !value.isLoading())
                showForm(makeForm(value.value()));
            else if (value.hasError() && !value.isLoading())
                showError(value.error(), [&container, member] { container.invalidate(member); });
            else
                showLoading();
        };
        subscription_ = std::make_unique<state::ProviderSubscription>(
            container.listen(member, [render](const state::AsyncValue<T>&) { render(); }));
        render();
    }

private:
    void showForm(QWidget* form);
    void showLoading();
    void showError(std::exception_ptr error, std::function<void()> retry);
    void addTitle();

    QString title_;
    ErrorText errorText_;
    QVBoxLayout* body_;
    QWidget* form_ = nullptr;
    std::unique_ptr<state::ProviderSubscription> subscription_;
};

}  // namespace hm
