#pragma once

class QWidget;

namespace hm {

struct Quote;

// Registers the quotes list and the new-quote editor with the screen registry.
void registerQuoteScreens();

// The editor for a loaded quote, as the edit route shows it.
QWidget* quoteEditForm(const Quote& quote, QWidget* parent);

}  // namespace hm
