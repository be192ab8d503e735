/*
 * Builds the diagnostic text of a score change: a score with three systems reads
 * `score=[ScoreModel systems=3]`, a null one `score=none`, and both flags are spelled out as
 * words.
 */
#include "notation/render/EngravoEvents.h"

#include "notation/model/ScoreModel.h"
#include "platform/core/Number.h"

namespace velmora::notation {

namespace {

std::string flagText(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

std::string EngravoEvent::toString() const
{
    const std::string scoreText =
        score ? "[ScoreModel systems=" + numberText(std::ssize(score->systems)) + "]" : "none";
    return "[EngravoEvent type=" + std::string(type) + " score=" + scoreText + " bubbles=" + flagText(bubbles) +
           " cancelable=" + flagText(cancelable) + "]";
}

} // namespace velmora::notation
