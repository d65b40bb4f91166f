#pragma once
// Sheets built in a test: a header naming the columns, then one row per
// object. Each test gets a fresh runtime, so the side indexes start empty.
// Header only, for test programs that link the data library.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "support/RuntimeFixture.h"

namespace sheettest {

/// "[{header}, row, row]" with the header's columns taken from `header`.
inline std::string Sheet(const std::string& header, std::initializer_list<std::string> rows)
{
    std::string text = "[" + header;
    for (const std::string& row : rows) {
        text += "," + row;
    }
    return text + "]";
}

class SheetTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    /// Loads the current-stage records; `stage` becomes the current stage.
    void PlayStage(int stage, int level = 1)
    {
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(stage);
        Zuzeze::Data::UserStageData::LoadDatas();
        Zuzeze::Data::UserStageData::Level(level);
    }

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

}  // namespace sheettest
