#pragma once
// The prison's interstitial announcement: always the OK button alone, a
// title and icon object that move on by one at every showing (the first
// showing of a run shows the second title), and the picture of the stage
// current when the view was made. The view lives for the run, so that
// picture does not follow later stage changes.

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/ads/DISWPSampleView.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI {

class DISWPPrisonView : public DISWPSampleView {
public:
    static constexpr const char* TITLE_1 = "TIME FOR\nLUNCH!";
    static constexpr const char* TITLE_2 = "LET'S TAKE A\nSHORT BREAK";
    static constexpr const char* TITLE_3 = "LET'S CATCH\nTHE ESCAPED PRISONER";
    static constexpr const char* TITLE_4 = "TIME TO SCOUT!";
    static constexpr const char* TITLE_5 = "LET'S TIME TO\nSTRETCH";

    void visit_refs(engine::RefVisitor& v) override;

    [[nodiscard]] int InfoIndex() const noexcept { return _infoIndex; }

    // From the template: one icon object per title, the stage picture and
    // one sprite per stage (index stage - 1).
    std::vector<engine::Handle<engine::GameObject>> _goIcons;
    engine::Handle<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;
    /// Filled with the five titles at PostInit when empty.
    std::vector<std::string> _strTitles;

protected:
    void RefreshButtons() override;
    void PostInit() override;
    void PostShow() override;

private:
    /// Every icon object off; the current stage's picture, or the picture
    /// kept with a warning when the stage has no sprite.
    void ResetIcon();
    void NextIcon();
    void SetIconActive(int index, bool active);

    int _infoIndex = -1;
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI
