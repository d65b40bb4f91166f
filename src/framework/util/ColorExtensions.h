/*
 * Offers three kinds of static colour helper. The channel setters are templates that hand a small
 * lambda to Write or WriteMain, which read the current colour, let the lambda change one channel
 * and store the whole colour back. The arithmetic functions are only declared here; they take
 * colours by value and return a new result, so their arguments stay as they were. The text
 * wrappers pass their string through. No state is kept between calls.
 */
#pragma once
// Colour helpers: channels of UI graphics, colour arithmetic on float and
// byte colours, and rich-text colour wrappers. The wrappers return the text
// unchanged on purpose: colour markup stays out of the game's log lines.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Kavendro::Util {

class ColorExtensions {
public:
    // Deleted because every member is static; the class serves as a named scope and is never
    // instantiated.
    ColorExtensions() = delete;

    // Factor for the two GetAverage overloads. The nearest float lies slightly above one third, so
    // a byte sum divisible by three does not fall one short when truncated: 765 still gives 255.
    static constexpr float Div3 = 1.0f / 3.0f;

    // A graphic or sprite renderer (anything with color() and set_color(Color)),
    // or a material's main colour; an absent or destroyed one is skipped.
    template <class Graphic>
    static void SetAlpha(const engine::Handle<Graphic>& image, float alpha)
    {
        // The lambda runs before Write returns. The value is not limited here: an alpha of 1.5 is
        // handed to set_color as 1.5.
        Write(image, [alpha](engine::Color& c) { c.a = alpha; });
    }
    template <class Graphic>
    static void SetRed(const engine::Handle<Graphic>& image, float value)
    {
        // Replaces red only: (0.2, 0.4, 0.6, 1) with 0.9 is stored as (0.9, 0.4, 0.6, 1).
        Write(image, [value](engine::Color& c) { c.r = value; });
    }
    template <class Graphic>
    static void SetGreen(const engine::Handle<Graphic>& image, float value)
    {
        // Each setter is a full read and write of the colour, so changing green and blue through
        // two calls stores the colour twice, the first time with the old blue.
        Write(image, [value](engine::Color& c) { c.g = value; });
    }
    template <class Graphic>
    static void SetBlue(const engine::Handle<Graphic>& image, float value)
    {
        // The other three channels are written back with the values just read, not with defaults.
        Write(image, [value](engine::Color& c) { c.b = value; });
    }
    // Overloads are told apart by the wrapper type, Handle or shared_ptr. Template deduction does
    // not apply conversions, so a raw pointer or a bare nullptr matches neither and fails to
    // compile.
    template <class M>
    static void SetAlpha(const std::shared_ptr<M>& material, float alpha)
    {
        // Changes the material object itself, so every holder of the same shared_ptr sees the new
        // alpha.
        WriteMain(material, [alpha](engine::Color& c) { c.a = alpha; });
    }
    template <class M>
    static void SetRed(const std::shared_ptr<M>& material, float value)
    {
        // Needs main_color() and set_main_color() on M; a type lacking them fails to compile only
        // when the setter is used with it.
        WriteMain(material, [value](engine::Color& c) { c.r = value; });
    }
    template <class M>
    static void SetGreen(const std::shared_ptr<M>& material, float value)
    {
        // As with the graphic setters, the value goes through without a range check.
        WriteMain(material, [value](engine::Color& c) { c.g = value; });
    }
    template <class M>
    static void SetBlue(const std::shared_ptr<M>& material, float value)
    {
        // Blue is replaced in the copy that WriteMain read, so red, green and alpha survive.
        WriteMain(material, [value](engine::Color& c) { c.b = value; });
    }

    // Inverts red, green and blue and keeps alpha. A channel above 1 turns negative: 1.5 gives
    // -0.5.
    [[nodiscard]] static engine::Color Complementary(engine::Color c);
    // Exactly reversible: 200 becomes 55, and a second call gives 200 again.
    [[nodiscard]] static engine::Color32 Complementary(engine::Color32 c);
    // The three colours count equally and alpha is left out: (0.9, 0.6, 0.3) gives about 0.6 at
    // any alpha.
    [[nodiscard]] static float GetAverage(engine::Color c);
    // Drops the fraction: (10, 20, 31) sums to 61 and gives 20, not 20.33.
    [[nodiscard]] static std::uint8_t GetAverage(engine::Color32 c);
    // Halfway between the largest and smallest colour channel, so the middle one has no influence:
    // (1, 0.5, 0) and (1, 0.1, 0) both give 0.5.
    [[nodiscard]] static float GetLightness(engine::Color c);
    // Works in whole numbers throughout: extremes of 200 and 51 give 125.
    [[nodiscard]] static std::uint8_t GetLightness(engine::Color32 c);
    // A weighted sum led by green at 0.72, with red at 0.21 and blue at 0.07; pure green gives
    // 0.72 and pure blue 0.07.
    [[nodiscard]] static float GetLuminosity(engine::Color c);
    // Same weights on bytes, fraction dropped: (0, 255, 0) gives 183.6, returned as 183.
    [[nodiscard]] static std::uint8_t GetLuminosity(engine::Color32 c);
    // Weights 0.2125, 0.7154 and 0.0721, close to GetLuminosity but not interchangeable where
    // exact values are compared.
    [[nodiscard]] static float GetLuminosity_BT709(engine::Color c);
    // For (0, 255, 0) the sum is 182.43, so 182 where GetLuminosity gives 183.
    [[nodiscard]] static std::uint8_t GetLuminosity_BT709(engine::Color32 c);
    // The one set here in which red weighs most, at 0.5 against 0.419 for green and 0.081 for
    // blue, so pure red comes out brighter than pure green.
    [[nodiscard]] static float GetLuminosity_RMY(engine::Color c);
    [[nodiscard]] static std::uint8_t GetLuminosity_RMY(engine::Color32 c);
    // Weights 0.299, 0.587 and 0.114: red and blue count for more than in GetLuminosity, green for
    // less.
    [[nodiscard]] static float GetLuminosity_Y(engine::Color c);
    // (255, 0, 0) gives 76.245, returned as 76.
    [[nodiscard]] static std::uint8_t GetLuminosity_Y(engine::Color32 c);

    // The flag lets alpha compete as a fourth channel: (0.8, 0.6, 0.4) with alpha 0.2 gives 0.4
    // without it and 0.2 with it.
    [[nodiscard]] static float MinChannel(engine::Color c, bool withAlpha);
    [[nodiscard]] static std::uint8_t MinChannel(engine::Color32 c, bool withAlpha);
    // An opaque colour within 0..1 gives 1 whenever the flag is set, because its alpha is already
    // the largest possible value.
    [[nodiscard]] static float MaxChannel(engine::Color c, bool withAlpha);
    [[nodiscard]] static std::uint8_t MaxChannel(engine::Color32 c, bool withAlpha);
    /// Channel by channel; without the alpha switch the alpha is 1 (255).
    [[nodiscard]] static engine::Color Min(engine::Color a, engine::Color b, bool withAlpha);
    // The result may mix both inputs: (200, 10, 90) and (100, 50, 90) give (100, 10, 90).
    [[nodiscard]] static engine::Color32 Min(engine::Color32 a, engine::Color32 b, bool withAlpha);
    // With the flag off the result is opaque even if both inputs are fully transparent.
    [[nodiscard]] static engine::Color Max(engine::Color a, engine::Color b, bool withAlpha);
    [[nodiscard]] static engine::Color32 Max(engine::Color32 a, engine::Color32 b, bool withAlpha);
    /// Without the alpha switch the alpha is left as it was.
    [[nodiscard]] static engine::Color Clamp(engine::Color c, engine::Color min, engine::Color max, bool withAlpha);
    // The caller must pass min no greater than max in each channel; the bounds are neither checked
    // nor swapped.
    [[nodiscard]] static engine::Color32 Clamp(engine::Color32 c, engine::Color32 min, engine::Color32 max,
                                               bool withAlpha);
    // (1.4, -0.2, 0.5) with alpha 1.3 becomes (1, 0, 0.5); the alpha stays 1.3 without the flag
    // and becomes 1 with it.
    [[nodiscard]] static engine::Color Clamp01(engine::Color c, bool withAlpha);

    // The colour parameter is unnamed because it is not read; it only lets callers state the
    // colour they mean.
    [[nodiscard]] static std::string WithColor(std::string s, engine::Color) { return s; }
    // In these wrappers the parameter is a copy owned by the function and is moved out on return,
    // so a temporary string passes through without its characters being copied, and a caller's
    // named string is left untouched.
    [[nodiscard]] static std::string MediumVioletRed(std::string s) { return s; }
    [[nodiscard]] static std::string DeepPink(std::string s) { return s; }
    [[nodiscard]] static std::string PaleVioletRed(std::string s) { return s; }
    [[nodiscard]] static std::string HotPink(std::string s) { return s; }
    [[nodiscard]] static std::string LightPink(std::string s) { return s; }
    [[nodiscard]] static std::string Pink(std::string s) { return s; }
    [[nodiscard]] static std::string DarkRed(std::string s) { return s; }
    [[nodiscard]] static std::string Red(std::string s) { return s; }
    [[nodiscard]] static std::string Firebrick(std::string s) { return s; }
    [[nodiscard]] static std::string Crimson(std::string s) { return s; }
    [[nodiscard]] static std::string IndianRed(std::string s) { return s; }
    [[nodiscard]] static std::string LightCoral(std::string s) { return s; }
    [[nodiscard]] static std::string Salmon(std::string s) { return s; }
    [[nodiscard]] static std::string DarkSalmon(std::string s) { return s; }
    [[nodiscard]] static std::string LightSalmon(std::string s) { return s; }
    [[nodiscard]] static std::string OrangeRed(std::string s) { return s; }
    [[nodiscard]] static std::string Tomato(std::string s) { return s; }
    [[nodiscard]] static std::string DarkOrange(std::string s) { return s; }
    [[nodiscard]] static std::string Coral(std::string s) { return s; }
    [[nodiscard]] static std::string Orange(std::string s) { return s; }
    [[nodiscard]] static std::string DarkKhaki(std::string s) { return s; }
    [[nodiscard]] static std::string Gold(std::string s) { return s; }
    [[nodiscard]] static std::string Khaki(std::string s) { return s; }
    [[nodiscard]] static std::string PeachPuff(std::string s) { return s; }
    [[nodiscard]] static std::string Yellow(std::string s) { return s; }
    [[nodiscard]] static std::string PaleGoldenrod(std::string s) { return s; }
    [[nodiscard]] static std::string Moccasian(std::string s) { return s; }
    [[nodiscard]] static std::string PapyaWhip(std::string s) { return s; }
    [[nodiscard]] static std::string LemonChiffon(std::string s) { return s; }
    [[nodiscard]] static std::string LightYellow(std::string s) { return s; }
    [[nodiscard]] static std::string Maroon(std::string s) { return s; }
    [[nodiscard]] static std::string Brown(std::string s) { return s; }
    [[nodiscard]] static std::string SaddleBrown(std::string s) { return s; }
    [[nodiscard]] static std::string Sienna(std::string s) { return s; }
    [[nodiscard]] static std::string Chocolate(std::string s) { return s; }
    [[nodiscard]] static std::string DarkGoldenrod(std::string s) { return s; }
    [[nodiscard]] static std::string Peru(std::string s) { return s; }
    [[nodiscard]] static std::string RosyBrown(std::string s) { return s; }
    [[nodiscard]] static std::string Goldenrod(std::string s) { return s; }
    [[nodiscard]] static std::string SandyBrown(std::string s) { return s; }
    [[nodiscard]] static std::string Tan(std::string s) { return s; }
    [[nodiscard]] static std::string Burlywood(std::string s) { return s; }
    [[nodiscard]] static std::string Wheat(std::string s) { return s; }
    [[nodiscard]] static std::string NavajoWhite(std::string s) { return s; }
    [[nodiscard]] static std::string Bisque(std::string s) { return s; }
    [[nodiscard]] static std::string BlanchedAlmond(std::string s) { return s; }
    [[nodiscard]] static std::string Cornsilk(std::string s) { return s; }
    [[nodiscard]] static std::string DarkGreen(std::string s) { return s; }
    [[nodiscard]] static std::string Green(std::string s) { return s; }
    [[nodiscard]] static std::string DarkOliveGreen(std::string s) { return s; }
    [[nodiscard]] static std::string ForestGreen(std::string s) { return s; }
    [[nodiscard]] static std::string SeaGreen(std::string s) { return s; }
    [[nodiscard]] static std::string Olive(std::string s) { return s; }
    [[nodiscard]] static std::string OliveDrab(std::string s) { return s; }
    [[nodiscard]] static std::string MediumSeaGreen(std::string s) { return s; }
    [[nodiscard]] static std::string LimeGreen(std::string s) { return s; }
    [[nodiscard]] static std::string Lime(std::string s) { return s; }
    [[nodiscard]] static std::string SpringGreen(std::string s) { return s; }
    [[nodiscard]] static std::string MediumSpringGreen(std::string s) { return s; }
    [[nodiscard]] static std::string DarkSeaGreen(std::string s) { return s; }
    [[nodiscard]] static std::string MediumAquamarine(std::string s) { return s; }
    [[nodiscard]] static std::string YellowGreen(std::string s) { return s; }
    [[nodiscard]] static std::string LawnGreen(std::string s) { return s; }
    [[nodiscard]] static std::string Charteuse(std::string s) { return s; }
    [[nodiscard]] static std::string LightGreen(std::string s) { return s; }
    [[nodiscard]] static std::string GreenYellow(std::string s) { return s; }
    [[nodiscard]] static std::string PaleGreen(std::string s) { return s; }
    [[nodiscard]] static std::string Teal(std::string s) { return s; }
    [[nodiscard]] static std::string DarkCyan(std::string s) { return s; }
    [[nodiscard]] static std::string LightSeaGreen(std::string s) { return s; }
    [[nodiscard]] static std::string CadetBlue(std::string s) { return s; }
    [[nodiscard]] static std::string DarkTurquoise(std::string s) { return s; }
    [[nodiscard]] static std::string MediumTurquoise(std::string s) { return s; }
    [[nodiscard]] static std::string Turquoise(std::string s) { return s; }
    // Aqua and Cyan are two CSS names for one colour but separate members here, so a change to one
    // has to be repeated in the other.
    [[nodiscard]] static std::string Aqua(std::string s) { return s; }
    [[nodiscard]] static std::string Cyan(std::string s) { return s; }
    [[nodiscard]] static std::string Aquamarine(std::string s) { return s; }
    [[nodiscard]] static std::string PaleTurquoise(std::string s) { return s; }
    [[nodiscard]] static std::string LightCyan(std::string s) { return s; }
    [[nodiscard]] static std::string Navy(std::string s) { return s; }
    [[nodiscard]] static std::string DarkBlue(std::string s) { return s; }
    [[nodiscard]] static std::string MediumBlue(std::string s) { return s; }
    [[nodiscard]] static std::string Blue(std::string s) { return s; }
    [[nodiscard]] static std::string MidnightBlue(std::string s) { return s; }
    [[nodiscard]] static std::string RoyalBlue(std::string s) { return s; }
    [[nodiscard]] static std::string SteelBlue(std::string s) { return s; }
    [[nodiscard]] static std::string DodgerBlue(std::string s) { return s; }
    [[nodiscard]] static std::string DeepSkyBlue(std::string s) { return s; }
    [[nodiscard]] static std::string CornflowerBlue(std::string s) { return s; }
    [[nodiscard]] static std::string SkyBlue(std::string s) { return s; }
    [[nodiscard]] static std::string LightSkyBlue(std::string s) { return s; }
    [[nodiscard]] static std::string LightSteelBlue(std::string s) { return s; }
    [[nodiscard]] static std::string LightBlue(std::string s) { return s; }
    [[nodiscard]] static std::string PowderBlue(std::string s) { return s; }
    [[nodiscard]] static std::string Indigo(std::string s) { return s; }
    [[nodiscard]] static std::string Purple(std::string s) { return s; }
    [[nodiscard]] static std::string DarkMagenta(std::string s) { return s; }
    [[nodiscard]] static std::string DarkViolet(std::string s) { return s; }
    [[nodiscard]] static std::string DarkSlateBlue(std::string s) { return s; }
    [[nodiscard]] static std::string BlueViolet(std::string s) { return s; }
    [[nodiscard]] static std::string DarkOrchid(std::string s) { return s; }
    // Fuchsia and Magenta are likewise two CSS names for a single colour.
    [[nodiscard]] static std::string Fuchsia(std::string s) { return s; }
    [[nodiscard]] static std::string Magenta(std::string s) { return s; }
    [[nodiscard]] static std::string SlateBlue(std::string s) { return s; }
    [[nodiscard]] static std::string MediumSlateBlue(std::string s) { return s; }
    [[nodiscard]] static std::string MediumOrchid(std::string s) { return s; }
    [[nodiscard]] static std::string MediumPurple(std::string s) { return s; }
    [[nodiscard]] static std::string Orchid(std::string s) { return s; }
    [[nodiscard]] static std::string Violet(std::string s) { return s; }
    [[nodiscard]] static std::string Plum(std::string s) { return s; }
    [[nodiscard]] static std::string Thistle(std::string s) { return s; }
    [[nodiscard]] static std::string Lavender(std::string s) { return s; }
    [[nodiscard]] static std::string MistyRose(std::string s) { return s; }
    [[nodiscard]] static std::string AntiqueWhite(std::string s) { return s; }
    [[nodiscard]] static std::string Linen(std::string s) { return s; }
    [[nodiscard]] static std::string Beige(std::string s) { return s; }
    [[nodiscard]] static std::string WhiteSmoke(std::string s) { return s; }
    [[nodiscard]] static std::string LavenderBlush(std::string s) { return s; }
    [[nodiscard]] static std::string OldLace(std::string s) { return s; }
    [[nodiscard]] static std::string AliceBlue(std::string s) { return s; }
    [[nodiscard]] static std::string Seashell(std::string s) { return s; }
    [[nodiscard]] static std::string GhostWhite(std::string s) { return s; }
    [[nodiscard]] static std::string Honeydew(std::string s) { return s; }
    [[nodiscard]] static std::string FloralWhite(std::string s) { return s; }
    [[nodiscard]] static std::string Azure(std::string s) { return s; }
    [[nodiscard]] static std::string MintCream(std::string s) { return s; }
    [[nodiscard]] static std::string Snow(std::string s) { return s; }
    [[nodiscard]] static std::string Ivory(std::string s) { return s; }
    [[nodiscard]] static std::string White(std::string s) { return s; }
    [[nodiscard]] static std::string Black(std::string s) { return s; }
    [[nodiscard]] static std::string DarkSlateGray(std::string s) { return s; }
    [[nodiscard]] static std::string DimGray(std::string s) { return s; }
    [[nodiscard]] static std::string SlateGray(std::string s) { return s; }
    [[nodiscard]] static std::string Gray(std::string s) { return s; }
    [[nodiscard]] static std::string LightSlateGray(std::string s) { return s; }
    [[nodiscard]] static std::string DarkGray(std::string s) { return s; }
    [[nodiscard]] static std::string Silver(std::string s) { return s; }
    [[nodiscard]] static std::string LightGray(std::string s) { return s; }
    // Wrappers can be nested in any order, since each returns a plain string: Red(Gainsboro("x"))
    // is "x".
    [[nodiscard]] static std::string Gainsboro(std::string s) { return s; }

private:
    // The change is called once, in place, and is not stored, so a lambda passed here may also
    // capture locals by reference.
    template <class Graphic, class F>
    static void Write(const engine::Handle<Graphic>& image, F&& change)
    {
        // The handle is resolved once, so the null test and both calls below use the same pointer.
        Graphic* graphic = image.get();
        if (graphic == nullptr) {
            return;
        }
        // Works on a local copy; the graphic receives the new colour only through set_color, so
        // leaving out that last call would lose the change.
        engine::Color c = graphic->color();
        change(c);
        graphic->set_color(c);
    }
    // Counterpart of Write for shared materials, needed because the pointer type and the accessor
    // names differ.
    template <class M, class F>
    static void WriteMain(const std::shared_ptr<M>& material, F&& change)
    {
        // A null pointer is skipped silently: nothing is logged, and the caller is not told that
        // no colour was written.
        if (material == nullptr) {
            return;
        }
        // Read just before the change, so the untouched channels are current when the whole colour
        // is stored.
        engine::Color c = material->main_color();
        change(c);
        material->set_main_color(c);
    }
};

}  // namespace Kavendro::Util
