/*
 * Describes one page of a list to ask the service for: how many entries, from which offset,
 * filtered and sorted how. A request's toForm writes the shared fields and calls addFields, which
 * a derived request overrides to add its own. Filters follow the same plan: packURLVariables is
 * fixed, and the subclass supplies the type name and addFields.
 */
#pragma once

#include "app/data/records/Enumerations.h"
#include "app/data/service/JSONSerializer.h"
#include "platform/net/Form.h"

#include <QJsonValue>

#include <memory>

namespace velmora {

class IGetListRequestFilter {
public:
    virtual ~IGetListRequestFilter() = default;

    virtual QString type() const = 0;
    /// Writes the filter as "filters[index][...]".
    void packURLVariables(Form& form, std::size_t index) const;

private:
    // Gets an entry that already holds "type", so an override adds its own fields and must not use
    // that name again.
    virtual void addFields(Form& entry) const = 0;
};

class ColumnCriteriaFilter : public IGetListRequestFilter {
public:
    enum Comparison {
        TYPE_EQUALS,
        TYPE_NOT_EQUALS,
        TYPE_IN,
        TYPE_NOT_IN,
        TYPE_GREATER_THAN,
        TYPE_GREATER_EQUAL,
        TYPE_LESS_THAN,
        TYPE_LESS_EQUAL
    };

    explicit ColumnCriteriaFilter(QString column = "Id", QJsonValue value = {}, QString criteria = "=")
        : column(std::move(column)), value(std::move(value)), criteria(std::move(criteria))
    {}

    QString type() const override { return "columnCriteria"; }
    static QString serialize(const QJsonValue& value) { return JSONSerializer::serialize(value); }

    QString column;
    QJsonValue value;
    /// Such as "=", ">=" or "<=".
    QString criteria;

private:
    void addFields(Form& entry) const override;
};

class LessonTypeFilter : public IGetListRequestFilter {
public:
    explicit LessonTypeFilter(QString lessonType) : lessonType(std::move(lessonType)) {}

    QString type() const override { return "lessonType"; }

    QString lessonType;

private:
    void addFields(Form& entry) const override { entry.set("lessonType", lessonType); }
};

class LessonOwnedByUserFilter : public IGetListRequestFilter {
public:
    explicit LessonOwnedByUserFilter(unsigned userId) : userId(userId) {}

    QString type() const override { return "lessonOwnedByUser"; }

    unsigned userId;

private:
    void addFields(Form& entry) const override { entry.set("userId", userId); }
};

class LessonInCourseFilter : public IGetListRequestFilter {
public:
    explicit LessonInCourseFilter(unsigned lessonCourseId = 0) : lessonCourseId(lessonCourseId) {}

    QString type() const override { return "lessonInCourse"; }

    unsigned lessonCourseId;

private:
    void addFields(Form& entry) const override { entry.set("lessonCourseId", lessonCourseId); }
};

struct SortField {
    QString name;
    bool descending = false;
};

/// A request for one page of a list.
struct CommonGetListRequest {
    virtual ~CommonGetListRequest() = default;

    unsigned count = 10;
    unsigned offset = 0;
    // Copies of a request share these filters, which is harmless because they are const.
    std::vector<std::shared_ptr<const IGetListRequestFilter>> filters;
    std::vector<SortField> sortFields;

    /// `request.addFilter(LessonTypeFilter(LessonType::SONG))`
    template <std::derived_from<IGetListRequestFilter> Filter>
    void addFilter(Filter filter)
    {
        // The filter moves to the heap as its own concrete type; storing it as the base would lose
        // its fields and overrides.
        filters.push_back(std::make_shared<Filter>(std::move(filter)));
    }

    Form toForm() const;

private:
    // Runs before filters and sort fields are written. A request without fields of its own keeps
    // this empty version.
    virtual void addFields(Form&) const {}
};

struct LessonGetListRequest : CommonGetListRequest {
    QString detail = LessonDetail::STUB;
    bool publishedOnly = true;

private:
    void addFields(Form& form) const override { form.set("detail", detail).set("publishedOnly", publishedOnly); }
};

struct PracticeRecordGetListRequest : CommonGetListRequest {
    // Replaces the default page of 10 with one large enough for a long history; a caller can still
    // set count afterwards.
    PracticeRecordGetListRequest() { count = 1'000'000; }

    QString detail = "stub";

private:
    void addFields(Form& form) const override { form.set("detail", detail); }
};

} // namespace velmora
