/*
 * Loads clips on first use, keeps one record per resource path and trims the cache before it grows
 * past its limit. GetClipInfo goes through Cache, and Cache trims before it inserts, so a clip
 * just asked for cannot fall to its own trim. The ranking rests on each record's start count and
 * on its chain of sources.
 */
#include "app/audio/CacheAudio.h"

#include <algorithm>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Core::Audio {

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, MIN_AUTO_CLEAR_CONDITION)),
      _autoClearTargetCount(std::max(autoClearTargetCount, MIN_AUTO_CLEAR_TARGET_COUNT))
{
}

bool CacheAudio::Cache(const std::string& resourcePath, bool preloadData)
{
    if (auto it = _dict.find(resourcePath); it != _dict.end() && it->second) {
        if (preloadData && it->second->Clip()) {
            it->second->Clip()->load_audio_data();
        }
        return true;
    }
    std::shared_ptr<engine::AudioClip> clip = engine::resources().load<engine::AudioClip>(resourcePath);
    if (!clip) {
        engine::log(engine::LogType::Warning, "[CacheAudio - OnPreloadAudio] Clip(" + resourcePath + ") is null !");
        return false;
    }
    if (preloadData) {
        clip->load_audio_data();
    }
    // With the defaults 64 and 32, the trim runs at 63 records and leaves 31 if enough are idle,
    // so the insert below makes 32.
    if (Count() >= _autoClearCondition - 1) {
        ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    }
    _dict.insert_or_assign(resourcePath, std::make_shared<ClipInfo>(resourcePath, std::move(clip)));
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& resourcePath)
{
    if (!Cache(resourcePath, false)) {
        engine::log(engine::LogType::Warning, "[CacheAudio - GetClipInfo] Clip(" + resourcePath + ") is null !");
        return nullptr;
    }
    return _dict.at(resourcePath);
}

std::shared_ptr<const ClipInfo> CacheAudio::Find(const std::string& resourcePath) const
{
    const auto it = _dict.find(resourcePath);
    return it != _dict.end() ? it->second : nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount)
{
    if (Count() <= targetRemaingCount) {
        return;
    }
    struct Ranked {
        std::shared_ptr<ClipInfo> info;
        bool playing;
    };
    std::vector<Ranked> sorted;
    sorted.reserve(_dict.size());
    for (const auto& [path, info] : _dict) {
        // Asked once per record before sorting, because the call prunes the chain and the
        // comparison needs an answer that stays fixed.
        sorted.push_back({info, info && info->HasValidChain()});
    }
    // Playing first, then the most started; ties keep the cache's order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ranked& a, const Ranked& b) {
        if (a.playing != b.playing) {
            return a.playing;
        }
        const unsigned int pa = a.info ? a.info->Priority() : 0;
        const unsigned int pb = b.info ? b.info->Priority() : 0;
        return pa > pb;
    });
    // Walks from the idle, least started end; the first playing record ends the walk, since only
    // playing ones lie before it. With target 2, a playing clip and idle ones started 5, 2 and 0
    // times, the last two go.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        if (!it->info) {
            continue;
        }
        if (it->playing || Count() <= targetRemaingCount) {
            break;
        }
        _dict.erase(it->info->Path());
    }
}

void CacheAudio::ClearAll()
{
    for (auto& [path, info] : _dict) {
        // Clearing the record itself means that anyone still holding it loses the clip as well,
        // unlike after a trim.
        if (info) {
            info->Clear();
        }
    }
    _dict.clear();
}

}  // namespace Kavendro::Core::Audio
