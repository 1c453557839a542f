/*
 * Answers three kinds of plug-in request, told apart by selector string and by block size, by
 * writing a reply into the caller's byte block at fixed little-endian offsets. answer records the
 * selector and lets a configured result override everything. Otherwise it checks the caller name
 * and block size before replyVersion, replyScale or replyView fills the block. Setters fix the
 * version numbers, valid bytes, override results and view angles that later replies carry. A reply
 * is marked valid only when the block's reference field matches the sender, and a scale reply only
 * for the current layer of the current document.
 */
#include "host/companion.h"

#include <cstring>

#include "little_endian.h"

namespace host {
namespace {

// The three blocks: their sizes and the offsets of their fields.
constexpr std::size_t referenceAt = 16;  // the sender's plug-in reference, in every request

// A version block: valid byte at 40, then three 16-bit numbers at 42, 44 and 46.
constexpr std::size_t versionSize = 48;
constexpr std::size_t versionValidAt = 40;
constexpr std::size_t versionNumbersAt = 42;  // major, minor, patch: 16 bits each

// A scale block: 8-byte layer handle at 40, valid byte at 48, then a name from 49 up to the double
// at 1080.
constexpr std::size_t scaleSize = 1240;
constexpr std::size_t scaleLayerAt = 40;
constexpr std::size_t scaleValidAt = 48;
constexpr std::size_t scaleNameAt = 49;
constexpr std::size_t scaleValueAt = 1080;

// A view block: valid byte at 40, a name from 41, four doubles at 1072, 1080, 1088 and 1096, then
// a flag byte.
constexpr std::size_t viewSize = 1136;
constexpr std::size_t viewValidAt = 40;
constexpr std::size_t viewNameAt = 41;
constexpr std::size_t viewValuesAt = 1072;  // two further values, then Z and X
constexpr std::size_t viewZAt = 1088;
constexpr std::size_t viewXAt = 1096;
constexpr std::size_t viewFlagAt = 1104;

// The scale and view the companion names in its replies; nothing else reads them.
constexpr const char* scaleName = "1:1";
constexpr double scaleValue = 1.0;
constexpr const char* viewName = "Custom";

// The enumerator value indexes the per-request arrays validByte_ and requestResult_.
std::size_t index(CompanionRequest request) {
    return static_cast<std::size_t>(request);
}

bool fromSender(hostapi::PluginRef sender, const std::byte* block) {
    // Reads 8 bytes at offset 16 as a little-endian number; a block carrying another plug-in's
    // reference gets a reply marked invalid.
    return loadLittleEndian(block + referenceAt, 8) == sender;
}

void storeText(std::byte* at, const char* text) {
    // The terminating zero is copied too, so "1:1" writes 4 bytes and "Custom" writes 7.
    std::memcpy(at, text, std::strlen(text) + 1);
}

}  // namespace

std::optional<CompanionRequest> companionRequestOfSize(std::size_t size) {
    // The three sizes differ, so at most one kind matches; any other size gives nullopt.
    if (size == versionSize) return CompanionRequest::version;
    if (size == scaleSize) return CompanionRequest::scale;
    if (size == viewSize) return CompanionRequest::view;
    return std::nullopt;
}

const char* companionRequestName(CompanionRequest request) {
    switch (request) {
        case CompanionRequest::version:
            return "version";
        case CompanionRequest::scale:
            return "scale";
        case CompanionRequest::view:
            return "view";
    }
    // Only for a value outside the three enumerators.
    return "";
}

void Companion::setVersion(std::int16_t major, std::int16_t minor, std::int16_t patch) {
    version_[0] = major;
    version_[1] = minor;
    version_[2] = patch;
}

void Companion::setReplyValid(CompanionRequest request, bool valid) {
    // Stores 1 or 0; setValidByte below can store any other byte.
    validByte_[index(request)] = valid ? 1 : 0;
}

void Companion::setValidByte(CompanionRequest request, std::uint8_t value) {
    validByte_[index(request)] = value;
}

void Companion::setOwnResult(std::int32_t result, std::optional<CompanionRequest> only) {
    // With only, the result applies to that one request; without it, it applies to every selector
    // and ownResultFor checks it first.
    if (only) {
        requestResult_[index(*only)] = result;
    } else {
        ownResult_ = result;
    }
}

std::int32_t Companion::ownResultFor(const std::string& selector) const {
    // Example: after setOwnResult(5), every selector gets 5, even an unknown one; after
    // setOwnResult(5, scale) alone, only the scale selector does. A 0 result means no override,
    // and answer replies normally.
    if (ownResult_ != 0) return ownResult_;
    if (selector == versionSelector) return requestResult_[index(CompanionRequest::version)];
    if (selector == scaleSelector) return requestResult_[index(CompanionRequest::scale)];
    if (selector == viewSelector) return requestResult_[index(CompanionRequest::view)];
    return 0;
}

void Companion::setViewAngles(double zAngle, double xAngle) {
    viewZ_ = zAngle;
    viewX_ = xAngle;
}

std::int32_t Companion::answer(hostapi::PluginRef sender, const std::string& callerName,
                               const std::string& selector, std::byte* block, std::size_t size) {
    // Every selector is recorded, including those refused below.
    received_.push_back(selector);
    if (const std::int32_t own = ownResultFor(selector); own != 0) return own;
    // Other callers are refused before the selector is looked at.
    if (callerName != caller) return unknownMessage;
    if (selector == versionSelector) {
        // A block that is too small is refused before anything is written into it.
        if (size < versionSize) return blockTooSmall;
        replyVersion(sender, block);
    } else if (selector == scaleSelector) {
        if (size < scaleSize) return blockTooSmall;
        replyScale(sender, block);
    } else if (selector == viewSelector) {
        if (size < viewSize) return blockTooSmall;
        replyView(sender, block);
    } else {
        return unknownMessage;
    }
    return 0;
}

void Companion::replyVersion(hostapi::PluginRef sender, std::byte* block) const {
    const std::uint8_t valid =
        fromSender(sender, block) ? validByte_[index(CompanionRequest::version)] : 0;
    block[versionValidAt] = std::byte{valid};
    // With valid 0 only the valid byte is written, and the version fields keep whatever the sender
    // put there.
    if (valid == 0) return;
    for (std::size_t i = 0; i < 3; ++i) storeInt16(block + versionNumbersAt + 2 * i, version_[i]);
}

void Companion::replyScale(hostapi::PluginRef sender, std::byte* block) const {
    const bool answerable =
        fromSender(sender, block) && currentLayer(loadLittleEndian(block + scaleLayerAt, 8));
    const std::uint8_t valid = answerable ? validByte_[index(CompanionRequest::scale)] : 0;
    block[scaleValidAt] = std::byte{valid};
    if (valid == 0) return;
    storeText(block + scaleNameAt, scaleName);
    storeDouble(block + scaleValueAt, scaleValue);
}

void Companion::replyView(hostapi::PluginRef sender, std::byte* block) const {
    const std::uint8_t valid =
        fromSender(sender, block) ? validByte_[index(CompanionRequest::view)] : 0;
    block[viewValidAt] = std::byte{valid};
    if (valid == 0) return;
    storeText(block + viewNameAt, viewName);
    // The two doubles before the angles are always 0, as is the flag byte after them.
    storeDouble(block + viewValuesAt, 0);
    storeDouble(block + viewValuesAt + 8, 0);
    storeDouble(block + viewZAt, viewZ_);
    storeDouble(block + viewXAt, viewX_);
    block[viewFlagAt] = std::byte{0};
}

// The scale belongs to a layer: the companion answers only for the one the user works in.
bool Companion::currentLayer(hostapi::ArtHandle layer) const {
    const auto document = documents_.currentDocument();
    // A document value of 0 is treated as no current document, and then no layer counts as
    // current.
    return document != 0 && layer == documents_.currentLayerGroup(document);
}

}  // namespace host
