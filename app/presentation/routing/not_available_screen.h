#pragma once

#include <QWidget>

#include "presentation/routing/screen_request.h"

namespace hm {

// The one clearly labelled page that stands for every screen of the route table that is not built yet.
class NotAvailableScreen : public QWidget {
    Q_OBJECT
public:
    explicit NotAvailableScreen(const ScreenRequest& request, QWidget* parent = nullptr);

    const ScreenRequest& request() const { return request_; }

private:
    ScreenRequest request_;
};

}  // namespace hm
