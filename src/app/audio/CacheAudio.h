#pragma once
// The audio manager's clip cache, by resource path. Once it holds
// autoClearCondition - 1 clips, caching another first trims it to
// autoClearTargetCount - 1: the least-started idle clips go first, and a clip
// a source still plays is never dropped, even when that leaves more than the
// target. A trim only forgets clips; ClearAll also unloads their sample data.

#include <memory>
#include <string>

#include "app/audio/ClipInfo.h"
#include "engine/compat/OrderedMap.h"

namespace Kavendro::Core::Audio {

class CacheAudio {
public:
    static constexpr int MIN_AUTO_CLEAR_CONDITION = 16;
    static constexpr int MIN_AUTO_CLEAR_TARGET_COUNT = 8;

    /// The thresholds are raised to at least 16 and 8.
    CacheAudio(int autoClearCondition = 64, int autoClearTargetCount = 32);

    /// Loads the clip at `resourcePath` unless cached (and its sample data
    /// with `preloadData`); true when it is in the cache afterwards.
    bool Cache(const std::string& resourcePath, bool preloadData);
    /// The cached record, caching it first; none (after a warning) when the path has no clip.
    [[nodiscard]] std::shared_ptr<ClipInfo> GetClipInfo(const std::string& resourcePath);
    /// Trims to `targetRemaingCount` records (see the class comment).
    void ClearAudio_BasedOnPriority(int targetRemaingCount);
    /// Unloads every clip's sample data and empties the cache.
    void ClearAll();

    [[nodiscard]] int Count() const { return static_cast<int>(_dict.size()); }
    [[nodiscard]] bool Contains(const std::string& resourcePath) const { return _dict.contains(resourcePath); }
    [[nodiscard]] std::shared_ptr<const ClipInfo> Find(const std::string& resourcePath) const;
    [[nodiscard]] int AutoClearCondition() const { return _autoClearCondition; }
    [[nodiscard]] int AutoClearTargetCount() const { return _autoClearTargetCount; }

private:
    engine::compat::OrderedMap<std::string, std::shared_ptr<ClipInfo>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}  // namespace Kavendro::Core::Audio
