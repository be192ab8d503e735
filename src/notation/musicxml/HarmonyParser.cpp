/*
 * Turns a harmony element into a model with a markup label and, where given, a fretboard diagram.
 * The label is built from left to right: root or function, kind, bass after a slash, then degree.
 * Text from the document is escaped as it enters the markup, and raised pieces are wrapped in a
 * span. Nothing is kept between harmonies; place and staff come from the measure state, and the
 * frame notes are added to the score.
 */
#include "notation/musicxml/HarmonyParser.h"

#include "notation/musicxml/NotationUtil.h"

#include <utility>

namespace velmora::notation {

using namespace XMLUtil;

namespace {

std::string escaped(std::string_view text)
{
    std::string markup;
    for (const char c : text) {
        // Each character is looked at once, so the ampersand of an entity written here is not
        // escaped again.
        if (c == '&')
            markup += "&amp;";
        else if (c == '<')
            markup += "&lt;";
        else if (c == '>')
            markup += "&gt;";
        else
            markup += c;
    }
    return markup;
}

// Expects plain text and escapes it itself; text that was escaped before would show its entities.
std::string superscript(std::string_view text)
{
    return "<span baselineShift='3' fontSize='11'>" + escaped(text) + "</span>";
}

std::string displayText(XmlElement element)
{
    return getXMLValueString(element.attribute("text"), element.text());
}

// Changes only the first match, and reports whether there was one so that the caller knows a sign
// was taken out.
bool replaceFirst(std::string& text, std::string_view old, std::string_view replacement)
{
    const auto at = text.find(old);
    if (at != text.npos)
        text.replace(at, old.size(), replacement);
    return at != text.npos;
}

std::string getChordRootOrBassLabel(XmlElement step, XmlElement alter)
{
    // A hidden alteration is looked up as 0, as for an unaltered step.
    const bool isPrinted = alter.attribute("print-object") != "no";
    const std::string sign(NotationUtil::getAccidentalCharFromInt(isPrinted ? toInt(alter.text()) : 0));
    const std::string name = escaped(displayText(step));
    // The sign follows the name unless its location is left, so a B with a flat has the flat after
    // the letter by default.
    return alter.attribute("location") == textOf(LeftRightType::LEFT) ? sign + name : name + sign;
}

std::string getChordKindLabel(XmlElement kind)
{
    const bool useSymbols = kind.attribute("use-symbols") == "yes";
    const XmlValue written = kind.attribute("text");
    // Asking for symbols overrides the written text. A kind that is not recognised is labelled as
    // major.
    if (useSymbols || !written) {
        const ChordKindType type = getByType<ChordKindType>(kind.text()).value_or(ChordKindType::MAJOR);
        return superscript(NotationUtil::getStringFromChordKindType(type, useSymbols));
    }

    std::string suffix(*written);
    // The minor sign stays on the baseline while the rest is raised: a minor kind written "m7"
    // gives a plain m and a raised 7. The kind is tested first, so the m of "maj7" in a major kind
    // is left alone.
    const bool hasMinorSign = kind.text().find("minor") != std::string_view::npos && replaceFirst(suffix, "m", "");
    // A suspension gets its own parentheses within the suffix, so "7sus4" becomes "7(sus4)".
    replaceFirst(suffix, "sus2", "(sus2)");
    replaceFirst(suffix, "sus4", "(sus4)");
    replaceFirst(suffix, "sus9", "(sus9)");
    return (hasMinorSign ? "m" : "") + superscript(suffix);
}

std::string getChordDegreeLabel(XmlElement degree)
{
    if (degree.attribute("print-object") == "no")
        return "";
    const XmlElement alter = degree.child("degree-alter");
    const auto sign =
        NotationUtil::getAccidentalCharFromInt(toInt(alter.text()), alter.attribute("plus-minus") == "yes");
    const XmlElement type = degree.child("degree-type");
    // An alter type prints no word by itself. Other types print their own name unless a text
    // attribute replaces it.
    std::string label = getXMLValueString(type.attribute("text"), type.text() == "alter" ? "" : type.text());
    // A sign already shows that something is added, so "add" is kept only without one: a plain
    // added 9 reads "add9", a sharpened one just the sign and 9.
    if (label == "add" && !sign.empty())
        label.clear();
    return label.append(sign) + displayText(degree.child("degree-value"));
}

std::string getChordLabel(XmlElement harmony)
{
    const XmlElement root = harmony.child("root");
    std::string label = root ? getChordRootOrBassLabel(root.child("root-step"), root.child("root-alter"))
                             : escaped(harmony.child("function").text());
    const XmlElement kind = harmony.child("kind");
    if (kind)
        label += getChordKindLabel(kind);
    if (const XmlElement bass = harmony.child("bass"))
        label += '/' + getChordRootOrBassLabel(bass.child("bass-step"), bass.child("bass-alter"));
    // The degree is raised in round brackets unless the kind asks for square ones; an empty degree
    // label adds no brackets at all.
    if (const std::string degree = getChordDegreeLabel(harmony.child("degree")); !degree.empty())
        label += superscript(kind.attribute("bracket-degrees") == "yes" ? '[' + degree + ']' : '(' + degree + ')');
    return label;
}

} // namespace

HarmonyModel HarmonyParser::parse(XmlElement element) const
{
    HarmonyModel harmony{.printObject = getXMLValueBool(element.attribute("print-object"), true),
                         .printFrame = getXMLValueBool(element.attribute("print-frame"), true),
                         .color = StyleParser::color(element),
                         .divisionIndex = _measure.divisionOf(element),
                         .font = _style.font(element),
                         .label = getChordLabel(element),
                         .position = _style.position(element),
                         .staffIndex = part().staffIndex(element.child("staff"))};
    readEnum(harmony.placement, element.attribute("placement"));
    if (const XmlElement frame = element.child("frame"))
        harmony.frame = getFrame(frame);
    return harmony;
}

HarmonyFrameModel HarmonyParser::getFrame(XmlElement element) const
{
    HarmonyFrameModel frame{.color = StyleParser::color(element),
                            .firstFretLabel = displayText(element.child("first-fret")),
                            .frets = toInt(element.child("frame-frets").text()),
                            .height = _state.scaler.tenthsToPixelsFromXML(element.attribute("height")),
                            .width = _state.scaler.tenthsToPixelsFromXML(element.attribute("width")),
                            .position = _style.position(element),
                            .strings = toInt(element.child("frame-strings").text())};
    readEnum(frame.halign, element.attribute("halign"));
    readEnum(frame.valign, element.attribute("valign"));

    // Lives outside the loop because a barre starts on one frame note and stops on another.
    HarmonyFrameBarreModel barre;
    for (const XmlElement dot : element.children("frame-note")) {
        // A fingering of -1 means that none was given.
        auto* note = _score.add(HarmonyFrameNoteModel{.string = toInt(dot.child("string").text()),
                                                      .fret = toInt(dot.child("fret").text()),
                                                      .fingering = getXMLValueInt(dot.childText("fingering"), -1)});
        frame.frameNotes.push_back(note);
        const XmlValue barreType = dot.child("barre").attribute("type");
        if (barreType == "start")
            barre.startFrameNote = note;
        else if (barreType == "stop")
            barre.endFrameNote = note;
        // The exchange stores the finished barre and empties the working one, so the next start
        // begins afresh. A barre that lacks one of its ends is never stored.
        if (barre.startFrameNote && barre.endFrameNote)
            frame.frameBarres.push_back(std::exchange(barre, {}));
    }
    return frame;
}

} // namespace velmora::notation
