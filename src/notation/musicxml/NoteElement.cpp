/*
 * Sorts the children of a note into fields through a table of member pointers, and searches its
 * `notations` for a mark of a given type.
 */
#include "notation/musicxml/NoteElement.h"

#include <algorithm>

namespace velmora::notation {

NoteElement::NoteElement(XmlElement note) : note(note)
{
    using Field = std::pair<std::string_view, XmlElement NoteElement::*>;
    static constexpr Field FIELDS[] = {
        {"pitch", &NoteElement::pitch},
        {"duration", &NoteElement::duration},
        {"voice", &NoteElement::voice},
        {"type", &NoteElement::type},
        {"stem", &NoteElement::stem},
        {"staff", &NoteElement::staff},
        {"beam", &NoteElement::beam},
        {"notations", &NoteElement::notations},
        {"chord", &NoteElement::chord},
        {"rest", &NoteElement::rest},
        {"accidental", &NoteElement::accidental},
        {"lyric", &NoteElement::lyric},
        {"grace", &NoteElement::grace},
        {"cue", &NoteElement::cue},
        {"unpitched", &NoteElement::unpitched},
        {"time-modification", &NoteElement::timeModification},
        {"notehead", &NoteElement::notehead},
    };

    for (const XmlElement child : note.children()) {
        const std::string_view name = child.name();
        const Field* field = std::ranges::find(FIELDS, name, &Field::first);
        // The test for an empty field is what keeps the first of repeated children. A second
        // `beam` finds its field taken, falls through to the `dot` test and is passed over. As
        // `dot` has no row in the table, two of them give `numDots` 2.
        if (field != std::end(FIELDS) && !(this->*field->second))
            this->*field->second = child;
        else if (name == "dot")
            ++numDots;
    }
}

XmlElement NoteElement::findNotation(std::string_view name, std::string_view wantedType) const
{
    XmlElement found;
    // The visit can't be stopped early, so `!found` makes the first match win. An element without
    // a `type` doesn't match, and the result stays empty if none does.
    forEachNotation(name, [&](XmlElement element) {
        if (!found && element.attribute("type") == wantedType)
            found = element;
    });
    return found;
}

} // namespace velmora::notation
