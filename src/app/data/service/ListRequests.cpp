/*
 * Turns a list request into form fields, with each request and filter type adding its own through
 * the private virtual addFields.
 */
#include "app/data/service/ListRequests.h"

namespace velmora {

void IGetListRequestFilter::packURLVariables(Form& form, std::size_t index) const
{
    Form entry;
    addFields(entry.set("type", type()));
    form.setEntry("filters", index, entry);
}

void ColumnCriteriaFilter::addFields(Form& entry) const
{
    entry.set("column", column).set("value", serialize(value)).set("criteria", criteria);
}

Form CommonGetListRequest::toForm() const
{
    Form form;
    addFields(form.set("count", count).set("offset", offset));
    for (std::size_t index = 0; const auto& filter : filters)
        filter->packURLVariables(form, index++);
    // A first sort field {"name", true} becomes entry 0 with field "name" and order "desc".
    for (std::size_t index = 0; const auto& [name, descending] : sortFields)
        form.setEntry("sortFields", index++, Form().set("field", name).set("order", descending ? "desc" : "asc"));
    return form;
}

} // namespace velmora
