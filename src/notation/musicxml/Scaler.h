#pragma once

#include "notation/musicxml/XMLUtil.h"

namespace velmora::notation {

/// Converts MusicXML's tenths of a staff space to pixels.
struct Scaler {
    static constexpr int DPI = 100;
    static constexpr double MM_PER_INCH = 25.4;
    static constexpr double DEFAULT_MILLIMETERS = 6.35;
    static constexpr double DEFAULT_TENTHS = 40;

    explicit Scaler(double millimeters = DEFAULT_MILLIMETERS, double tenths = DEFAULT_TENTHS)
        : scalingFactor(millimeters / tenths * (DPI / MM_PER_INCH))
    {}

    double tenthsToPixels(double tenths) const { return tenths * scalingFactor; }
    double pixelsToTenths(double pixels) const { return pixels / scalingFactor; }

    /// `negate` is for y values, which in MusicXML grow upward.
    double tenthsToPixelsFromXML(XmlValue value, double tenthsWhenAbsent = NaN, bool negate = false) const
    {
        return tenthsToPixels(XMLUtil::getXMLValueNumber(value, tenthsWhenAbsent)) * (negate ? -1 : 1);
    }

    /// An absent value leaves the field alone.
    void readLength(double& pixels, XmlValue value) const
    {
        if (value)
            pixels = tenthsToPixelsFromXML(value);
    }

    double scalingFactor;
};

} // namespace velmora::notation
