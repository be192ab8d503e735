/*
 * Fills the appearance and layout models from a score's defaults and from later layout elements,
 * turning lengths into pixels through the scaler. The scaling is read first, since a parser is
 * constructed with a scaler. The system and staff methods start from a layout passed in, so a
 * later element can override single values of an earlier one.
 */
#include "notation/musicxml/LayoutParser.h"

#include "notation/musicxml/StyleParser.h"

namespace velmora::notation {

namespace {

using Appearance = ScoreAppearanceModel;
using TypedField = std::pair<std::string_view, double Appearance::*>;

// Pairs the type attribute of a line width with the field it sets. A type that is not listed
// changes nothing, and a new one needs only an entry here.
constexpr TypedField LINE_WIDTHS[] = {
    {"beam", &Appearance::beamLineThickness},
    {"bracket", &Appearance::bracketLineThickness},
    {"dashes", &Appearance::dashesLineThickness},
    {"enclosure", &Appearance::enclosureLineThickness},
    {"ending", &Appearance::endingLineThickness},
    {"extend", &Appearance::extendLineThickness},
    {"heavy barline", &Appearance::heavyBarlineLineThickness},
    {"leger", &Appearance::legerLineThickness},
    {"light barline", &Appearance::lightBarlineLineThickness},
    {"octave shift", &Appearance::octaveShiftLineThickness},
    {"pedal", &Appearance::pedalLineThickness},
    {"slur middle", &Appearance::slurMiddleLineThickness},
    {"slur tip", &Appearance::slurTipLineThickness},
    {"staff", &Appearance::staffLineThickness},
    {"stem", &Appearance::stemLineThickness},
    {"tie middle", &Appearance::tieMiddleLineThickness},
    {"wedge", &Appearance::wedgeLineThickness},
};

constexpr TypedField NOTE_SIZES[] = {
    {"cue", &Appearance::cueNotePercentSize},
    {"grace", &Appearance::graceNotePercentSize},
};

double positiveOr(XmlValue value, double fallback)
{
    const double number = XMLUtil::getXMLValueNumber(value);
    // NaN fails the first comparison and infinity the second test, so both give the fallback, as
    // zero and negative numbers do.
    return number > 0 && std::isfinite(number) ? number : fallback;
}

} // namespace

Scaler LayoutParser::scaling(XmlElement scaling)
{
    const Scaler scaler(positiveOr(scaling.childText("millimeters"), Scaler::DEFAULT_MILLIMETERS),
                        positiveOr(scaling.childText("tenths"), Scaler::DEFAULT_TENTHS));
    // Two finite numbers can still give a factor that overflows or vanishes. A zero, subnormal,
    // infinite or NaN factor is dropped together with both numbers, for the defaults.
    return std::isnormal(scaler.scalingFactor) ? scaler : Scaler();
}

ScoreAppearanceModel LayoutParser::appearance(XmlElement defaults) const
{
    // Ten tenths are one staff space in MusicXML, so this follows from the scaling alone.
    Appearance appearance{.staffLineSpace = _scaler.tenthsToPixels(10)};
    for (const XmlElement width : defaults.child("appearance").children("line-width"))
        for (const auto& [type, field] : LINE_WIDTHS)
            if (width.attribute("type") == type)
                _scaler.readLength(appearance.*field, width.text());
    // The document gives percentages and the model holds fractions: 60 is stored as 0.6. If a type
    // occurs twice, the last one stands.
    for (const XmlElement size : defaults.child("appearance").children("note-size"))
        for (const auto& [type, field] : NOTE_SIZES)
            if (size.attribute("type") == type)
                appearance.*field = toNumber(size.text()) / 100;

    const XmlElement musicFont = defaults.child("music-font");
    // The built-in font is used only when the element is absent, not merged into one that is
    // present.
    appearance.musicFont =
        musicFont ? StyleParser::ownFont(musicFont) : FontModel{.fontFamily = "Maestro", .size = 20.5};
    appearance.setWordFont(StyleParser::ownFont(defaults.child("word-font")));
    appearance.lyricFont = StyleParser::ownFont(defaults.child("lyric-font"));

    // No inherited layout is passed in these calls, so what the defaults leave out comes from the
    // models' own initial values.
    appearance.pageLayout = pageLayout(defaults.child("page-layout"));
    appearance.systemLayout = systemLayout(defaults.child("system-layout"));
    appearance.staffLayout = staffLayout(defaults.child("staff-layout"));
    return appearance;
}

PageLayoutModel LayoutParser::pageLayout(XmlElement element) const
{
    PageLayoutModel layout;
    _scaler.readLength(layout.pageHeight, element.childText("page-height"));
    _scaler.readLength(layout.pageWidth, element.childText("page-width"));
    const XmlElement margins = element.child("page-margins");
    _scaler.readLength(layout.pageLeftMargin, margins.childText("left-margin"));
    _scaler.readLength(layout.pageRightMargin, margins.childText("right-margin"));
    _scaler.readLength(layout.pageTopMargin, margins.childText("top-margin"));
    _scaler.readLength(layout.pageBottomMargin, margins.childText("bottom-margin"));
    return layout;
}

// The inherited layout is taken by value, so the caller's model is not changed. An element that
// gives only a system distance returns the inherited right margin with the new distance.
SystemLayoutModel LayoutParser::systemLayout(XmlElement element, SystemLayoutModel layout) const
{
    const XmlElement margins = element.child("system-margins");
    // Systems are never indented, whatever margin the document gives.
    if (margins.child("left-margin"))
        layout.leftMargin = 0;
    _scaler.readLength(layout.rightMargin, margins.childText("right-margin"));
    _scaler.readLength(layout.systemDistance, element.childText("system-distance"));
    _scaler.readLength(layout.topSystemDistance, element.childText("top-system-distance"));
    return layout;
}

// Works on a copy of the inherited layout, as systemLayout does.
StaffLayoutModel LayoutParser::staffLayout(XmlElement element, StaffLayoutModel layout) const
{
    _scaler.readLength(layout.staffDistance, element.childText("staff-distance"));
    return layout;
}

} // namespace velmora::notation
