#include "app/data/records/users/LocalUserProfile.h"

#include "app/data/stores/LocalUserProfileDAO.h"

namespace velmora {

void LocalUserProfile::save() const
{
    LocalUserProfileDAO::getInstance().save();
}

} // namespace velmora
