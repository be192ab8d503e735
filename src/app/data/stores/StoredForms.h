/*
 * Lists, for each record type, the fields that go into the local stores and the name each is kept
 * under. A specialisation has a single `members()`, which passes name and field pairs to the
 * callback it is given, so one list can serve both reading and writing. Records nest: a profile
 * contains a user and a catalog, and an install contains a header with a version, each described
 * by its own specialisation. A source file that stores or loads these records must include this
 * header before it does so, as a template specialisation has to be declared before its first use.
 */
#pragma once

#include "app/data/records/installs/VMALessonInstall.h"
#include "app/data/records/lessons/VMALesson.h"
#include "app/data/records/users/LocalUserProfile.h"
#include "platform/io/StoredForm.h"

// What the local stores keep of each record. The names are those in the files of every installation: never change one.
namespace velmora {

template <>
struct StoredForm<Artist> {
    // `auto&` also binds to a const record, so the same list works for a record being written and
    // for one being filled. A field left out of the list is not passed to the callback and so is
    // not kept.
    static void members(auto& artist, auto member)
    {
        member("id", artist.id);
        member("name", artist.name);
    }
};

template <>
struct StoredForm<Teacher> {
    static void members(auto& teacher, auto member)
    {
        member("id", teacher.id);
        member("name", teacher.name);
    }
};

template <>
struct StoredForm<Genre> {
    static void members(auto& genre, auto member)
    {
        member("id", genre.id);
        member("name", genre.name);
        member("info", genre.info);
    }
};

template <>
struct StoredForm<Tempo> {
    static void members(auto& tempo, auto member)
    {
        member("beatsPerMinute", tempo.beatsPerMinute);
        member("type", tempo.type);
    }
};

template <>
struct StoredForm<SyncPoint> {
    static void members(auto& point, auto member)
    {
        member("id", point.id);
        member("measure", point.measure);
        member("division", point.division);
        member("position", point.position);
    }
};

template <>
struct StoredForm<SyncBlock> {
    static void members(auto& block, auto member)
    {
        member("id", block.id);
        member("segmentId", block.segmentId);
        member("syncPoints", block.syncPoints);
    }
};

template <>
struct StoredForm<AssetMetadata> {
    static void members(auto& asset, auto member)
    {
        member("id", asset.id);
        member("attachedType", asset.attachedType);
        member("attachedGroup", asset.attachedGroup);
        member("attachedId", asset.attachedId);
        member("mime", asset.mime);
        member("isStudio", asset.isStudio);
        member("filename", asset.filename);
        // The member is `_url` but the stored name has no underscore; the two spellings are
        // independent.
        member("url", asset._url);
        member("numBytes", asset.numBytes);
        member("md5", asset.md5);
        member("timestamp", asset.timestamp);
    }
};

template <>
struct StoredForm<LessonCatalogLesson> {
    static void members(auto& lesson, auto member)
    {
        member("id", lesson.id);
        member("name", lesson.name);
        member("type", lesson.type);
        member("difficulty", lesson.difficulty);
    }
};

template <>
struct StoredForm<LessonCatalogLessonCourse> {
    static void members(auto& course, auto member)
    {
        member("id", course.id);
        member("name", course.name);
        member("difficulty", course.difficulty);
        member("includedInBootcamp", course.includedInBootcamp);
        member("lessons", course.lessons);
    }
};

template <>
struct StoredForm<LessonCatalog> {
    static void members(auto& catalog, auto member)
    {
        member("courses", catalog.courses);
        member("lessons", catalog.lessons);
    }
};

template <>
struct StoredForm<User> {
    static void members(auto& user, auto member)
    {
        // Keys the profile in its collection and also names its saved password in the encrypted
        // store: id 7 gives "SavedPassword-7".
        member("id", user.id);
        member("username", user.username);
        // Holds a credential, not the password itself. `LocalUserProfileDAO::save()` derives the
        // salted form before it writes; this list passes on whatever the field contains, so any
        // other way of storing a user must do the same first.
        member("password", user.password);
        member("firstname", user.firstname);
        member("lastname", user.lastname);
        member("email", user.email);
        // Stored names follow the spelling of the member, underscores included, even where
        // neighbouring fields use camel case.
        member("total_points", user.total_points);
        member("total_stars", user.total_stars);
        member("total_songs_played", user.total_songs_played);
        member("total_time", user.total_time);
        member("partner", user.partner);
        member("welcome", user.welcome);
        member("roles", user.roles);
    }
};

template <>
struct StoredForm<PracticeRecord> {
    static void members(auto& record, auto member)
    {
        member("id", record.id);
        member("user_id", record.user_id);
        member("lesson_id", record.lesson_id);
        member("detail", record.detail);
        member("segment_id", record.segment_id);
        member("date", record.date);
        member("duration", record.duration);
        member("totalNotes", record.totalNotes);
        member("noteScore", record.noteScore);
        member("bonusScore", record.bonusScore);
        member("totalScore", record.totalScore);
        member("sessionPoints", record.sessionPoints);
        member("longestStreak", record.longestStreak);
        member("metronome", record.metronome);
        member("recorded", record.recorded);
        member("mode", record.mode);
        member("hands", record.hands);
        member("difficulty", record.difficulty);
        // This name and the next differ only by "In". Swapping them would still compile and would
        // exchange the two counts in records already stored.
        member("rhythmAccNotes", record.rhythmAccNotes);
        member("rhythmInAccNotes", record.rhythmInAccNotes);
        member("missedNotes", record.missedNotes);
        member("wrongNotes", record.wrongNotes);
        member("starScore", record.starScore);
        member("scorePercentage", record.scorePercentage);
        member("tempo", record.tempo);
        member("progress", record.progress);
        member("uuid", record.uuid);
    }
};

// One entry of the "values" list in the "UserProfiles" store.
template <>
struct StoredForm<LocalUserProfile> {
    static void members(auto& profile, auto member)
    {
        // Supplies the profile's key. An entry without a user has none, so `setValues()` leaves it
        // out on loading.
        member("user", profile.user);
        member("savedLogin", profile.savedLogin);
        // `LocalUserProfileDAO::save()` empties this in the copies it writes, so the file receives
        // an empty text. On loading, the real value is filled in afterwards from the encrypted
        // store, provided that the key is in the keyring.
        member("savedPassword", profile.savedPassword);
        // Optional in the record: a sign-in replaces a missing catalog with an empty one.
        member("lessonCatalog", profile.lessonCatalog);
        member("token", profile.token);
        member("settings", profile.settings);
        member("practiceRecords", profile.practiceRecords);
        member("refusedPracticeRecords", profile.refusedPracticeRecords);
    }
};

// One entry of the "values" list in the "UserSegmentAggregate" store.
template <>
struct StoredForm<UserSegmentAggregate> {
    static void members(auto& progress, auto member)
    {
        // Forms the record's key together with `segment_id`. An entry where either is 0 gets no
        // key and is dropped on loading.
        member("user_id", progress.user_id);
        member("segment_id", progress.segment_id);
        member("time_practice", progress.time_practice);
        member("time_video", progress.time_video);
        member("time_perform", progress.time_perform);
        member("time_total", progress.time_total);
        member("practice_best_accuracy", progress.practice_best_accuracy);
        member("practice_newest_accuracy", progress.practice_newest_accuracy);
        member("practice_progress", progress.practice_progress);
        member("perform_best_accuracy", progress.perform_best_accuracy);
        member("perform_best_stars", progress.perform_best_stars);
        member("time_modified", progress.time_modified);
    }
};

template <>
struct StoredForm<VMALessonVersion> {
    static void members(auto& version, auto member)
    {
        // Forms the key of an install together with `versionNumber`, two levels down at
        // `install.header.version`. An install read back with a lesson id of 0 is dropped.
        member("lessonId", version.lessonId);
        member("lessonCourseId", version.lessonCourseId);
        member("versionNumber", version.versionNumber);
        member("language", version.language);
        member("publishedTime", version.publishedTime);
        member("authorImgURL", version.authorImgURL);
        member("author", version.author);
        member("description", version.description);
    }
};

template <>
struct StoredForm<VMALessonHeader> {
    static void members(auto& header, auto member)
    {
        member("artistId", header.artistId);
        member("coverArt", header.coverArt);
        member("difficulty", header.difficulty);
        member("genreId", header.genreId);
        // Nested through `StoredForm<VMALessonVersion>`. Without it a loaded install would lose
        // the ids that identify it.
        member("version", header.version);
        member("name", header.name);
        member("teacherId", header.teacherId);
    }
};

// One entry of the "values" list that `VMALessonInstallDAO` saves.
template <>
struct StoredForm<VMALessonInstall> {
    static void members(auto& install, auto member)
    {
        member("timeInstalled", install.timeInstalled);
        member("header", install.header);
        // The progress members begin with an underscore in the record but not in the file, here
        // and in the two lines below.
        member("bytesLoaded", install._bytesLoaded);
        member("bytesTotal", install._bytesTotal);
        member("status", install._status);
    }
};

} // namespace velmora
