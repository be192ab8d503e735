/*
 * Defines the events with which the engine reports a new score, the progress of a render and its
 * end, and those that drive the passes of a render. Each struct is the payload, and its constants
 * are typed with that struct, so a name and the data sent under it belong together. `Engravo`
 * sends the first kind itself and relays progress and completion from its view controller.
 */
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace velmora::notation {

struct ScoreModel;

// Stays an aggregate, since `Engravo::setScore` fills it with `{.score = _score}`; a constructor
// declared here would break that call.
struct EngravoEvent : Event {
    // The struct is still incomplete at this point, so `EventType` must not need its size or
    // members.
    static constexpr EventType<EngravoEvent> SCORE_CHANGE{"scoreChange"};

    /// May be null.
    std::shared_ptr<ScoreModel> score;
    bool bubbles = false;
    bool cancelable = false;

    /// For diagnostics.
    std::string toString() const;
};

struct RenderProgressEvent : Event {
    static constexpr EventType<RenderProgressEvent> PROGRESS{"progress"};

    /// From 0 to 1.
    double percentComplete = 0;
};

/// The end of a render, and the tasks that the render process gives its mediators.
struct RenderEvent : Event {
    using Type = EventType<RenderEvent>;

    // `Engravo` relays this one to its own listeners. The struct adds no fields, so a listener
    // that wants the score has to get it elsewhere.
    static constexpr Type COMPLETE{"renderComplete"};

    // The tasks share one payload type, so only the type constant tells them apart, and each text
    // has to stay unique.
    static constexpr Type RENDER_HEADINGS{"renderHeadings"};
    static constexpr Type RENDER_SYSTEMS{"renderSystems"};
    static constexpr Type RENDER_SYSTEM_BREAKS{"renderSystemBreaks"};
    static constexpr Type RENDER_FOOTERS{"renderFooters"};
    static constexpr Type RENDER_VERTICAL_SYSTEM_SPACING{"renderVerticalSystemSpacing"};

    static constexpr Type RENDER_PART_NAMES{"renderPartNames"};
    static constexpr Type RENDER_PART_BRACES{"renderPartBraces"};
    static constexpr Type RENDER_SYSTEM_START_BARLINES{"renderSystemStartBarlines"};
    static constexpr Type RENDER_STAFF_LINES{"renderStaffLines"};
    static constexpr Type RENDER_MEASURE_NUMBERS{"renderMeasureNumbers"};
    static constexpr Type RENDER_MEASURE_META{"renderMeasureMeta"};
    static constexpr Type RENDER_CHORDS{"renderChords"};
    static constexpr Type RENDER_HORIZONTAL_POSITIONING{"renderHorizontalPositioning"};
    static constexpr Type RENDER_FULL_MEASURE_RESTS{"renderFullMeasureRests"};
    static constexpr Type RENDER_WORDS{"renderWords"};
    static constexpr Type RENDER_LYRICS{"renderLyrics"};
    static constexpr Type RENDER_BEAMS{"renderBeams"};
    static constexpr Type RENDER_TUPLETS{"renderTuplets"};
    static constexpr Type RENDER_HARMONIES{"renderHarmonies"};
    static constexpr Type RENDER_TIES{"renderTies"};
    static constexpr Type RENDER_SLURS{"renderSlurs"};
    static constexpr Type RENDER_GLISSANDOS{"renderGlissandos"};
    static constexpr Type RENDER_SLIDES{"renderSlides"};
    static constexpr Type RENDER_WEDGES{"renderWedges"};
    static constexpr Type RENDER_DYNAMICS{"renderDynamics"};

    static constexpr Type RENDER_CLEF_AND_SIGNATURE_CHANGES{"renderClefAndSignatureChanges"};
    static constexpr Type RENDER_ACCIDENTALS{"renderAccidentals"};
    static constexpr Type RENDER_NOTEHEADS_AND_PARTIAL_MEASURE_RESTS{"renderNoteheadsAndPartialMeasureRests"};
    static constexpr Type RENDER_STEMS_AND_FLAGS{"renderStemsAndFlags"};
    static constexpr Type RENDER_AUGMENTATION_DOTS{"renderAugmentationDots"};
    static constexpr Type RENDER_LEGER_LINES{"renderLegerLines"};
    static constexpr Type RENDER_ARTICULATIONS_AND_ORNAMENTS{"renderArticulationsAndOrnaments"};
};

} // namespace velmora::notation
