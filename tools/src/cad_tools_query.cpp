#include "trevale/cad_tools_query.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hdi/core/current_document.h"
#include "hdi/core/illustrator.h"
#include "hdi/core/layer.h"
#include "hdi/core/plugin.h"
#include "hdi/core/third_party_plugin.h"
#include "message_block.h"
#include "trevale/globals.h"

using hdi::core::Angle;
using hdi::core::Illustrator;
using hdi::core::ThirdPartyPlugin;

namespace trv {
namespace {

// The companion goes by one of two names, depending on its release.
const std::string companionName = "Hot Door CADtools";
const std::string companionOtherName = "\tHDICADtools";

// Every request carries our plug-in reference here.
constexpr std::size_t referenceAt = 16;

constexpr std::size_t versionSize = 48;
constexpr std::size_t versionValidAt = 40;
constexpr std::size_t versionMajorAt = 42;
constexpr std::size_t versionMinorAt = 44;
constexpr std::size_t versionPatchAt = 46;
// 11.1.1 as major * 10000 + minor * 100 + patch: the last release whose view answer we cannot use.
constexpr std::int32_t newestTooOldVersion = 110101;

constexpr std::size_t scaleSize = 1240;
constexpr std::size_t scaleLayerAt = 40;
constexpr std::size_t scaleValidAt = 48;

constexpr std::size_t viewSize = 1136;
constexpr std::size_t viewValidAt = 40;
constexpr std::size_t viewZAngleAt = 1088;
constexpr std::size_t viewXAngleAt = 1096;

// Gives a host memory block back however the exchange ends.
class HostBlock {
  public:
    explicit HostBlock(std::size_t size)
        : bytes_(static_cast<std::byte*>(Illustrator::instance()->allocateBlock(size))) {}
    ~HostBlock() {
        if (bytes_ == nullptr) return;
        try {
            Illustrator::instance()->freeBlock(bytes_);
        } catch (...) {
            // The host has already stopped the exchange for a broken rule and reports it.
        }
    }
    HostBlock(const HostBlock&) = delete;
    HostBlock& operator=(const HostBlock&) = delete;
    std::byte* bytes() const { return bytes_; }

  private:
    std::byte* bytes_;
};

// One request: a block of size bytes with our reference and the request's own fields
// (writeRequest, false when it cannot write them), sent under selector; readReply tests the reply
// and takes what is kept. The block is released after every preparation, successful or not.
template <typename WriteRequest, typename ReadReply>
bool exchange(const ThirdPartyPlugin& companion, std::size_t size, const std::string& selector,
              WriteRequest writeRequest, ReadReply readReply) {
    const HostBlock block(size);
    std::byte* bytes = block.bytes();
    if (bytes == nullptr) return false;
    storeLittleEndian(bytes, referenceAt, hdi::core::Plugin::instance()->hostPluginRef(), 8);
    if (!writeRequest(bytes)) return false;
    bool succeeded = false;
    if (companion.prepareMessage(bytes)) {
        std::int32_t companionResult = 0;
        const int error = companion.sendMessage(cadToolsCaller, selector, bytes, companionResult);
        succeeded = error == 0 && companionResult == 0 && readReply(bytes);
    }
    if (!companion.releaseMessage(bytes)) succeeded = false;
    return succeeded;
}

bool noRequestFields(std::byte*) {
    return true;
}

bool askVersion(const ThirdPartyPlugin& companion) {
    return exchange(companion, versionSize, cadVersionSelector, noRequestFields,
                    [](const std::byte* reply) {
                        if (!loadFlag(reply, versionValidAt)) return false;
                        const std::int32_t version = loadInt16(reply, versionMajorAt) * 10000 +
                                                     loadInt16(reply, versionMinorAt) * 100 +
                                                     loadInt16(reply, versionPatchAt);
                        return version > newestTooOldVersion;
                    });
}

// The scale is asked for the current layer; a document without one cannot be asked about.
bool writeCurrentLayer(std::byte* request) {
    const auto document = Illustrator::instance()->currentDocument();
    if (document == nullptr) return false;
    const auto layer = document->currentLayer();
    if (layer == nullptr) return false;
    storeLittleEndian(request, scaleLayerAt, layer->hostHandle(), 8);
    return true;
}

bool askScale(const ThirdPartyPlugin& companion) {
    return exchange(companion, scaleSize, cadScaleSelector, writeCurrentLayer,
                    [](const std::byte* reply) { return loadFlag(reply, scaleValidAt); });
}

// A view whose angles are not numbers would put NaN coordinates into the drawing: such a reply
// counts as invalid, and the record keeps what it held.
bool askView(const ThirdPartyPlugin& companion) {
    return exchange(companion, viewSize, cadAxoViewSelector, noRequestFields,
                    [](const std::byte* reply) {
                        if (!loadFlag(reply, viewValidAt)) return false;
                        const double zAngle = loadDouble(reply, viewZAngleAt);
                        const double xAngle = loadDouble(reply, viewXAngleAt);
                        if (!std::isfinite(zAngle) || !std::isfinite(xAngle)) return false;
                        theGlobals.cadTools.viewZAngle = zAngle;
                        theGlobals.cadTools.viewXAngle = xAngle;
                        return true;
                    });
}

}  // namespace
}  // namespace trv

bool queryCadToolsSettings() {
    using namespace trv;
    Illustrator* application = Illustrator::instance();
    if (application->documentCount() == 0) {
        theGlobals.zAxisAngle.setValue(30, Angle::Unit::degrees);
        theGlobals.xAxisAngle.setValue(150, Angle::Unit::degrees);
        theGlobals.yAxisAngle.setValue(90, Angle::Unit::degrees);
        return false;
    }
    const hdi::core::ThirdPartyPluginMap plugins = application->loadedPlugins();
    auto companion = plugins.find(companionName);
    if (companion == plugins.end()) companion = plugins.find(companionOtherName);
    if (companion == plugins.end()) return false;
    return askVersion(companion->second) && askScale(companion->second) &&
           askView(companion->second);
}
