/*
 * Overwrites the page width, margins and names in the model itself, so whoever reads the score
 * afterwards finds only the new values.
 */
#include "notation/render/PageFit.h"

#include "notation/model/ScoreModel.h"

namespace velmora::notation {

void fitToWidth(ScoreModel& score, double width)
{
    PageLayoutModel& page = score.appearance.pageLayout;
    page.pageWidth = width;
    page.pageLeftMargin = page.pageRightMargin = 0;
    score.appearance.systemLayout.leftMargin = score.appearance.systemLayout.rightMargin = 0;
    for (PartGroupModel* group : score.partGroups)
        group->name.reset();
    for (PartModel* part : score.parts())
        part->name.reset();
}

} // namespace velmora::notation
