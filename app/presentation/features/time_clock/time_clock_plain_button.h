#pragma once

#include <QString>

class QPushButton;

namespace hm {

// A push button that is really a row, a chip or a cell: none of the app's filled-button look (fill, white
// text, 50-pixel minimum height), only the ink colour and the `rules` given, which may override it.
void stylePlainButton(QPushButton* button, const QString& rules = {});

}  // namespace hm
