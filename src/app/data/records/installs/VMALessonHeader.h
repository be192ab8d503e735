#pragma once

#include "app/data/records/lessons/AssetMetadata.h"

#include <QDateTime>

namespace velmora {

/// Names one package version of a lesson.
struct VMALessonVersion {
    static constexpr int LATEST = 0;
    static constexpr int DRAFT = -1;

    unsigned lessonId = 0;
    /// The course the lesson is requested for, if above 0.
    unsigned lessonCourseId = 0;
    int versionNumber = LATEST;
    QString language = "en_US";
    QDateTime publishedTime;
    QString authorImgURL;
    QString author;
    QString description;

    /// The place of its package file. None if the language would lead out of the lesson's folder.
    std::optional<QString> vmaFile() const;
    /// None unless the package is on the device.
    std::optional<QString> existingVmaFile() const;
    /// For log lines: "#12 v4 (en_US)".
    QString name() const;
};

/// Identifies the lesson of an install record.
struct VMALessonHeader {
    unsigned artistId = 0;
    std::shared_ptr<AssetMetadata> coverArt;
    unsigned difficulty = 0;
    unsigned genreId = 0;
    VMALessonVersion version;
    QString name;
    unsigned teacherId = 0;
};

} // namespace velmora
