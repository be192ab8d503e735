/*
 * Sets the scoring up from the engraver's systems on each LESSON_RENDER_COMPLETE, by which time a
 * score must be present, as it is used without a check.
 */
#include "app/player_screens/notation/NotationMediator.h"

#include "app/data/events/LessonPlayerEvents.h"
#include "app/player/EngravoAdapter.h"
#include "app/player/evaluation/SystemEvaluationNotesManager.h"
#include "app/player/scoring/SongScoringModel.h"

namespace velmora {

void NotationMediator::onRegister()
{
    _scope.on(_bus, LessonRenderEvent::LESSON_RENDER_COMPLETE, [this] { resetScoring(); });
    _marks.showVerdicts(_scope);
}

void NotationMediator::resetScoring()
{
    _scoring.setUpForScore(_engravo.score()->systems, _logger);
}

} // namespace velmora
