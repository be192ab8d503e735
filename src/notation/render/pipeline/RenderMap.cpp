#include "notation/render/pipeline/RenderMap.h"

namespace velmora::notation::RenderMap {

namespace {

/// Each slice is drawn from x 0, so that the layout can measure it.
const TaskList SLICE_BEFORE_LAYOUT{{
    RenderEvent::RENDER_CLEF_AND_SIGNATURE_CHANGES,
    RenderEvent::RENDER_ACCIDENTALS,
    RenderEvent::RENDER_NOTEHEADS_AND_PARTIAL_MEASURE_RESTS,
    RenderEvent::RENDER_STEMS_AND_FLAGS,
    RenderEvent::RENDER_AUGMENTATION_DOTS,
    RenderEvent::RENDER_LEGER_LINES,
}};

const TaskList SLICE_AFTER_BEAMS{{RenderEvent::RENDER_ARTICULATIONS_AND_ORNAMENTS}};

/// Each system is finished before the next one starts, while its nodes are still in the processor's cache. Its notes
/// are drawn and measured first, so that a line too long for the page can be broken; the lines that the breaker makes
/// join the walk after it, from the task after the breaks, and what belongs to a whole line is drawn for each of them.
const TaskList SYSTEM{{
                          RenderEvent::RENDER_CHORDS,
                          &SLICE_BEFORE_LAYOUT,
                          RenderEvent::RENDER_SYSTEM_BREAKS,
                          RenderEvent::RENDER_PART_NAMES,
                          RenderEvent::RENDER_PART_BRACES,
                          RenderEvent::RENDER_SYSTEM_START_BARLINES,
                          RenderEvent::RENDER_STAFF_LINES,
                          RenderEvent::RENDER_MEASURE_NUMBERS,
                          RenderEvent::RENDER_MEASURE_META,
                          RenderEvent::RENDER_HORIZONTAL_POSITIONING,
                          RenderEvent::RENDER_FULL_MEASURE_RESTS,
                          RenderEvent::RENDER_LYRICS,
                          RenderEvent::RENDER_BEAMS,
                          &SLICE_AFTER_BEAMS,
                          RenderEvent::RENDER_TUPLETS,
                          // Words keep clear of the notes, their beams and their marks.
                          RenderEvent::RENDER_WORDS,
                          RenderEvent::RENDER_HARMONIES,
                          RenderEvent::RENDER_TIES,
                          RenderEvent::RENDER_WEDGES,
                          RenderEvent::RENDER_DYNAMICS,
                      },
                      true};

} // namespace

const TaskList FULL_RENDER{{RenderEvent::RENDER_SYSTEMS, &SYSTEM, RenderEvent::RENDER_VERTICAL_SYSTEM_SPACING}};

} // namespace velmora::notation::RenderMap
