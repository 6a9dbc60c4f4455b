#pragma once

#include <QFrame>

namespace hm {

// The fixed QuickBooks-green chip of records that exist in QuickBooks only.
class QuickBooksOnlyBadge : public QFrame {
public:
    explicit QuickBooksOnlyBadge(QWidget* parent = nullptr);
};

}  // namespace hm
