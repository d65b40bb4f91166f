#pragma once
// A capacity-bounded pool of reusable items with a stack of idle items: the
// item returned last is handed out first. The pool and the item both hear
// every generate, get, return and terminate. Main thread only; hooks must not
// change the pool that calls them.
//
// Pools are made by Create only. A constructor cannot reach the overrides of
// a class derived from it, so creation finishes after the whole pool is
// built: Create sets the capacity through Resize and makes the first idle
// items, and every override of Resize and of the hooks hears them, whichever
// constructor the pool's class used.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Log.h"
#include "framework/pool/IPoolBase.h"
#include "framework/pool/IPoolObject.h"
#include "framework/pool/PoolItemTraits.h"

namespace Kavendro::Util {

template <class T>
class PoolBase : public IPoolBase {
public:
    using Traits = PoolItemTraits<T>;
    using Object = typename Traits::Object;
    using Generator = std::function<T(const T&)>;
    using Terminator = std::function<void(const T&)>;

    static constexpr std::int32_t Limit = 2147483591;

    /// The proof that a pool is being made by Create: only PoolBase can make
    /// one, so every pool constructor, a derived one's included, takes it first.
    class Creation {
        Creation() = default;
        friend class PoolBase;
    };

    /// Makes a pool of class P (PoolBase or a class derived from it) with P's
    /// constructor from the Creation proof and `args`, then runs creation:
    /// Resize to the capacity given to the constructor and Prepare of that many
    /// idle items, both through their virtual slots. Throws
    /// std::invalid_argument for no generator or terminator and
    /// std::out_of_range for a negative capacity.
    template <class P = PoolBase, class... Args>
    [[nodiscard]] static std::unique_ptr<P> Create(Args&&... args)
    {
        static_assert(std::is_base_of_v<PoolBase, P>, "Create makes pools");
        std::unique_ptr<P> pool(new P(Creation{}, std::forward<Args>(args)...));
        static_cast<PoolBase&>(*pool).Fill();
        return pool;
    }

    /// `capacity` is kept for Create, which makes that many idle items once
    /// the whole pool is built.
    PoolBase(Creation, T origin, Generator generator, Terminator terminator, std::int32_t capacity)
        : Origin(std::move(origin)), generator_(std::move(generator)), terminator_(std::move(terminator)),
          creation_capacity_(capacity)
    {
        if (!generator_) {
            throw std::invalid_argument("PoolBase : generator is null");
        }
        if (!terminator_) {
            throw std::invalid_argument("PoolBase : terminator is null");
        }
    }
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    ~PoolBase() override = default;

    const T Origin;

    [[nodiscard]] std::int32_t Capacity() const { return capacity_; }
    [[nodiscard]] std::int32_t Count() const { return ActiveCount() + InactiveCount(); }
    [[nodiscard]] std::int32_t ActiveCount() const { return static_cast<std::int32_t>(actives_.size()); }
    [[nodiscard]] std::int32_t InactiveCount() const { return static_cast<std::int32_t>(inactives_.size()); }
    [[nodiscard]] std::int32_t AvailableCount() const { return capacity_ - ActiveCount(); }
    [[nodiscard]] std::int32_t EmptyCount() const { return capacity_ - Count(); }

    /// An idle item, else a new one while the capacity allows (raised by one
    /// first when increaseCapacity); none (a null item) otherwise.
    T Get(bool increaseCapacity = false)
    {
        if (!inactives_.empty()) {
            T item = std::move(inactives_.back());
            inactives_.pop_back();
            AddActive(item);
            GetEvent(item);
            return item;
        }
        if (increaseCapacity && EmptyCount() < 1) {
            Resize(capacity_ + 1, false);
        }
        if (EmptyCount() <= 0) {
            return T{};
        }
        T item{};
        if (!TryGenerate(item)) {
            return T{};
        }
        AddActive(item);
        GetEvent(item);
        return item;
    }

    /// Ignores a null item and one that is not out.
    void Return(const T& item)
    {
        if (Traits::IsNull(item) || !RemoveActive(item)) {
            return;
        }
        ReturnEvent(item);
        inactives_.push_back(item);
    }

    void ReturnAll()
    {
        for (const T& item : actives_) {
            ReturnEvent(item);
        }
        inactives_.insert(inactives_.end(), actives_.begin(), actives_.end());
        actives_.clear();
        active_index_.clear();
    }

    /// Ends one item for good; the capacity stays, so a later Get may replace it.
    void Terminate(const T& item)
    {
        if (Traits::IsNull(item)) {
            return;
        }
        if (RemoveActive(item)) {
            ReturnEvent(item);
        } else {
            const auto key = Traits::KeyOf(item);
            auto it = std::find_if(inactives_.begin(), inactives_.end(),
                                   [key](const T& idle) { return Traits::KeyOf(idle) == key; });
            if (it == inactives_.end()) {
                return;
            }
            inactives_.erase(it);
        }
        TerminateEvent(item);
    }

    /// Ends every item; the capacity stays.
    virtual void Clear(bool trimExcess)
    {
        std::vector<T> actives = std::move(actives_);
        actives_.clear();
        active_index_.clear();
        for (const T& item : actives) {
            ReturnEvent(item);
            TerminateEvent(item);
        }
        std::vector<T> inactives = std::move(inactives_);
        inactives_.clear();
        for (const T& item : inactives) {
            TerminateEvent(item);
        }
        if (trimExcess) {
            TrimExcess();
        }
    }

    virtual void Resize(std::int32_t capacity, bool trimExcess)
    {
        if (capacity < 0) {
            throw std::out_of_range("capacity");
        }
        if (capacity == capacity_) {
            return;
        }
        if (capacity > Limit) {
            engine::log(engine::LogType::Log,
                        engine::compat::format("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit",
                                               capacity, Limit));
            return;
        }
        if (capacity < ActiveCount()) {
            return;
        }
        const bool growth = capacity > capacity_;
        capacity_ = capacity;
        if (growth) {
            return;
        }
        const std::int32_t surplus = Count() - capacity_;
        if (surplus > 0) {
            const std::size_t cut = surplus >= InactiveCount() ? 0 : inactives_.size() - static_cast<std::size_t>(surplus);
            std::vector<T> removed(inactives_.begin() + static_cast<std::ptrdiff_t>(cut), inactives_.end());
            inactives_.erase(inactives_.begin() + static_cast<std::ptrdiff_t>(cut), inactives_.end());
            for (const T& item : removed) {
                TerminateEvent(item);
            }
        }
        if (trimExcess) {
            TrimExcess();
        }
    }

    /// Makes `count` idle items at once, or nothing when they do not all fit.
    void Prepare(std::int32_t count, bool increaseCapacity)
    {
        if (count <= 0) {
            return;
        }
        if (increaseCapacity && EmptyCount() < count) {
            Resize(capacity_ + count, false);
        }
        if (EmptyCount() < count) {
            return;
        }
        const std::size_t needed = inactives_.size() + static_cast<std::size_t>(count);
        if (inactives_.capacity() < needed) {
            inactives_.reserve(static_cast<std::size_t>(GetOptimalCapacity(static_cast<std::int64_t>(needed))));
        }
        for (std::int32_t attempt = 0; attempt < count; ++attempt) {
            T item{};
            if (!TryGenerate(item)) {
                continue;
            }
            ReturnEvent(item);
            inactives_.push_back(item);
        }
    }

    [[nodiscard]] bool Contains(const T& item) const
    {
        if (Traits::IsNull(item)) {
            return false;
        }
        const auto key = Traits::KeyOf(item);
        return active_index_.count(key) != 0 ||
               std::any_of(inactives_.begin(), inactives_.end(),
                           [key](const T& idle) { return Traits::KeyOf(idle) == key; });
    }

    /// Sorts the idle items; the next Get takes the one that sorts last.
    void SortInactives(const std::function<int(const T&, const T&)>& comparison)
    {
        std::stable_sort(inactives_.begin(), inactives_.end(),
                         [&comparison](const T& a, const T& b) { return comparison(a, b) < 0; });
    }

    /// Views of the live collections: the pool must not change while one is walked.
    [[nodiscard]] const std::vector<T>& GetActives() const { return actives_; }
    [[nodiscard]] const std::vector<T>& GetInactives() const { return inactives_; }
    [[nodiscard]] std::vector<T> CloneActives() const { return actives_; }
    [[nodiscard]] std::vector<T> CloneInactives() const { return inactives_; }

    [[nodiscard]] static std::int32_t GetOptimalCapacity(std::int64_t count)
    {
        if (count < 4) {
            return 4;
        }
        if (count >= Limit) {
            return Limit;
        }
        std::int64_t capacity = 4;
        while (capacity < count) {
            capacity *= 2;
        }
        return capacity > Limit ? Limit : static_cast<std::int32_t>(capacity);
    }

    // The untyped view, for items that give themselves back.
    [[nodiscard]] bool Contains(const IPoolObject* item) const override
    {
        const T* found = Find(item);
        return found != nullptr;
    }
    void Return(IPoolObject* item) override
    {
        if (const T* found = FindActive(item)) {
            const T copy = *found;
            Return(copy);
        }
    }
    void Terminate(IPoolObject* item) override
    {
        if (const T* found = Find(item)) {
            const T copy = *found;
            Terminate(copy);
        }
    }

protected:
    virtual void OnGenerate(const T&) {}
    virtual void OnGet(const T&) {}
    virtual void OnReturn(const T&) {}
    virtual void OnTerminate(const T&) {}

    void TrimExcess()
    {
        actives_.shrink_to_fit();
        std::vector<T> trimmed;
        trimmed.reserve(static_cast<std::size_t>(GetOptimalCapacity(InactiveCount())));
        trimmed.insert(trimmed.end(), inactives_.begin(), inactives_.end());
        inactives_ = std::move(trimmed);
    }

    [[nodiscard]] static bool IsTrueNull(const T& item) { return Traits::IsNull(item); }

private:
    void Fill()
    {
        Resize(creation_capacity_, false);
        Prepare(creation_capacity_, true);
    }

    static IPoolObject* AsPoolObject(const T& item)
    {
        if constexpr (std::is_polymorphic_v<Object>) {
            Object* object = Traits::Get(item);
            return object != nullptr ? dynamic_cast<IPoolObject*>(object) : nullptr;
        } else {
            return nullptr;
        }
    }

    static const Object* AsObject(const IPoolObject* item)
    {
        if constexpr (std::is_polymorphic_v<Object>) {
            return item != nullptr ? dynamic_cast<const Object*>(item) : nullptr;
        } else {
            return nullptr;
        }
    }

    static void LogCaught(std::string_view where)
    {
        engine::log_sink().log_exception(std::current_exception(), where);
    }

    void AddActive(const T& item)
    {
        active_index_[Traits::KeyOf(item)] = actives_.size();
        actives_.push_back(item);
    }

    bool RemoveActive(const T& item)
    {
        auto it = active_index_.find(Traits::KeyOf(item));
        if (it == active_index_.end()) {
            return false;
        }
        const std::size_t index = it->second;
        active_index_.erase(it);
        // The last active item fills the gap: removal stays constant-time, and
        // the order ReturnAll and Clear walk is still fixed by the calls made.
        if (index + 1 != actives_.size()) {
            actives_[index] = std::move(actives_.back());
            active_index_[Traits::KeyOf(actives_[index])] = index;
        }
        actives_.pop_back();
        return true;
    }

    const T* FindActive(const IPoolObject* item) const
    {
        const Object* object = AsObject(item);
        if (object == nullptr) {
            return nullptr;
        }
        auto it = active_index_.find(Traits::KeyOfObject(object));
        return it == active_index_.end() ? nullptr : &actives_[it->second];
    }

    const T* Find(const IPoolObject* item) const
    {
        if (const T* active = FindActive(item)) {
            return active;
        }
        const Object* object = AsObject(item);
        if (object == nullptr) {
            return nullptr;
        }
        const auto key = Traits::KeyOfObject(object);
        for (const T& idle : inactives_) {
            if (Traits::KeyOf(idle) == key) {
                return &idle;
            }
        }
        return nullptr;
    }

    bool TryGenerate(T& out)
    {
        T item{};
        try {
            item = generator_(Origin);
        } catch (...) {
            LogCaught("Kavendro.Util.PoolBase.TryGenerate");
            return false;
        }
        if (Traits::IsNull(item)) {
            return false;
        }
        try {
            IPoolObject* po = AsPoolObject(item);
            if (po != nullptr) {
                po->SetOwnPool(this);
            }
            OnGenerate(item);
            if (po != nullptr) {
                po->OnGenerate();
            }
        } catch (...) {
            LogCaught("Kavendro.Util.PoolBase.TryGenerate");
            TerminateEvent(item);
            return false;
        }
        out = std::move(item);
        return true;
    }

    void GetEvent(const T& item)
    {
        OnGet(item);
        if (IPoolObject* po = AsPoolObject(item)) {
            po->OnGet();
        }
    }

    void ReturnEvent(const T& item)
    {
        OnReturn(item);
        if (IPoolObject* po = AsPoolObject(item)) {
            po->OnReturn();
        }
    }

    void TerminateEvent(const T& item)
    {
        try {
            OnTerminate(item);
        } catch (...) {
            LogCaught("Kavendro.Util.PoolBase.OnTerminate");
        }
        try {
            if (IPoolObject* po = AsPoolObject(item)) {
                po->OnTerminate();
            }
        } catch (...) {
            LogCaught("Kavendro.Util.PoolBase.OnTerminate");
        }
        if (IPoolObject* po = AsPoolObject(item)) {
            po->SetOwnPool(nullptr);
        }
        try {
            terminator_(item);
        } catch (...) {
            LogCaught("Kavendro.Util.PoolBase.Terminator");
        }
    }

    Generator generator_;
    Terminator terminator_;
    std::int32_t creation_capacity_ = 0;
    std::int32_t capacity_ = 0;
    std::vector<T> actives_;
    std::unordered_map<typename Traits::Key, std::size_t> active_index_;
    std::vector<T> inactives_;
};

}  // namespace Kavendro::Util
