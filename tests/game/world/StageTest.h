#pragma once
// A fresh runtime with the shipped assets and templates registered (curves,
// icons, hooks) and two empty scenes, for the stage world's small pieces.
// No start-up runs: tests call the pieces directly.

#include <gtest/gtest.h>

#include <string>

#include "Content.h"
#include "engine/Engine.h"
#include "support/RuntimeFixture.h"

namespace stagetest {

class StageTest : public testsupport::RuntimeTest {
protected:
    StageTest()
    {
        config.register_content = [](engine::Resources& resources) { content::register_all(resources); };
        config.scenes = {{"First", [] {}}, {"Second", [] {}}};
    }

    void SetUp() override { rt(); }

    /// A new object at the scene root.
    engine::Handle<engine::GameObject> Make(const std::string& name) { return rt().create_object(name); }

    [[nodiscard]] int CountLines(engine::LogType type, const std::string& fragment)
    {
        int count = 0;
        for (const auto& line : rt().log().lines()) {
            if (line.type == type && line.text.find(fragment) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
};

}  // namespace stagetest
