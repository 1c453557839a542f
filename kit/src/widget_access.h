// The kit's way into a widget wrapper's shared data.
#pragma once

#include <memory>

#include "dialog_data.h"
#include "hdi/core/widget.h"

namespace hdi::core {

class WidgetAccess {
  public:
    // Null for an empty widget. The pointer stays valid only while some wrapper or shared copy
    // holds the record.
    static internal::WidgetData* data(const Widget& widget) { return widget.data_.get(); }
    static std::shared_ptr<internal::WidgetData> shared(const Widget& widget) {
        return widget.data_;
    }
    // Copies the spec into a new record. The widget kinds' constructors build their records
    // through this.
    static std::shared_ptr<internal::WidgetData> make(const hostapi::WidgetSpec& spec) {
        auto data = std::make_shared<internal::WidgetData>();
        data->spec = spec;
        return data;
    }
};

class DialogAccess {
  public:
    static std::shared_ptr<internal::DialogData> data(const class ModalDialog& dialog);
};

}  // namespace hdi::core
