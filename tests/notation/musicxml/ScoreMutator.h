/*
 * Turns a document into a damaged variant, driven by one random generator. `mutate` parses the
 * text, has `damage` change the tree a few times and writes it out again, so the tags still match
 * while structure and values go wrong. A result depends on the seed and on the draws made before
 * it.
 */
#pragma once

#include <pugixml.hpp>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::notation {

/// Damages a document in ways that mostly keep it well-formed, so that the damage reaches the reader.
class ScoreMutator {
public:
    explicit ScoreMutator(unsigned seed) : _random(seed) {}

    // Returns a reference into `choices`, which must not be empty and must outlive the use of the
    // result.
    decltype(auto) pick(const auto& choices) { return choices[below(choices.size())]; }

    std::string mutate(const std::string& text)
    {
        pugi::xml_document document;
        if (!document.load_string(text.c_str()))
            return text;
        // One to six changes. The elements are selected anew each time, as a change may have
        // removed some; the path leaves out the root, so there is always something to save.
        for (std::size_t count = 1 + below(6); count > 0; --count)
            if (const pugi::xpath_node_set elements = document.select_nodes("/*//*"); !elements.empty())
                damage(pick(elements).node(), pick(elements).node());

        std::ostringstream stream;
        document.save(stream, "", pugi::format_raw);
        std::string mutant = std::move(stream).str();
        // About one mutant in fifty is cut short and so no longer well-formed.
        if (below(50) == 0)
            mutant.resize(below(mutant.size()));
        return mutant;
    }

private:
    static constexpr std::array VALUES{"",         "0",           "-1",           "1",     "2",      "3",
                                       "7",        "0.5",         "255",          "1024",  "99999",  "499999999",
                                       "1e9",      "-2147483648", "4294967295",   "1e308", "1e-308", "Infinity",
                                       "X",        "yes",         "no",           "start", "stop",   "begin",
                                       "continue", "end",         "forward hook", "C#",    "TAB",    "P1"};

    // From 0 to `limit` - 1; a limit of 0 would divide by zero.
    std::size_t below(std::size_t limit) { return _random() % limit; }

    void damage(pugi::xml_node element, pugi::xml_node other)
    {
        switch (below(6)) {
        case 0:
            element.parent().remove_child(element);
            break;
        case 1:
            element.parent().insert_copy_after(element, element);
            break;
        case 2:
            other.parent().insert_move_before(element, other);
            break;
        case 3:
            // Climbs to an ancestor named like the element's own parent, so a note is copied into
            // some measure, where a reader looks for notes. Without such an ancestor `other` ends
            // as a null node and nothing is copied.
            while (other && std::string_view(other.name()) != element.parent().name())
                other = other.parent();
            other.append_copy(element);
            break;
        case 4:
            (below(2) == 0 ? element.first_attribute() : element.last_attribute()).set_value(pick(VALUES));
            break;
        default:
            element.text().set(pick(VALUES));
        }
    }

    std::mt19937 _random;
};

} // namespace velmora::notation
