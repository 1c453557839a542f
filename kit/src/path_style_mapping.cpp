/*
 * Translates a path style field by field between the kit's form and the host's, with a small
 * helper for each colour, cap and join. Each enum maps by name, and one value in each direction,
 * gray, butt or miter, is both its own case and the fallback for any value the switch does not
 * list. Flags, widths, miter limit and dash list are copied unchanged.
 */
#include "path_style_mapping.h"

namespace hdi::core::internal {
namespace {

// Kinds other than gray send a gray value of 0; the red, green and blue fields are set only for
// rgb.
hostapi::Color toHost(const ArtColor& color) {
    hostapi::Color result;
    switch (color.kind()) {
        case ArtColor::Kind::none:
            result.kind = hostapi::ColorKind::none;
            result.gray = 0;
            break;
        case ArtColor::Kind::gray:
            result.kind = hostapi::ColorKind::gray;
            result.gray = color.grayValue();
            break;
        case ArtColor::Kind::rgb:
            result.kind = hostapi::ColorKind::rgb;
            result.gray = 0;
            result.red = color.red();
            result.green = color.green();
            result.blue = color.blue();
            break;
    }
    return result;
}

// A kind the switch does not list is read as gray.
ArtColor fromHost(const hostapi::Color& color) {
    switch (color.kind) {
        case hostapi::ColorKind::none:
            return ArtColor::none();
        case hostapi::ColorKind::rgb:
            return ArtColor::rgb(color.red, color.green, color.blue);
        // Falls through to the gray return below the switch.
        case hostapi::ColorKind::gray:
            break;
    }
    return ArtColor::gray(color.gray);
}

// Butt is also the answer for any value not listed.
hostapi::LineCap toHost(StrokeCap cap) {
    switch (cap) {
        case StrokeCap::round:
            return hostapi::LineCap::round;
        case StrokeCap::projecting:
            return hostapi::LineCap::projecting;
        case StrokeCap::butt:
            break;
    }
    return hostapi::LineCap::butt;
}

StrokeCap fromHost(hostapi::LineCap cap) {
    switch (cap) {
        case hostapi::LineCap::round:
            return StrokeCap::round;
        case hostapi::LineCap::projecting:
            return StrokeCap::projecting;
        case hostapi::LineCap::butt:
            break;
    }
    return StrokeCap::butt;
}

// Miter is also the answer for any value not listed.
hostapi::LineJoin toHost(StrokeJoin join) {
    switch (join) {
        case StrokeJoin::round:
            return hostapi::LineJoin::round;
        case StrokeJoin::bevel:
            return hostapi::LineJoin::bevel;
        case StrokeJoin::miter:
            break;
    }
    return hostapi::LineJoin::miter;
}

StrokeJoin fromHost(hostapi::LineJoin join) {
    switch (join) {
        case hostapi::LineJoin::round:
            return StrokeJoin::round;
        case hostapi::LineJoin::bevel:
            return StrokeJoin::bevel;
        case hostapi::LineJoin::miter:
            break;
    }
    return StrokeJoin::miter;
}

}  // namespace

// The paint flags travel apart from the colour, so a style can hold a colour while its fill or
// stroke is not painted.
hostapi::PathStyle toHost(const PathStyle& style) {
    hostapi::PathStyle result;
    result.fill.paint = style.fillPaint;
    result.fill.color = toHost(style.fill.color);
    result.fill.overprint = style.fill.overprint;
    result.stroke.paint = style.strokePaint;
    result.stroke.color = toHost(style.stroke.color);
    result.stroke.overprint = style.stroke.overprint;
    // Only the stroke has a width, cap, join, miter limit and dash pattern.
    result.stroke.width = style.stroke.width;
    result.stroke.cap = toHost(style.stroke.cap);
    result.stroke.join = toHost(style.stroke.join);
    result.stroke.miterLimit = style.stroke.miterLimit;
    // The dash lengths are copied as a whole list, together with their offset.
    result.stroke.dashes = style.stroke.dash.lengths;
    result.stroke.dashOffset = style.stroke.dash.offset;
    return result;
}

// The reverse of toHost; for listed enum values a style sent and read back comes out with the same
// fields.
PathStyle fromHost(const hostapi::PathStyle& style) {
    PathStyle result;
    result.fillPaint = style.fill.paint;
    result.fill.color = fromHost(style.fill.color);
    result.fill.overprint = style.fill.overprint;
    result.strokePaint = style.stroke.paint;
    result.stroke.color = fromHost(style.stroke.color);
    result.stroke.overprint = style.stroke.overprint;
    result.stroke.width = style.stroke.width;
    result.stroke.cap = fromHost(style.stroke.cap);
    result.stroke.join = fromHost(style.stroke.join);
    result.stroke.miterLimit = style.stroke.miterLimit;
    result.stroke.dash.lengths = style.stroke.dashes;
    result.stroke.dash.offset = style.stroke.dashOffset;
    return result;
}

}  // namespace hdi::core::internal
