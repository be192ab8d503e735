#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace velmora {

/// Keeps a listener, timer or reply handler alive. Its source refers to the link only weakly, so either side may go
/// first.
class [[nodiscard]] Connection {
public:
    struct Link {
        virtual ~Link() = default;
        /// Cleared by whichever side ends first.
        bool active = true;
    };

    Connection() = default;
    explicit Connection(std::shared_ptr<Link> link) : _link(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    ~Connection() { end(); }

    Connection& operator=(Connection other) noexcept
    {
        std::swap(_link, other._link);
        return *this;
    }

    bool isActive() const { return _link && _link->active; }

    /// Safe from inside the handler itself.
    void end()
    {
        if (const auto link = std::exchange(_link, nullptr))
            link->active = false;
    }

private:
    std::shared_ptr<Link> _link;
};

/// Lets a handler leave out an argument it has no use for.
template <typename Handler, typename Argument>
decltype(auto) callHandler(Handler& handler, const Argument& argument)
{
    if constexpr (std::invocable<Handler&, const Argument&>)
        return handler(argument);
    else
        return handler();
}

} // namespace velmora
