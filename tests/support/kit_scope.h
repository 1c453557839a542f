// Makes kit calls made by a test reach a given host, as if a message from it were being handled.
#pragma once

#include "host/host_app.h"
#include "host_access.h"

namespace testing_support {

class KitScope {
  public:
    explicit KitScope(host::HostApp& app, hostapi::PluginRef plugin = 1) {
        hdi::core::internal::rememberSuites(&app.suites(), plugin);
    }
    ~KitScope() { hdi::core::internal::forgetSuites(); }
    KitScope(const KitScope&) = delete;
    KitScope& operator=(const KitScope&) = delete;
};

}  // namespace testing_support

using testing_support::KitScope;
