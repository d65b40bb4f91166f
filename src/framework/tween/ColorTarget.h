#pragma once
// Whatever carries a tintable colour: a material's main colour, a sprite
// renderer or a UI graphic. The engine's graphics, sprite renderers and
// materials (and any type with the same calls) convert to a target as they
// are, so a colour tween takes them directly; anything else is reached
// through the three calls of the function form.

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Handle.h"
#include "engine/math/Color.h"

namespace Kavendro::Util {

class ColorTarget {
public:
    ColorTarget() = default;
    ColorTarget(std::function<bool()> alive, std::function<engine::Color()> read,
                std::function<void(engine::Color)> write)
        : alive_(std::move(alive)), read_(std::move(read)), write_(std::move(write))
    {
    }
    /// A graphic or sprite renderer (see Of); implicit, so tweens take one as it is.
    template <class T>
        requires requires(T& t, engine::Color c) {
            { t.color() } -> std::convertible_to<engine::Color>;
            t.set_color(c);
        }
    ColorTarget(const engine::Handle<T>& h) : ColorTarget(Of(h))
    {
    }
    /// A material (see Of); implicit as well.
    template <class M>
        requires requires(M& m, engine::Color c) {
            { m.main_color() } -> std::convertible_to<engine::Color>;
            m.set_main_color(c);
        }
    ColorTarget(const std::shared_ptr<M>& material) : ColorTarget(Of(material))
    {
    }

    /// A component with color() and set_color(Color): sprite renderers, graphics.
    template <class T>
        requires requires(T& t, engine::Color c) {
            { t.color() } -> std::convertible_to<engine::Color>;
            t.set_color(c);
        }
    static ColorTarget Of(const engine::Handle<T>& h)
    {
        if (!h) {
            return {};
        }
        return {[h] { return static_cast<bool>(h); }, [h] { return engine::Color(h->color()); },
                [h](engine::Color c) { h->set_color(c); }};
    }

    /// A shared asset with main_color() and set_main_color(Color): materials.
    template <class M>
        requires requires(M& m, engine::Color c) {
            { m.main_color() } -> std::convertible_to<engine::Color>;
            m.set_main_color(c);
        }
    static ColorTarget Of(const std::shared_ptr<M>& material)
    {
        if (!material) {
            return {};
        }
        std::weak_ptr<M> weak = material;
        return {[weak] { return !weak.expired(); }, [weak] { return engine::Color(weak.lock()->main_color()); },
                [weak](engine::Color c) {
                    if (auto m = weak.lock()) {
                        m->set_main_color(c);
                    }
                }};
    }

    [[nodiscard]] bool Alive() const { return alive_ && alive_(); }
    [[nodiscard]] engine::Color Read() const { return read_(); }
    void Write(engine::Color c) const { write_(c); }

private:
    std::function<bool()> alive_;
    std::function<engine::Color()> read_;
    std::function<void(engine::Color)> write_;
};

}  // namespace Kavendro::Util
