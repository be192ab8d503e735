#pragma once

#include <QDateTime>
#include <QString>

namespace velmora {

/// One version offered by the update check.
struct ApplicationVersion {
    unsigned id = 0;
    QString version;
    QDateTime released;
    bool mandatory = false;
    QString descriptionText;
    QString descriptionHTML;
};

struct VelmoraUpdate {
    QString version;
    QString latestMandatoryVersion;
    QString title;
    QString url;
    QString description;
    bool isRequired = false;
};

} // namespace velmora
