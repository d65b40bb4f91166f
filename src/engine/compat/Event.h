#pragma once

// Multicast delegate with the managed runtime's rules, for game events and
// UI listener lists:
//  - handlers run in the order added; a handler added twice runs twice;
//  - removal is by the token add() returned, or by identity (an owner key
//    plus a member key); removal by identity takes the LAST matching entry,
//    and removing something absent does nothing;
//  - invoke() runs a snapshot taken when it starts: handlers added during the
//    call wait for the next call, handlers removed during the call still run
//    this time, and the event itself may be destroyed by a handler;
//  - a throwing handler stops the call and the exception reaches the caller.
//
// Main thread only. Snapshots are copy-on-write: an invoke with nobody
// adding or removing copies nothing, and an empty event costs one branch.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::compat {

struct EventToken {
    std::uint64_t id = 0;   // 0 never names a handler

    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {
template <auto Member>
inline constexpr char member_key_tag = 0;
}

// A stable opaque key per member function (or free function), for removal
// by identity: member_key<&Jail::OnOpen>().
template <auto Member>
constexpr const void* member_key()
{
    return &detail::member_key_tag<Member>;
}

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken add(Handler handler) { return push(nullptr, nullptr, false, std::move(handler)); }

    // `owner` may be null (a free function); `member` must not be.
    EventToken add(const void* owner, const void* member, Handler handler)
    {
        return push(owner, member, member != nullptr, std::move(handler));
    }

    // Binds a member function of `object` and files it under
    // (object, member_key<Member>()), so remove<Member>(object) finds it.
    template <auto Member, class T>
    EventToken add(T* object)
    {
        return add(object, member_key<Member>(), [object](Args... args) { std::invoke(Member, object, args...); });
    }

    bool remove(EventToken token)
    {
        return remove_last_if([&](const Entry& e) { return token && e.id == token.id; });
    }

    bool remove(const void* owner, const void* member)
    {
        return remove_last_if([&](const Entry& e) { return e.has_identity && e.owner == owner && e.member == member; });
    }

    template <auto Member, class T>
    bool remove(T* object)
    {
        return remove(object, member_key<Member>());
    }

    bool contains(const void* owner, const void* member) const
    {
        if (!entries_)
            return false;
        for (const EntryPtr& e : *entries_)
            if (e->has_identity && e->owner == owner && e->member == member)
                return true;
        return false;
    }

    void remove_all() { entries_.reset(); }

    std::size_t size() const { return entries_ ? entries_->size() : 0; }
    bool empty() const { return size() == 0; }

    void invoke(Args... args) const
    {
        if (!entries_ || entries_->empty())
            return;
        // Holding the list keeps it unchanged: any mutation during the call
        // sees the extra owner and edits a copy instead.
        const std::shared_ptr<List> snapshot = entries_;
        for (const EntryPtr& e : *snapshot)
            e->handler(args...);
    }

    void operator()(Args... args) const { invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        const void* member;
        bool has_identity;
        Handler handler;
    };
    using EntryPtr = std::shared_ptr<const Entry>;
    using List = std::vector<EntryPtr>;

    List& writable()
    {
        if (!entries_)
            entries_ = std::make_shared<List>();
        else if (entries_.use_count() > 1)
            entries_ = std::make_shared<List>(*entries_);
        return *entries_;
    }

    EventToken push(const void* owner, const void* member, bool has_identity, Handler handler)
    {
        if (!handler)
            return {};
        const std::uint64_t id = next_id_++;
        writable().push_back(std::make_shared<const Entry>(Entry{id, owner, member, has_identity, std::move(handler)}));
        return EventToken{id};
    }

    template <class Match>
    bool remove_last_if(Match match)
    {
        if (!entries_)
            return false;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if (match(*(*entries_)[i])) {
                List& list = writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<List> entries_;
    std::uint64_t next_id_ = 1;
};

} // namespace engine::compat
