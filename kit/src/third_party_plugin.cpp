/*
 * Wraps the host's plug-in message suite. A ThirdPartyPlugin holds another plug-in's host
 * reference, and its prepare, send and release calls pass that reference and this plug-in's own
 * reference to the suite along with a message block. Illustrator::loadedPlugins builds these
 * wrappers by name, and allocateBlock and freeBlock get and give back block memory through the
 * same suite.
 */
#include "hdi/core/third_party_plugin.h"

#include "hdi/core/illustrator.h"
#include "host_access.h"

namespace hdi::core {
namespace {

// Each caller passes its own public method name with the request for the suite.
hostapi::PluginMessageSuite& messages(const char* who) {
    return internal::pluginMessages(who);
}

}  // namespace

// The result is the suite's answer as it stands, with nothing added or checked here.
bool ThirdPartyPlugin::prepareMessage(void* block) const {
    return messages("ThirdPartyPlugin::prepareMessage")
        .prepareMessage(internal::pluginRef(), plugin_, block);
}

int ThirdPartyPlugin::sendMessage(const std::string& caller, const std::string& selector,
                                  void* block, std::int32_t& result) const {
    return messages("ThirdPartyPlugin::sendMessage")
        .sendMessage(internal::pluginRef(), plugin_, caller, selector, block, result);
}

bool ThirdPartyPlugin::releaseMessage(void* block) const {
    return messages("ThirdPartyPlugin::releaseMessage")
        .releaseMessage(internal::pluginRef(), plugin_, block);
}

ThirdPartyPluginMap Illustrator::loadedPlugins() const {
    ThirdPartyPluginMap plugins;
    // The map's emplace leaves an existing key alone, so later duplicates are dropped.
    for (const auto& plugin : messages("Illustrator::loadedPlugins").loadedPlugins()) {
        // Two plug-ins of one name: the one the host loaded first answers to it.
        plugins.emplace(plugin.name, ThirdPartyPlugin(plugin.plugin));
    }
    return plugins;
}

void* Illustrator::allocateBlock(std::size_t size) const {
    return messages("Illustrator::allocateBlock").allocateBlock(internal::pluginRef(), size);
}

void Illustrator::freeBlock(void* block) const {
    messages("Illustrator::freeBlock").freeBlock(internal::pluginRef(), block);
}

}  // namespace hdi::core
