// A stand-in host whose dialogs the test builds with kit calls, and a recorder of the callbacks
// they run, so a test can prepare a dialog script and compare what the widgets heard.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hdi/core/checkbox.h"
#include "hdi/core/modal_dialog.h"
#include "hdi/core/text_field.h"
#include "host/dialog_script.h"
#include "support/kit_scope.h"
#include "support/module_host.h"

namespace testing_support {

struct Recorder {
    std::vector<std::string> heard;
    hdi::core::TextField* field = nullptr;  // the field whose text the callbacks note
    hdi::core::Checkbox* box = nullptr;
    hdi::core::ModalDialog* dialog = nullptr;
    std::string refusedText;  // what refuse() puts back

    void ok() { heard.push_back("ok"); }
    void cancel() { heard.push_back("cancel"); }
    void click() { heard.push_back("click"); }
    void boxClick() { heard.push_back("box " + std::to_string(box->state())); }
    void changing() { heard.push_back("changing " + field->text()); }
    void changed() { heard.push_back("changed " + field->text()); }
    void otherChanged() { heard.push_back("other changed"); }
    // Undoes every edit, as a field that takes no letters does: setting the text runs nothing.
    void refuse() {
        heard.push_back("refuse " + field->text());
        field->setText(refusedText);
    }
    void end() {
        heard.push_back("end");
        dialog->endModal();
    }
};

template <typename Action>
hdi::core::__Callback<Recorder> call(Recorder& recorder, Action action) {
    return hdi::core::__Callback<Recorder>(&recorder, action);
}

class DialogTest : public ::testing::Test {
  protected:
    host::HostApp& app() { return host_.app(); }
    // Prepares one script line.
    void script(const std::string& line) {
        app().ui().prepareDialog(host::parseDialogScript(line));
    }
    const std::vector<std::string>& transcript() { return app().transcript(); }

    ModuleHost host_;
    KitScope scope_{host_.app()};
    Recorder recorder_;
};

}  // namespace testing_support

using testing_support::call;
using testing_support::DialogTest;
using testing_support::Recorder;
