/*
 * Builds the forms of the user requests and hands them to the base class to send. Registration
 * gives back the raw reply object, while the other two calls turn one list of the reply into
 * records.
 */
#include "app/data/service/clients/UserService.h"

#include "app/data/service/JSONSerializer.h"
#include "app/data/service/readers/AccountReaders.h"
#include "app/data/service/readers/LessonReaders.h"
#include "app/data/stores/StoredForms.h"

namespace velmora {

Promise<QJsonObject> UserService::registerUser(const User& user)
{
    return request("/users/register", Form()
                                          .set("firstName", user.firstname)
                                          .set("lastName", user.lastname)
                                          .set("email", user.email)
                                          .set("username", user.username)
                                          .set("password", user.password));
}

Promise<std::vector<User>> UserService::getTopScorers(unsigned count)
{
    // A reply without "TopScorers" gives an empty vector, not a failure.
    return requestList("/users/top-scorers", Form().set("count", count), "TopScorers",
                       UserFactory::deserializeTopScorer);
}

Promise<Lessons> UserService::syncOfflineProfile(const LocalUserProfile& profile, const QDateTime&)
{
    Form form;
    // A profile without a user is sent under id 0.
    form.set("userProfile[userId]", profile.user ? profile.user->id : 0)
        .set("userProfile[practiceRecords]", JSONSerializer::serialize(toStored(profile.practiceRecords)));
    // Reading the returned lessons also overwrites and saves the stored segment progress wherever
    // a segment carries a score aggregate.
    return requestList("/users/sync-offline-profile", form, "Lessons", LessonFactory::deserializeLesson);
}

} // namespace velmora
