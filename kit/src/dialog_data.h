// What the kit keeps of each dialog and widget, shared by every wrapper of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hdi/core/callback.h"
#include "hdi/core/dialog_geometry.h"
#include "hostapi/dialog_suite.h"

namespace hdi::core::internal {

struct WidgetData {
    // As built; once added (handle not 0) the host's copy is the one that counts.
    hostapi::WidgetSpec spec;
    hostapi::WidgetHandle handle = 0;
    std::unique_ptr<Callback> onClick, onChanging, onChanged;
    std::string lastKey;
    // The kit's own standard buttons run their dialog's ButtonOptions instead of onClick.
    enum class Standard { none, defaultButton, cancelButton } standard = Standard::none;
};

struct StandardButton {
    bool present = false;
    bool dismiss = false;
    std::unique_ptr<Callback> callback;
};

// A dialog is also the receiver of its events while it shows.
struct DialogData final : hostapi::DialogEvents {
    hostapi::DialogHandle handle = 0;  // 0 once the window is destroyed
    std::vector<std::shared_ptr<WidgetData>> widgets;
    std::vector<std::shared_ptr<WidgetData>> tabOrder;
    StandardButton defaultButton, cancelButton;

    DialogData() = default;
    DialogData(const DialogData&) = delete;
    DialogData& operator=(const DialogData&) = delete;
    ~DialogData() override;

    void destroyWindow();
    std::shared_ptr<WidgetData> find(hostapi::WidgetHandle widget) const;
    void runStandard(const StandardButton& button, bool clicked);

    void clicked(hostapi::WidgetHandle widget) override;
    void textChanging(hostapi::WidgetHandle field, const std::string& typed) override;
    void textChanged(hostapi::WidgetHandle field) override;
    void enterPressed() override;
    void escapePressed() override;
};

// Runs a callback from a copy of its own, so a callback that replaces itself ends safely.
void runCallback(const std::unique_ptr<Callback>& callback);

// Shows a dialog modally: returns at once when it is empty or its window is gone.
void showDialog(const std::shared_ptr<DialogData>& dialog);

}  // namespace hdi::core::internal
