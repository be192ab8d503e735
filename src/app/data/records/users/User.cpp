#include "app/data/records/users/User.h"

#include "app/data/stores/LocalUserProfileDAO.h"
#include "app/data/util/LevelUtil.h"

namespace velmora {

std::shared_ptr<LocalUserProfile> User::localUserProfile() const
{
    return LocalUserProfileDAO::getInstance().getByUserId(id);
}

int User::level() const
{
    return LevelUtil::getLevelByPoints(total_points);
}

} // namespace velmora
