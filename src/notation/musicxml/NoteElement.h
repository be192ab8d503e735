#pragma once

#include "platform/core/Xml.h"

namespace velmora::notation {

/// The children of a `note` element, found in one pass because notes are most of a document. Of those that may repeat
/// it holds the first.
struct NoteElement {
    explicit NoteElement(XmlElement note);

    /// Visits the children of every `notations` that have this name.
    void forEachNotation(std::string_view name, auto visit) const
    {
        if (notations)
            for (const XmlElement group : note.children("notations"))
                for (const XmlElement element : group.children(name))
                    visit(element);
    }

    /// The first such child of that type.
    XmlElement findNotation(std::string_view name, std::string_view type) const;

    XmlElement note, pitch, duration, voice, type, stem, staff, beam, notations, chord, rest, accidental, lyric, grace,
        cue, unpitched, timeModification, notehead;
    int numDots = 0;
};

} // namespace velmora::notation
