#pragma once
// The shipped game with the shop unlocked (its stage record at the shop's
// level), a way to give the shop sheet other rows before the start, the
// shop's save as the file holds it, and a few reads of the shop screen.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FileSaveUtil.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/ui/UiGroup.h"
#include "game/ads/ShopManager.h"
#include "game/ads/ShopView.h"
#include "support/game/GameTest.h"

namespace shoptest {

/// One row of the shop sheet.
struct ShopRow {
    std::string name;
    int cost_type = 1;
    int order = 1;
    int max = 1;
    std::string groups = "99999";
};

class ShopTest : public testsupport::GameTest {
protected:
    /// The shop button opens at this level on stage 1.
    ShopTest() { user_level = 3; }

    /// Replaces the shop sheet of this test's content copy; before rt().
    void SetShopRows(const std::vector<ShopRow>& rows)
    {
        const std::filesystem::path sheet =
            std::filesystem::path(content_dir()) / "text" / "statics" / "ShopProductData_1.json";
        std::ofstream out(sheet, std::ios::trunc);
        out << "[\n  {\"id\": \"id\", \"cost_value\": \"cost_value\", \"cost_type\": \"cost_type\", \"order\": \"order\", "
               "\"max_purchase_count\": \"max_purchase_count\", \"product_title\": \"product_title\", \"product_desc\": "
               "\"product_desc\", \"product_thumbnail_path\": \"product_thumbnail_path\", \"stage_groups\": "
               "\"stage_groups\"}";
        int id = 0;
        for (const ShopRow& row : rows) {
            ++id;
            out << ",\n  {\"id\": \"" << id << "\", \"cost_value\": \"" << row.name << "\", \"cost_type\": \""
                << row.cost_type << "\", \"order\": \"" << row.order << "\", \"max_purchase_count\": \"" << row.max
                << "\", \"product_title\": \"Title " << row.name << "\", \"product_desc\": \"Title " << row.name
                << "\", \"product_thumbnail_path\": \"Shop/Thumbnail/" << row.name << "\", \"stage_groups\": \""
                << row.groups << "\"}";
        }
        out << "\n]\n";
    }

    /// Opens the shop and lets the frame's layout place its cards.
    void OpenShop()
    {
        Zuzeze::Shop::ShopManager::ShowView();
        run_frames(1);
    }

    /// The shop's save as its text; empty when there is none.
    [[nodiscard]] static std::string ShopSave()
    {
        return Kavendro::Core::FileSaveUtil::Load(Zuzeze::Shop::ShopManager::FILE_NAME, true, true);
    }
    static void PlantShopSave(const std::string& text)
    {
        Kavendro::Core::FileSaveUtil::Save(Zuzeze::Shop::ShopManager::FILE_NAME, text, true, true);
    }

    static void SetRemote(std::string_view key, const std::string& value)
    {
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::RemoteConfig>(key)->value = value;
    }

    [[nodiscard]] int CountLines(engine::LogType type, const std::string& fragment)
    {
        int count = 0;
        for (const auto& line : rt().log().lines()) {
            if (line.type == type && line.text.find(fragment) != std::string::npos) ++count;
        }
        return count;
    }

    [[nodiscard]] static Zuzeze::Shop::ShopManager::ProductPtr Product(Kavendro::Statics::EProductName name)
    {
        return Zuzeze::Shop::ShopManager::GetProduct(name);
    }
    [[nodiscard]] static Zuzeze::Shop::UI::ShopView* View() { return Zuzeze::Shop::ShopManager::View().get(); }
    /// The screen takes taps (its canvas group is interactable).
    [[nodiscard]] static bool Interactable() { return View() != nullptr && View()->IsInteractable(); }
    [[nodiscard]] static Zuzeze::Shop::UI::ShopProductView* Card(Kavendro::Statics::EProductName name)
    {
        Zuzeze::Shop::UI::ShopView* view = View();
        if (view == nullptr) return nullptr;
        for (const auto& [type, block] : view->_categoryList) {
            if (block) {
                if (Zuzeze::Shop::UI::ShopProductView* card = block->GetProductView(name)) return card;
            }
        }
        return nullptr;
    }
};

}  // namespace shoptest
