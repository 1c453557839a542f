// The companion CAD plug-in, another vendor's plug-in that may be loaded beside ours. It answers
// three messages: its version, its current scale and its current axonometric view, each in a
// memory block of a fixed layout. What it answers is set by the session (or a test).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/documents.h"
#include "hostapi/types.h"

namespace host {

enum class CompanionRequest { version, scale, view };

// The request whose block has this size (each has a fixed layout), if any.
std::optional<CompanionRequest> companionRequestOfSize(std::size_t size);
// "version", "scale" or "view".
const char* companionRequestName(CompanionRequest request);

class Companion {
  public:
    // The names the companion goes by, depending on its release.
    static constexpr const char* name = "Hot Door CADtools";
    static constexpr const char* otherName = "\tHDICADtools";
    static constexpr const char* caller = "HDI_CADTOOLS";
    static constexpr const char* versionSelector = "PUB_MSG_GET_VERSION";
    static constexpr const char* scaleSelector = "PUB_MSG_GET_CURR_SCALE";
    static constexpr const char* viewSelector = "PUB_MSG_GET_CURR_AXO_VIEW";
    // Its own results for a message it does not know and for a block too small for the reply.
    static constexpr std::int32_t unknownMessage = 0x21536c63;  // '!Slc'
    static constexpr std::int32_t blockTooSmall = 0x21426c6b;   // '!Blk'

    explicit Companion(const Documents& documents) : documents_(documents) {}

    void setVersion(std::int16_t major, std::int16_t minor, std::int16_t patch);
    // Whether the reply to a request says it is valid (all are, unless the session says not).
    void setReplyValid(CompanionRequest request, bool valid);
    // The reply's valid byte itself: 0 says invalid, any other value valid (1 unless set).
    void setValidByte(CompanionRequest request, std::uint8_t value);
    // A non-zero result makes the companion answer every message (or only the one request) with
    // it and write no reply; 0 answers again.
    void setOwnResult(std::int32_t result, std::optional<CompanionRequest> only = std::nullopt);
    // The current axonometric view's Z and X angles, in degrees; X as the companion measures it,
    // from the left (the isometric view is Z 30, X 30).
    void setViewAngles(double zAngle, double xAngle);

    // The selectors of the messages it received, in order.
    const std::vector<std::string>& received() const { return received_; }

    // Answers one message in block (size bytes) from sender; returns the companion's own result.
    // A valid reply needs the sender's reference in the block, and for the scale the handle of the
    // current layer of the current document.
    std::int32_t answer(hostapi::PluginRef sender, const std::string& callerName,
                        const std::string& selector, std::byte* block, std::size_t size);

  private:
    void replyVersion(hostapi::PluginRef sender, std::byte* block) const;
    void replyScale(hostapi::PluginRef sender, std::byte* block) const;
    void replyView(hostapi::PluginRef sender, std::byte* block) const;
    bool currentLayer(hostapi::ArtHandle layer) const;

    // The result a message under this selector gets before any reply is written; 0: none.
    std::int32_t ownResultFor(const std::string& selector) const;

    const Documents& documents_;
    std::int16_t version_[3] = {12, 0, 0};
    std::uint8_t validByte_[3] = {1, 1, 1};
    std::int32_t ownResult_ = 0;  // for every message
    std::int32_t requestResult_[3] = {0, 0, 0};
    double viewZ_ = 30;
    double viewX_ = 30;
    std::vector<std::string> received_;
};

}  // namespace host
