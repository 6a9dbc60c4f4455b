#pragma once

#include <QFrame>

namespace hm {

// The note at the top of the client form when the support assistant filled the form in.
class ConciergePrefillBanner : public QFrame {
public:
    explicit ConciergePrefillBanner(QWidget* parent = nullptr);
};

}  // namespace hm
