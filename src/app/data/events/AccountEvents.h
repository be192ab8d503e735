/*
 * Carries login, user and billing news as plain structs. An EventType constant is tied to its
 * struct, so a handler receives the matching fields. The types of one struct share its fields, and
 * what a sender leaves out keeps its default, so listeners test before they read.
 */
#pragma once

#include "app/data/records/users/User.h"
#include "app/data/records/users/UserBillingProfile.h"
#include "platform/core/Event.h"
#include "platform/core/Promise.h"

namespace velmora {

struct LoginEvent : Event {
    static constexpr EventType<LoginEvent> LOGIN{"login"};
    static constexpr EventType<LoginEvent> LOGIN_SUCCESS{"loginSuccess"};
    static constexpr EventType<LoginEvent> LOGIN_FAILED{"loginFailed"};

    /// The user name or e-mail address, as typed.
    QString username;
    QString password;
    /// Remember the login for the next time.
    bool saveInfo = false;
    std::optional<Failure> error;
};

struct UserEvent : Event {
    // The text differs from the constant's name, so a search for one does not find the other.
    static constexpr EventType<UserEvent> LOCAL_PROFILES_INVALIDATED{"UserEvent-INVALIDATE_OFFLINE_PROFILES"};
    static constexpr EventType<UserEvent> CURRENT_USER_INVALIDATED{"UserEvent-CURRENT_USER_INVALIDATED"};

    std::shared_ptr<User> user;
    QString errorMessage;
    // An id can be given without a user record; -1 stands for none.
    int userId = -1;
    // Shared ownership keeps the earlier event alive for as long as this one is held.
    std::shared_ptr<const UserEvent> originatingEvent;
};

struct BillingProfileEvent : Event {
    static constexpr EventType<BillingProfileEvent> NEW_PROFILE_CREATED{"BillingProfileEvent-NEW_PROFILE_CREATED"};
    static constexpr EventType<BillingProfileEvent> NEW_PROFILE_STARTED{"BillingProfileEvent-NEW_PROFILE_STARTED"};
    static constexpr EventType<BillingProfileEvent> NEW_PROFILE_CANCELLED{"BillingProfileEvent-NEW_PROFILE_CANCELLED"};
    static constexpr EventType<BillingProfileEvent> REFRESH_PROFILES{"BillingProfileEvent-REFRESH_PROFILES"};
    static constexpr EventType<BillingProfileEvent> PROFILES_UPDATED{"BillingProfileEvent-PROFILES_UPDATED"};
    static constexpr EventType<BillingProfileEvent> PROFILE_SELECTED{"BillingProfileEvent-PROFILE_SELECTED"};

    // A type can be given without a profile, so a filled field here does not imply the other.
    std::optional<BillingProfileType> billingProfileType;
    std::optional<UserBillingProfile> billingProfile;
};

} // namespace velmora
