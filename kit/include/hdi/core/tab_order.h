// The widgets the Tab key visits in a dialog, in order. Until a widget is added to it, Tab visits
// every enabled field, button and box in the order they were added to the dialog.
#pragma once

#include <memory>

#include "hdi/core/widget.h"

namespace hdi::core {

namespace internal {
struct DialogData;
}

class TabOrder {
  public:
    // Appends a widget of the dialog to the order.
    void addWidget(const Widget& widget);

  private:
    friend class ModalDialog;
    explicit TabOrder(std::shared_ptr<internal::DialogData> dialog) : dialog_(std::move(dialog)) {}
    std::shared_ptr<internal::DialogData> dialog_;
};

}  // namespace hdi::core
