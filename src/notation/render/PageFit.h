#pragma once

namespace velmora::notation {

struct ScoreModel;

/// Prepares a score for the screen: `width` pixels wide, without margins and without part names.
void fitToWidth(ScoreModel& score, double width);

} // namespace velmora::notation
