#pragma once

#include "app/data/records/installs/VMALessonHeader.h"
#include "app/data/records/lessons/LessonSegment.h"
#include "app/data/records/lessons/PurchaseableItem.h"
#include "app/data/records/users/UserSegment.h"

#include <QUrl>

namespace velmora {

class LessonInstallAggregate;

struct Artist {
    unsigned id = 0;
    QString name;
};

struct Teacher {
    unsigned id = 0;
    QString name;
};

struct Genre {
    unsigned id = 0;
    QString name;
    QString info;
};

class IVelmoraImageDefaultProvider {
public:
    virtual ~IVelmoraImageDefaultProvider() = default;
    /// What to show for an item that has no picture.
    virtual std::optional<QUrl> defaultImage() const = 0;
};

/// A lesson as the web service lists it. Make it with `std::make_shared`, so that its segments can point back at it.
class Lesson : public IVelmoraImageDefaultProvider,
               public IPurchasableItemProvider,
               public std::enable_shared_from_this<Lesson> {
public:
    /// Appends the segment and makes this its lesson.
    std::shared_ptr<LessonSegment> addSegment(LessonSegment segment);
    std::shared_ptr<LessonSegment> getSegmentById(unsigned segmentId) const;

    /// New steps, one per segment and mode, in the order they are learnt. Any one of them keeps the others and this
    /// lesson alive.
    UserSegments createUserSegments(const std::shared_ptr<User>& user) const;

    LessonInstallAggregate& lessonInstallAggregate() const;
    /// These two are made from the fields as they stand at the first read.
    const VMALessonHeader& vmaLessonHeader() const;
    const VMALessonVersion& vmaVersion() const;

    std::optional<PurchaseableItem> purchasableItem() const override;
    std::optional<QUrl> defaultImage() const override { return std::nullopt; }

    /// "Intermediate"
    QString difficultyLabel() const;
    /// "Moderate"
    QString levelText() const;
    QString difficultyText() const { return difficultyLabel() + " - " + levelText(); }

    unsigned id = 0;
    QString name;
    /// From 1 to 9, in three bands.
    unsigned difficulty = 0;
    std::optional<Artist> artist;
    /// A `LessonType` text.
    QString type;
    bool hasVideo = false;
    bool hasAccompaniments = false;
    QString format;
    /// A `LessonDetail` text.
    QString detail;
    bool purchased = false;
    double price = NaN;
    unsigned genre_id = 0;
    unsigned course_id = 0;
    QString locale;
    std::shared_ptr<AssetMetadata> coverArtAsset;
    std::optional<Teacher> teacher;
    std::vector<std::shared_ptr<LessonSegment>> segments;

private:
    virtual VMALessonVersion makeVersion() const { return {.lessonId = id}; }

    mutable std::optional<VMALessonHeader> _header;
    mutable std::optional<VMALessonVersion> _vmaVersion;
};

using Lessons = std::vector<std::shared_ptr<Lesson>>;

struct ProgressLesson : Lesson {};

struct StoreLesson : Lesson {
    double price_guest = NaN;
    double price_member = NaN;
    std::shared_ptr<AssetMetadata> audioPreviewFullAsset;
    std::shared_ptr<AssetMetadata> audioPreviewPianoAsset;
    std::shared_ptr<AssetMetadata> notationPreviewAsset;
    std::shared_ptr<AssetMetadata> videoPreviewAsset;
    Lessons recommendations;
    Lessons similarLessons;
};

} // namespace velmora
