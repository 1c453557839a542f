// A modal dialog. Copies name the same dialog: assigning a newly built dialog to a member takes it
// over. The dialog keeps every widget added to it; its window goes with destroyWindow, or with the
// last copy.
//
// Enter and Escape always end a showing dialog. Where the dialog was built with ButtonOptions,
// they first run the default or the cancel button's callback; without them they run nothing.
#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.h"
#include "hdi/core/dialog_geometry.h"
#include "hdi/core/tab_order.h"
#include "hdi/core/widget.h"

namespace hdi::core {

class ModalDialog {
  public:
    // One of the kit's standard buttons: present adds it; its callback runs on a click and on
    // Enter (the default button) or Escape (the cancel button); with dismiss the kit ends the
    // dialog after the click's callback; an empty title gives the kit's own "OK" or "Cancel".
    class ButtonOptions {
      public:
        ButtonOptions() = default;
        ButtonOptions(bool isPresent, const Callback& callback, bool dismisses,
                      const std::string& caption);
        ButtonOptions(const ButtonOptions& other);
        ButtonOptions& operator=(const ButtonOptions& other);
        ~ButtonOptions();

        bool present = false;
        bool dismiss = false;
        std::string title;
        const Callback* callback() const { return callback_.get(); }

      private:
        std::unique_ptr<Callback> callback_;
    };

    // Width and height of the kit's strip below the given size that holds its standard buttons.
    static constexpr double buttonStripHeight = 44;
    static constexpr double standardButtonWidth = 80;

    // An empty dialog: showModal returns at once.
    ModalDialog();
    // A dialog without standard buttons whose content area is the given size.
    ModalDialog(const std::string& title, const Size& size);
    // A dialog with the kit's default and cancel buttons in a strip below the given size; the
    // program's widgets lie inside the size.
    ModalDialog(const std::string& title, const Size& size, const ButtonOptions& defaultButton,
                const ButtonOptions& cancelButton);
    ModalDialog(const ModalDialog& other);
    ModalDialog& operator=(const ModalDialog& other);
    ~ModalDialog();

    bool isEmpty() const;
    // The widget becomes part of the dialog, after those added before it.
    void addWidget(const Widget& widget);
    TabOrder tabOrder() const;
    // Shows the dialog and returns when it has ended.
    void showModal();
    // Ends the dialog once the callback that calls it returns; nothing when it is not showing.
    void endModal();
    // Destroys the dialog's window; the dialog shows nothing from then on.
    void destroyWindow();

  private:
    friend class DialogAccess;
    std::shared_ptr<internal::DialogData> data_;
};

}  // namespace hdi::core
