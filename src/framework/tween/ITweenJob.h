#pragma once

namespace Kavendro::Util {

/// The value side of a tween: knows one target and writes the value that
/// belongs to a ratio. Ratios outside 0..1 extrapolate.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;
    /// True once the target is gone; the tween then ends without writing.
    [[nodiscard]] virtual bool IsInvalid() const = 0;
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

}  // namespace Kavendro::Util
